#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The component of the SDK's object "[Kelvora]": runs the start-up and the
// other timed sequences of the front, counts frames for the fps ping, hears
// pause and focus changes and keeps the exception forwarding attached.
class KelvoraBehaviour : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace game
