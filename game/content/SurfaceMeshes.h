#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game::content {

// The named textures of the worlds: the road atlas (one band per world, picked by
// the world's road texture offset), the kerb stripes and one sky per world.
void RegisterSurfaceTextures();

inline constexpr const char* kRoadTexture = "road_atlas";
inline constexpr const char* kKerbTexture = "kerb_stripes";
// The road atlas holds this many bands, one per world theme.
inline constexpr int kRoadBands = 8;

struct SkyColors {
  engine::Color top, horizon, ground;
};
// The sky texture's name and colours of each world theme.
struct SkyTheme {
  const char* name;
  SkyColors colors;
};

}  // namespace game::content
