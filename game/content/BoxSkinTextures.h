#pragma once

namespace game::content {

// The texture of the box skin that has no model of its own: the ordinary box wears it.
inline constexpr const char* kCamoSkinTexture = "box_camo";

// The textures the box skins name (called by the box templates' registration).
void RegisterBoxSkinTextures();

}  // namespace game::content
