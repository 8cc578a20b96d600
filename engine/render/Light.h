#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

// The scene's sun: one directional light shining along its transform's +Z.
// The renderer uses the first enabled light (or RenderSettings::sun when set).
class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  bool shadows = true;  // blob shadows fall straight down regardless of the light

  Vector3 direction() const;  // the way the light travels

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
