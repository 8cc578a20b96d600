/*
 * Shows one multiplier tile and its reward effects. Awake greys the materials, and UpdateColor
 * stores the colour that Activate later fades to, once, along with the first confetti burst.
 * StoppedOn arms a second burst, which Update plays and disarms.
 */
#include "game/core/MultiplierVisual.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/core/LevelFinisherData.h"
#include "game/ui/screens/SlotMachine.h"

namespace game {

namespace {
constexpr engine::Color kIdleGrey{0.5f, 0.5f, 0.5f, 1};
}

void MultiplierVisual::Awake() {
  if (!meshRenderer) return;
  for (auto& m : meshRenderer->materials()) m->SetColor(kIdleGrey);
}

void MultiplierVisual::UpdateMultiplier(float value) {
  multiplier_ = value;
  if (multiplierText) multiplierText->text = engine::Format("x{0}", value);
}

// Nothing is repainted here, so a colour set after Activate does not show.
void MultiplierVisual::UpdateColor(const engine::Color& color) { activeColor_ = color; }

void MultiplierVisual::Activate(const LevelFinisherData& data, bool last) {
  if (active_) return;
  active_ = true;
  blinkTime_ = data.blinkTime;
  slotMachine_ = last ? gameObject()->GetComponentInChildren<SlotMachine>(true) : nullptr;
  if (meshRenderer) {
    const auto& own = meshRenderer->materials();
    for (size_t i = 0; i < own.size(); ++i) {
      // Each tween captures its own start colour and target by value, as it runs on after this
      // method returns.
      auto material = own[i];
      engine::Color from = material->color();
      engine::Color to = activeColor_;
      engine::tween::To<float>(
          meshRenderer.get(), [] { return 0.0f; },
          [material, from, to](const float& t) { material->SetColor(engine::Lerp(from, to, t)); }, 1.0f, 0.2f);
    }
  }
  PlayConfetti();
}

void MultiplierVisual::StoppedOn(const LevelFinisherData& data) {
  blinkTime_ = data.blinkTime;
  blinkArmed = true;
  // With a positive time such as 0.1, the next Update finds the timer above zero and fires at
  // once.
  blinkTimer = data.blinkTime;
}

void MultiplierVisual::Update() {
  if (!blinkArmed) return;
  if (blinkTimer > 0) {
    blinkTimer -= engine::Time::deltaTime();
    PlayConfetti();
    blinkArmed = false;
  } else {
    blinkTimer = blinkTime_;
  }
}

void MultiplierVisual::PlayConfetti() {
  for (auto& c : confettiCannons)
    if (c) c->Play();
}

}  // namespace game
