#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class ButtonTimer;
class YoYoButton;

// The button behind every "watch an ad for a reward" offer. A screen sets it up
// once with its placement and callbacks; it then shows whether an ad is ready,
// pulses while it can be pressed and counts down while it waits for one.
class WatchAdButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _watchAd;    // shown when an ad is ready
  engine::Ref<engine::GameObject> _waitForAd;  // shown while none is
  std::vector<engine::Ref<engine::GameObject>> watchAdObjects;

  // Only the first call counts: a screen shown again keeps its first placement
  // and callbacks. Returns whether this call set the button up.
  bool Setup(const std::string& placement, std::function<void()> onReward, std::function<void()> onFail,
             float timerSeconds);
  void OnClick();
  bool IsAdAvailable() const;
  void SetTimer(float seconds);
  void Recheck(int seconds);
  void Hide();
  void SetInteractable(bool interactable, bool stopTimer);
  void SetAd(const std::string& value) { placement = value; }
  // Called when a click starts an ad, before its answer: a screen that must not
  // close or pay otherwise while the ad runs holds still until then.
  void SetOnAdStarted(std::function<void()> callback) { onAdStarted = std::move(callback); }
  void RefreshState();

  bool isSetUp() const { return isSetUp_; }
  const std::string& Placement() const { return placement; }

 private:
  void OnAdResult(bool success);

  std::string placement;
  std::function<void()> onReward;
  std::function<void()> onFail;
  std::function<void()> onAdStarted;
  engine::Ref<ButtonTimer> timer;
  engine::Ref<engine::Button> button;
  engine::Ref<YoYoButton> yoyo;
  bool isSetUp_ = false;
};

}  // namespace game
