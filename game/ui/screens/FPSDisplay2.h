#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextMesh.h"

namespace game {

// A smoothed frame time readout on a world text, by real time.
class FPSDisplay2 : public engine::Behaviour {
 public:
  engine::Ref<engine::TextMesh> text;
  float smoothed = 0;

  void Awake() override;
  void Update() override;
  // "16.7 ms (60 fps)"
  static std::string Label(float seconds);
};

}  // namespace game
