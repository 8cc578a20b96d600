#pragma once
#include "engine/core/Math.h"

namespace engine {

// What one draw item sends to the GPU: the model matrix and the material
// values that differ per object.
struct InstanceData {
  static constexpr int kAttributes = 7;
  Vector4 model[4];
  Vector4 color;
  Vector4 mainTextureST;
  Vector4 emission;
};
static_assert(sizeof(InstanceData) == InstanceData::kAttributes * 16);

}  // namespace engine
