#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Light;
class Material;

enum class AmbientMode { Trilight, Flat };
enum class FogMode { Linear };

// The scene's lighting and atmosphere, one set per engine. Written by the
// game when a world is dressed; read by the renderer each frame.
struct RenderSettings {
  AmbientMode ambientMode = AmbientMode::Trilight;
  Color ambientSkyColor{0.78f, 0.84f, 0.95f, 1};
  Color ambientEquatorColor{0.60f, 0.62f, 0.66f, 1};
  Color ambientGroundColor{0.42f, 0.40f, 0.38f, 1};
  Color ambientLight{0.6f, 0.6f, 0.6f, 1};  // Flat mode
  float ambientIntensity = 1;

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.75f, 0.85f, 0.95f, 1};
  float fogStartDistance = 30;
  float fogEndDistance = 120;
  float fogDensity = 0.01f;

  // The material drawn behind everything by cameras that clear to the skybox
  // (Skybox shader); null: the camera's background colour.
  std::shared_ptr<Material> skybox;
  Ref<Light> sun;  // null: the first enabled light

  static RenderSettings& Current();
};

}  // namespace engine
