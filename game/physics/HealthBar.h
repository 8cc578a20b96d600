#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/PrefabRef.h"

namespace engine {
class ParticleSystem;
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

class CraneLauncher;

// The crane's hit points as an upright bar: separators split it into one segment
// per point, the fill shrinks from the top, a marker with the number rides at
// the fill's edge, and a sparkle plays at every change.
class HealthBar : public engine::Behaviour {
 public:
  // Set in the template.
  engine::Ref<engine::Transform> bar;          // carries the bar's sprite; its height is the bar's
  engine::Ref<engine::Transform> hpIndicator;  // rides at the fill's top
  engine::Ref<engine::TextMesh> hpText;
  engine::Ref<engine::Transform> maskParent;   // scaled in Y with the fraction left
  PrefabRef hpBarSegment;                      // one separator

  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::Ref<CraneLauncher> crane;
  float barHeight = 1;

  void SetupBar(int hp);
  void UpdateHealthBar(float f);
};

}  // namespace game
