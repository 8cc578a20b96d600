#include "game/content/bot/BotLauncher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/bot/BotFinger.h"
#include "game/core/Player.h"
#include "game/physics/Box.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/ElasticLauncher.h"
#include "game/physics/Gun.h"

namespace game {

void BotLauncher::Tick(BoxController& launcher, Player& player, BotFinger& finger) {
  if (current_.get() != &launcher) {
    current_ = &launcher;
    settle_ = 0;
    dragFrames_ = 0;
    samples_ = 0;
    lastHitWait_ = 0;
    finger.Lift();
  }
  if (settle_ < kSettleFrames) {
    ++settle_;
    return;
  }
  if (auto* slingshot = dynamic_cast<ElasticLauncher*>(&launcher)) return PlaySlingshot(*slingshot, finger);
  if (auto* crane = dynamic_cast<CraneLauncher*>(&launcher)) PlayCrane(*crane, player, finger);
}

bool BotLauncher::LastHit(const CraneLauncher& crane, const Player& player) {
  const Gun* gun = player.GetCurrentGun();
  const int perShot = gun ? gun->data.damage * std::max(1, gun->data.projectileCount) : 1;
  return crane.health <= perShot;
}

void BotLauncher::PlayCrane(CraneLauncher& crane, Player& player, BotFinger& finger) {
  engine::Rigidbody* body = crane.GetBoxRigidbody();
  if (!body) return;
  const engine::Vector3 v = body->velocity();
  // The swing's acceleration over the last few frames (physics steps do not fall on every frame).
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 oldest = velocities_[next_];
  velocities_[next_] = v;
  next_ = (next_ + 1) % kHistory;
  samples_ = std::min(samples_ + 1, kHistory);
  const engine::Vector3 a =
      samples_ == kHistory && dt > 0 ? (v - oldest) / (dt * static_cast<float>(kHistory)) : engine::Vector3(0);
  // The gun fires once its aim is ready: judge the swing as it will be then.
  const Gun* gun = player.GetCurrentGun();
  const float aimTime = gun ? gun->data.aimTime : 0;
  const float lead = std::max(0.0f, aimTime - player.aimTimer) + (gun ? gun->data.fireRate : 0) * 0.5f;
  const engine::Vector3 ahead = v + a * lead;
  bool hold = ahead.x > kBackSwing;  // the forward half of the swing, from its back end on
  if (LastHit(crane, player)) {
    const float angle = std::atan2(ahead.y, ahead.x) * 57.29578f;
    // Past the patience of a player, any forward swing will do.
    const bool rising = angle >= kLastHitMinAngle && angle <= kLastHitMaxAngle;
    hold = ahead.x > 0 && (rising || ++lastHitWait_ > kLastHitPatience);
  }
  engine::Vector2 at;
  if (hold && (finger.down() || BotFinger::FreePoint(at))) {
    if (!finger.down()) finger.Press(at);
  } else {
    finger.Lift();
  }
}

engine::Vector2 BotLauncher::PullTarget(const ElasticLauncher& slingshot) {
  const float reach = slingshot.LimitLength() - kStretchMargin;
  const float a = kPullAngle * 0.01745329f;
  return {-std::cos(a) * reach, -std::sin(a) * reach};
}

void BotLauncher::PlaySlingshot(ElasticLauncher& slingshot, BotFinger& finger) {
  Box* box = slingshot.GetBox();
  if (!box || slingshot.released) return;
  engine::Vector2 at;
  if (!finger.down()) {
    if (BotFinger::FreePoint(at)) finger.Press(at);
    return;
  }
  const engine::Vector3 p = box->transform()->localPosition();
  const engine::Vector2 error = PullTarget(slingshot) - engine::Vector2(p.x, p.y);
  // Local units per screen pixel of this screen, as the drag turns pixels into pull.
  const engine::Vector2 unit = ElasticLauncher::DragDelta({1, 1});
  const engine::Vector2 gain{slingshot.sensitivityX * unit.x / slingshot.tension,
                             slingshot.sensitivityY * unit.y / slingshot.tension};
  engine::Vector2 move{gain.x > 0 ? error.x / gain.x : 0, gain.y > 0 ? error.y / gain.y : 0};
  const float length = engine::Magnitude(move);
  if (length > kMaxDragPixels) move = move * (kMaxDragPixels / length);
  const bool there = engine::Magnitude(error) < 0.05f;
  // A drag that cannot get there (the finger at the screen's edge) lets go as it is.
  if (there || ++dragFrames_ > kMaxDragFrames) {
    finger.Lift();
    return;
  }
  finger.MoveTo(finger.position() + move);
}

}  // namespace game
