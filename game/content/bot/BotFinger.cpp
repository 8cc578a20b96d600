#include "game/content/bot/BotFinger.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool BotFinger::CentreOf(const engine::Button& button, engine::Vector2& out) {
  auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
  engine::Canvas* canvas = button.GetComponentInParent<engine::Canvas>();
  if (!rect || !canvas) return false;
  if (engine::Canvas* root = canvas->rootCanvas()) canvas = root;
  const engine::Vector3 p = canvas->WorldToScreen(rect->GetWorldCenter());
  out = {p.x, p.y};
  return true;
}

bool BotFinger::OnScreen(const engine::Vector2& at) {
  return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(engine::Screen::width()) &&
         at.y < static_cast<float>(engine::Screen::height());
}

bool BotFinger::AdCoversScreen() {
  // A window draws a shown ad over everything and takes the touches; a headless run
  // draws nothing, so the ad's own state tells.
  const auto* ads = dynamic_cast<const engine::DesktopAdMediation*>(engine::AdMediation::Current());
  return ads && ads->overlay().showing;
}

bool BotFinger::CanTap(const engine::Button* button) {
  if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
  if (AdCoversScreen()) return false;
  engine::Vector2 at;
  engine::EventSystem* events = engine::EventSystem::current();
  // The UI's raycast finds a panel parked off the screen as readily as one on it; no finger does.
  if (!events || !CentreOf(*button, at) || !OnScreen(at)) return false;
  // The press goes to the nearest handler above the topmost hit: the button or a child of it.
  engine::GameObject* hit = events->Raycast(at);
  for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    if (t == button->transform()) return true;
  return false;
}

bool BotFinger::FreePoint(engine::Vector2& out) {
  if (AdCoversScreen()) return false;
  engine::EventSystem* events = engine::EventSystem::current();
  const engine::Rect safe = engine::Screen::safeArea();
  // Down the middle of the view, where a thumb rests on the level.
  static constexpr std::array<engine::Vector2, 6> kSpots{{{0.5f, 0.45f}, {0.5f, 0.55f}, {0.3f, 0.5f},
                                                          {0.7f, 0.5f}, {0.5f, 0.35f}, {0.5f, 0.65f}}};
  for (const engine::Vector2& s : kSpots) {
    const engine::Vector2 p{safe.x + safe.width * s.x, safe.y + safe.height * s.y};
    if (!events || !events->IsPointerOverGameObject(p)) {
      out = p;
      return true;
    }
  }
  return false;
}

bool BotFinger::Tap(engine::Button* button) {
  if (down_ || !CanTap(button)) return false;
  engine::Vector2 at;
  CentreOf(*button, at);
  Press(at);
  tapFrames_ = kTapFrames;
  sinceTap_ = 0;
  return true;
}

void BotFinger::Press(const engine::Vector2& at) {
  if (down_) return MoveTo(at);
  engine::Input::InjectFingerDown(kId, at);
  down_ = true;
  position_ = at;
}

void BotFinger::MoveTo(const engine::Vector2& at) {
  if (!down_) return Press(at);
  engine::Input::InjectFingerMove(kId, at);
  position_ = at;
}

void BotFinger::Lift() {
  if (!down_) return;
  engine::Input::InjectFingerUp(kId);
  down_ = false;
  tapFrames_ = 0;
}

void BotFinger::Tick() {
  if (tapFrames_ > 0 && --tapFrames_ == 0) Lift();
  else if (!down_ && sinceTap_ < kAfterTapFrames) ++sinceTap_;
}

}  // namespace game
