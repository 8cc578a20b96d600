/*
 * Fixed item kinds and rarities; the numbers are spelled out because the save holds some as plain
 * integers, such as the slingshot skin, so renumbering changes what existing saves mean.
 */
#pragma once

namespace game {

// Guns; no gun has the value 6.
enum class GunType { Invalid = 0, M16A4 = 1, UMP = 2, Shotgun = 3, KAR98 = 4, AK47 = 5, M249 = 7, Minigun = 8, Bazooka = 9 };

enum class CharacterType { SWAT = 0, Rambo = 1, Granny = 2 };

enum class Rarity { Invalid = 0, Uncommon = 1, Rare = 2, Epic = 3, Special = 4 };

enum class CraneSkinType { Default = 0 };

enum class ElasticSkinType { Default = 0, OrangeSlingshot = 1, Columns = 2, Tower = 3, Totem = 4 };

enum class SlotRewardType { None = 0, Coins = 1, BoxSkin = 2, Gun = 3, Character = 4 };

}  // namespace game
