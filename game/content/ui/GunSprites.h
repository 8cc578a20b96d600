#pragma once

namespace game::content {

// The guns' pictures the gun table names ("icon_gun_ump", "icon_gun_m16a4",
// "icon_gun_shotgun", "icon_gun_kar98", "icon_gun_ak47", "icon_gun_m249",
// "icon_gun_minigun", "icon_gun_bazooka"): side views facing right, painted once
// per run in the flat, outlined style of the other generated sprites.
void RegisterGunSprites();

}  // namespace game::content
