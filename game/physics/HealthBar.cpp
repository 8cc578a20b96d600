/*
 * Lays out a health bar for a given number of hit points and then moves its fill, marker and text
 * with the fraction left. SetupBar must run before updates, as it finds the crane, the bar's
 * height and the particles that UpdateHealthBar uses; it ends by showing a full bar.
 */
#include "game/physics/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/core/GameUtils.h"
#include "game/physics/CraneLauncher.h"

namespace game {
namespace {
constexpr const char* kSegmentName = "HpSegment";
}  // namespace

void HealthBar::SetupBar(int hp) {
  engine::SpriteRenderer* sprite = bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite) barHeight = sprite->size.y;
  crane = GetComponentInParent<CraneLauncher>(true);
  particles.clear();
  for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(ps);
  // A set-up again (a new box on the same crane) starts from a bare bar.
  if (bar)
    for (engine::Transform* child : bar->children())
      if (child->gameObject()->name == kSegmentName) engine::Destroy(child->gameObject());
  const engine::Prefab* segment = hpBarSegment.get();
  // Separators go between segments, so hp points need hp - 1 of them: with hp 4 and height 2 they
  // sit at -0.5, 0 and 0.5. An hp of 1 or less adds none, which also keeps the division from
  // meeting zero.
  for (int i = 1; bar && segment && i < hp; ++i) {
    engine::GameObject* copy = engine::Instantiate(*segment, bar.get(), false);
    if (!copy) continue;
    // The name is how the next set-up recognises and removes these copies.
    copy->name = kSegmentName;
    engine::Vector3 p = copy->transform()->localPosition();
    p.y = -barHeight / 2 + (barHeight / static_cast<float>(hp)) * static_cast<float>(i);
    copy->transform()->SetLocalPosition(p);
  }
  UpdateHealthBar(1);
}

void HealthBar::UpdateHealthBar(float f) {
  // A bad fraction (no hit points to divide by) reads as empty, never as a wild scale.
  const float fraction = std::isfinite(f) ? f : 0.0f;
  if (maskParent) {
    engine::Vector3 s = maskParent->localScale();
    maskParent->SetLocalScale({s.x, fraction, s.z});
  }
  if (hpIndicator) {
    engine::Vector3 p = hpIndicator->localPosition();
    // The bar's origin is its middle, so a height of 2 puts the marker at -1 when empty and 1 when
    // full.
    p.y = GameUtils::Remap(fraction, 0, 1, -barHeight / 2, barHeight / 2);
    hpIndicator->SetLocalPosition(p);
  }
  if (hpText && crane) hpText->text = std::to_string(crane->health);
  for (auto& ps : particles)
    if (ps) ps->Play();
}

}  // namespace game
