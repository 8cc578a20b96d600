/*
 * Connects a button to a rewarded ad and switches it between a ready and a waiting look. Setup has
 * to come first, since it finds the child components and stores the callbacks. A click asks
 * GameManager for the ad, and OnAdResult passes the answer on to the reward or failure callback.
 * RefreshState is also handed to the timer, and stops that timer once an ad is ready.
 */
#include "game/ui/screens/WatchAdButton.h"

#include "engine/core/WeakBind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/framework/ButtonTimer.h"
#include "game/ui/framework/YoYoButton.h"

namespace game {

namespace {
constexpr float kRefreshInterval = 0.5f;
constexpr int kRetryAfterFailure = 10;
constexpr float kHideTime = 0.25f;
}  // namespace

bool WatchAdButton::Setup(const std::string& placementName, std::function<void()> reward,
                          std::function<void()> fail, float timerSeconds) {
  // A second pass would add the click listener again, and one press would then ask for two ads.
  if (isSetUp_) return false;
  isSetUp_ = true;
  placement = placementName;
  onReward = std::move(reward);
  onFail = std::move(fail);
  yoyo = GetComponentInChildren<YoYoButton>();
  button = GetComponent<engine::Button>();
  if (engine::Button* b = button.get()) {
    b->onClick->AddListener(engine::WeakBind(this, &WatchAdButton::OnClick));
  }
  timer = GetComponentInChildren<ButtonTimer>(true);
  // Without a timer child this first refresh is left out, and the button keeps the look it had.
  if (timer) RefreshState();
  SetTimer(timerSeconds);
  return true;
}

void WatchAdButton::OnClick() {
  // Availability is asked again here, as it may have changed since the last refresh.
  if (!IsAdAvailable()) return;
  // The ad may outlive this screen (a scene reload behind it): the answer is
  // dropped when the button has gone.
  GameManager::ShowRewarded(placement, engine::WeakBind(this, &WatchAdButton::OnAdResult));
  if (onAdStarted) onAdStarted();
}

bool WatchAdButton::IsAdAvailable() const {
  return !placement.empty() && GameManager::IsRewardedAvailable(placement);
}

void WatchAdButton::SetTimer(float seconds) {
  ButtonTimer* t = timer.get();
  if (!t) return;
  t->SetWatch(seconds, kRefreshInterval, engine::WeakBind(this, &WatchAdButton::RefreshState));
}

// Starts a new wait only when no ad is ready; when one is, RefreshState stops the timer itself.
// Before Setup it does nothing.
void WatchAdButton::Recheck(int seconds) {
  if (!isSetUp_) return;
  if (!IsAdAvailable()) {
    if (ButtonTimer* t = timer.get()) t->Stop();
    SetTimer(static_cast<float>(seconds));
  }
  RefreshState();
}

void WatchAdButton::Hide() {
  if (ButtonTimer* t = timer.get()) t->Stop();
  if (engine::Button* b = button.get()) b->SetInteractable(false);
  // Ends a scale tween still running, which would work against the shrinking. The object itself
  // stays active at scale 0.
  engine::tween::Kill(transform());
  engine::tween::Scale(*transform(), 0.0f, kHideTime).SetEase(engine::tween::Ease::InBack);
}

void WatchAdButton::SetInteractable(bool interactable, bool stopTimer) {
  if (stopTimer) {
    if (ButtonTimer* t = timer.get()) t->Stop();
  }
  if (engine::Button* b = button.get()) b->SetInteractable(interactable);
  if (YoYoButton* y = yoyo.get()) {
    if (interactable)
      y->Play();
    else
      y->Stop();
  }
}

void WatchAdButton::RefreshState() {
  const bool ready = IsAdAvailable();
  if (engine::GameObject* go = _watchAd.get()) go->SetActive(ready);
  if (engine::GameObject* go = _waitForAd.get()) go->SetActive(!ready);
  for (auto& ref : watchAdObjects)
    if (engine::GameObject* go = ref.get()) go->SetActive(ready);
  if (ready) {
    if (ButtonTimer* t = timer.get()) t->Stop();
  }
  // The timer is left alone here: it was stopped above if an ad is ready, and must keep running if
  // none is.
  SetInteractable(ready, false);
}

void WatchAdButton::OnAdResult(bool success) {
  if (success) {
    if (onReward) onReward();
    return;
  }
  if (onFail) onFail();
  // Comes after onFail, so the refresh has the last word on whether the button can be pressed.
  // After a success there is no refresh, and the button's state is left to the reward callback.
  Recheck(kRetryAfterFailure);
}

}  // namespace game
