/*
 * Describes the playable characters as records that JSON can fill.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/ItemTypes.h"
#include "game/core/PrefabRef.h"

namespace game {

struct Character {
  Rarity rarity = Rarity::Invalid;
  CharacterType type = CharacterType::SWAT;
  PrefabRef player;
  std::string sprite;
  JSON_FIELDS(Character, rarity, type, player, sprite)
};

// The playable characters.
struct CharacterData {
  std::vector<Character> data;
  // The result points into data, so reloading or growing the list leaves it dangling.
  const Character* GetCharacterByType(CharacterType type) const;
  JSON_FIELDS(CharacterData, data)
};

}  // namespace game
