#include "game/physics/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace game {

void HealthBar::SetupBar(int maxHealth) {
  segments = std::max(1, maxHealth);
  UpdateHealthBar(1);
}

void HealthBar::UpdateHealthBar(float value) {
  fraction = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  if (!fill) return;
  engine::Vector3 s = fill->localScale();
  fill->SetLocalScale({std::max(fraction, 1e-4f), s.y, s.z});
}

}  // namespace game
