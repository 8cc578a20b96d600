#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace game {

struct LevelFinisherData;
class SlotMachine;

// One finish tile: grey until the box first reaches it, then its own colour
// with a confetti burst; one more burst when the world ends on it.
class MultiplierVisual : public engine::Behaviour {
 public:
  engine::Ref<engine::TextMesh> multiplierText;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Ref<engine::ParticleSystem>> confettiCannons;

  float Multiplier() const { return multiplier_; }
  const engine::Color& ActiveColor() const { return activeColor_; }
  bool Active() const { return active_; }
  // The slot machine on the last tile, once that tile has been activated.
  SlotMachine* slotMachine() const { return slotMachine_.get(); }

  void Awake() override;
  void Update() override;

  void UpdateMultiplier(float value);
  void UpdateColor(const engine::Color& color);
  // Only the first call has an effect.
  void Activate(const LevelFinisherData& data, bool last);
  void StoppedOn(const LevelFinisherData& data);

 private:
  void PlayConfetti();

  float multiplier_ = 0;
  engine::Color activeColor_ = engine::Color::White();
  bool active_ = false;
  engine::Ref<SlotMachine> slotMachine_;
  bool blinkArmed = false;
  float blinkTimer = 0;
  float blinkTime_ = 0;
};

}  // namespace game
