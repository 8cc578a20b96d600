/*
 * Turns one amount into a staggered burst of icons that fly between rectangles and viewport points
 * and pay their shares on landing. The three Fly calls fill a Flight and pass it to Launch, which
 * queues one delayed Spawn per icon; the queued calls share the Flight and so keep it alive. A
 * spawned icon then runs by itself through pop-in, StartFlying, FlyStep on the fixed step and
 * OnReachedUI. The icons meet again only in the shared group, whose list and unspawned count tell
 * a landing icon whether it is the last.
 */
#include "game/ui/screens/FlyingCurrency.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundEffect.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"

namespace game {

// Where the icons of one call start and end: rectangles are sampled per icon.
struct FlyingCurrency::Flight {
  const engine::Prefab* prefab = nullptr;
  engine::Ref<engine::RectTransform> fromRect, toRect;
  // Viewport coordinates, turned into world space only when an icon spawns.
  engine::Vector3 fromPoint{0}, toPoint{0};
  bool fromIsPoint = false, toIsPoint = false;
  float zShift = 0;
  float timeScale = 1;
  Split split;
  ReachCallback onReach;
  DoneCallback onComplete;
  std::shared_ptr<FlyingCurrencyGroup> group = std::make_shared<FlyingCurrencyGroup>();
};

FlyingCurrency::Split FlyingCurrency::SplitAmount(int amount, int maxVisual) {
  Split s;
  s.visual = std::min(amount, maxVisual);
  if (s.visual < 1) return {0, 1, 0};
  // Integer division leaves a remainder, which goes to the last icon: 250 over 100 icons gives
  // perIcon 2 and last 2 + (250 - 200) = 52. When each unit has its own icon, both are 1.
  s.perIcon = s.visual < amount ? amount / s.visual : 1;
  s.last = s.perIcon + (amount - s.perIcon * s.visual);
  return s;
}

float FlyingCurrency::Stagger(int visual) {
  // Both branches meet at 30 icons (30 * 0.05 = 1.5 s); 100 icons get 0.015 s each.
  return visual <= 30 ? 0.05f : 30.0f / static_cast<float>(visual) * 0.05f;
}

engine::Vector3 FlyingCurrency::GetPosition(engine::RectTransform* rect) {
  if (!rect) return {0, 0, 0};
  const auto corners = rect->GetWorldCorners();
  // The box spans the corners along the world axes, so for a rotated rectangle a sample can lie
  // outside its outline.
  engine::Vector3 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  const float z = TransformExtensions::GetWorldCenter(*rect).z;
  return {engine::Random::Range(lo.x, hi.x), engine::Random::Range(lo.y, hi.y), z};
}

void FlyingCurrency::Launch(const std::shared_ptr<Flight>& flight, float delay, float stagger, float timeScale) {
  const int visual = flight->split.visual;
  if (visual < 1) return;
  // Set in full before the first spawn: an icon that lands while others are still queued must not
  // take itself for the last.
  flight->group->unspawned = visual;
  flight->timeScale = timeScale;
  for (int i = 0; i < visual; ++i) {
    engine::tween::DelayedCall(delay + stagger * static_cast<float>(i), [flight, i] { Spawn(*flight, i); }, true)
        .SetTimeScale(timeScale);
  }
}

void FlyingCurrency::Spawn(const Flight& flight, int index) {
  // Counted down before the early returns, so an icon that cannot be created no longer counts as
  // waiting.
  flight.group->unspawned = std::max(0, flight.group->unspawned - 1);
  if (!flight.prefab) return;
  engine::Camera* uiCamera = SceneRefs::uiCamera().get();
  auto point = [uiCamera](const engine::Vector3& viewport) {
    return uiCamera ? uiCamera->ViewportToWorldPoint(viewport) : viewport;
  };
  // Rectangles are read here, not at launch, so a later icon follows a rectangle that has moved
  // since, and each icon gets its own random start and end.
  engine::Vector3 start = flight.fromIsPoint ? point(flight.fromPoint) : GetPosition(flight.fromRect.get());
  engine::Vector3 end = flight.toIsPoint ? point(flight.toPoint) : GetPosition(flight.toRect.get());
  start.z += flight.zShift;
  end.z += flight.zShift;
  engine::Transform* parent = flight.fromIsPoint || flight.toIsPoint ? nullptr : SceneRefs::trashBin().get();
  engine::GameObject* copy = engine::Instantiate(*flight.prefab, parent, false);
  if (!copy) return;
  copy->transform()->SetPosition(start);
  TransformExtensions::SetLayerRecursively(copy, engine::Layers::UI);
  FlyingCurrency* icon = copy->GetComponent<FlyingCurrency>();
  if (!icon) return;
  flight.group->icons.push_back(icon);
  icon->group = flight.group;
  // Must be set before the pop-in: with instantFly, StartFlying runs inside the next call and
  // adjusts target.z from the position set above. The reward and callbacks can follow, since they
  // are read only on landing, in a later FlyStep.
  icon->target = end;
  icon->AnimateSpawnUIInRect(1.5f, flight.timeScale);
  icon->rewardAmount = index == flight.split.visual - 1 ? flight.split.last : flight.split.perIcon;
  icon->OnReachUI = flight.onReach;
  icon->OnComplete = flight.onComplete;
}

std::shared_ptr<FlyingCurrency::Flight> FlyingCurrency::NewFlight(const engine::Prefab* prefab, int amount,
                                                                  int maxVisual, float zShift, ReachCallback onReach,
                                                                  DoneCallback onComplete) {
  auto flight = std::make_shared<Flight>();
  flight->prefab = prefab;
  flight->zShift = zShift;
  flight->split = SplitAmount(amount, maxVisual);
  flight->onReach = std::move(onReach);
  flight->onComplete = std::move(onComplete);
  return flight;
}

void FlyingCurrency::FlyRectToRect(const engine::Prefab* prefab, int amount, engine::RectTransform* from,
                                   engine::RectTransform* to, FlyOptions options) {
  auto flight = NewFlight(prefab, amount, options.maxVisual, options.zShift, std::move(options.onReach),
                          std::move(options.onComplete));
  flight->fromRect = from;
  flight->toRect = to;
  // Only the callbacks were moved out of options, so the delay and the scales can still be read.
  Launch(flight, options.delay, Stagger(flight->split.visual) * options.staggerScale, options.timeScale);
}

void FlyingCurrency::FlyPointToRect(const engine::Prefab* prefab, int amount, const engine::Vector3& from,
                                    engine::RectTransform* to, FlyOptions options) {
  auto flight = NewFlight(prefab, amount, options.maxVisual, options.zShift, std::move(options.onReach),
                          std::move(options.onComplete));
  flight->fromPoint = from;
  flight->fromIsPoint = true;
  flight->toRect = to;
  Launch(flight, options.delay, Stagger(flight->split.visual) * options.staggerScale, options.timeScale);
}

void FlyingCurrency::FlyRectToPoint(const engine::Prefab* prefab, int amount, engine::RectTransform* from,
                                    const engine::Vector3& to, FlyOptions options) {
  auto flight = NewFlight(prefab, amount, options.maxVisual, options.zShift, std::move(options.onReach),
                          std::move(options.onComplete));
  flight->fromRect = from;
  flight->toPoint = to;
  flight->toIsPoint = true;
  Launch(flight, options.delay, Stagger(flight->split.visual) * options.staggerScale, options.timeScale);
}

void FlyingCurrency::Awake() {
  if (!visual) visual = transform()->Find("visual");
  if (!visual) visual = transform();
  // Taken before any pop-in changes the scale; the pop-in and the shrinking near the target are
  // both relative to it.
  startScale = visual->localScale();
  drift = {engine::Random::Range(-2.5f, 2.5f), engine::Random::Range(-2.5f, 2.5f)};
  spinDirection = engine::Random::Range(0, 2) == 1 ? 1 : -1;
}

void FlyingCurrency::AnimateSpawnUIInRect(float factor, float timeScale) {
  if (!visual) return;
  if (spawnSfx) spawnSfx->Play(1);
  visual->SetLocalScale(engine::Vector3(1));
  if (instantFly) {
    StartFlying();
    return;
  }
  // Grows from zero to factor times the normal size in 0.2 s, then settles back in 0.3 s, so
  // flight starts after 0.5 s at a timeScale of 1. The weak binding drops the callback if the icon
  // is gone by then.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(*visual, startScale * factor, 0.2f)
                  .From(engine::Vector3(0))
                  .SetEase(engine::tween::Ease::InQuart))
      .Append(engine::tween::Scale(*visual, startScale, 0.3f).SetEase(engine::tween::Ease::OutQuart))
      .SetUpdate(true)
      .SetTimeScale(timeScale)
      .SetTarget(visual.get())
      .OnComplete(engine::WeakBind(this, &FlyingCurrency::StartFlying));
}

void FlyingCurrency::StartFlying() {
  // Flattens the flight to the icon's own depth, so the distance to the target is measured in x
  // and y alone.
  target.z = transform()->position().z;
  flying = true;
}

void FlyingCurrency::FixedUpdate() {
  if (done_) return;
  const float dt = engine::Time::unscaledDeltaTime();
  if (flying) {
    FlyStep(dt);
    flyTimeout -= dt;
  }
  if (!visual) return;
  const float dir = static_cast<float>(spinDirection);
  // The random part ranges from minus to plus the base speed, so the rate wavers between zero and
  // twice the base (0 to 540 degrees per second at 270) and does not reverse. The spin also runs
  // during the pop-in, before flying is set.
  spinAngleY += (spinSpeedY + engine::Random::Range(-spinSpeedY, spinSpeedY)) * dt * dir;
  spinAngleZ += (spinSpeedZ + engine::Random::Range(-spinSpeedZ, spinSpeedZ)) * dt * dir;
  visual->SetLocalEulerAngles({visual->localEulerAngles().x, spinAngleY, spinAngleZ});
}

void FlyingCurrency::FlyStep(float dt) {
  speed += flyAcceleration * dt;
  // MoveTowards cannot overshoot, however large the step. The drift added afterwards bends the
  // path, by up to 2.5 units per second on each axis at an acceleration of 10.
  engine::Vector3 p = engine::MoveTowards(transform()->position(), target, speed * dt);
  p.x += drift.x * dt * flyAcceleration / 10.0f;
  p.y += drift.y * dt * flyAcceleration / 10.0f;
  transform()->SetPosition(p);
  const engine::Vector3 d = p - target;
  const float s = glm::dot(d, d);
  // s is a squared distance, so 0.15 means about 0.39 units. The timeout covers an icon that never
  // gets that close.
  if (s <= 0.15f || flyTimeout <= 0) OnReachedUI();
  if (visual) {
    // resizingStart is compared with the squared distance too. With the defaults the icon keeps
    // full size down to s = 0.3, is at half size at 0.15, and the clamp holds it at full size
    // farther away.
    const float k = engine::Mathf::Clamp01(GameUtils::Remap(s, resizingStart, 0, maxMinScale.x, maxMinScale.y));
    visual->SetLocalScale(startScale * k);
  }
}

void FlyingCurrency::OnReachedUI() {
  if (done_) return;
  // Set first, so neither a further step nor a second call can pay the share twice.
  done_ = true;
  flying = false;
  if (countSfx) countSfx->Play(1);
  // The last to arrive, once no icon of the group is still waiting to spawn.
  isLast = group ? group->icons.size() == 1 && group->unspawned == 0 : true;
  // isLast was decided while this icon was still in the list, hence the size of 1. The share is
  // paid before completion is reported, so OnComplete runs after the last payment.
  if (OnReachUI) OnReachUI(rewardAmount);
  if (isLast && OnComplete) OnComplete();
  if (group) {
    auto& icons = group->icons;
    // Drops references that have gone empty along with this icon, so they don't keep a later one
    // from being the last.
    icons.erase(std::remove_if(icons.begin(), icons.end(),
                               [this](const engine::Ref<FlyingCurrency>& r) { return !r || r.get() == this; }),
                icons.end());
  }
  // The trail is detached at its world position so that it outlives the icon, shrinks away over
  // one second and is then destroyed.
  if (engine::GameObject* t = trail.get()) {
    t->transform()->SetParent(nullptr, true);
    engine::tween::Scale(*t->transform(), 0.0f, 1.0f).SetUpdate(true);
    engine::Ref<engine::GameObject> gone = t;
    engine::tween::DelayedCall(1.0f, [gone] { if (gone) engine::Destroy(gone.get()); }, true);
  }
  // The delayed call holds the object rather than this component, which is destroyed at once.
  engine::Ref<engine::GameObject> self = gameObject();
  engine::tween::DelayedCall(0.01f, [self] { if (self) engine::Destroy(self.get()); }, true);
  engine::Destroy(this);
}

}  // namespace game
