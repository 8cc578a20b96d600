#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
class RectTransform;
}  // namespace engine

namespace game {

class FlyingCurrency;
class SoundEffect;

// The icons of one flight. The last to arrive calls the completion.
struct FlyingCurrencyGroup {
  std::vector<engine::Ref<FlyingCurrency>> icons;
  int unspawned = 0;  // icons still waiting for their stagger
};

// A coin or hammer icon that pops up in a source rectangle, flies with acceleration,
// drift and spin to a target and pays its share of an amount on arrival. Flights
// step on the physics step with real time; an icon that cannot reach its target
// arrives after 5 s anyway.
class FlyingCurrency : public engine::Behaviour {
 public:
  using ReachCallback = std::function<void(int)>;
  using DoneCallback = std::function<void()>;

  engine::Ref<engine::GameObject> trail;
  float flyAcceleration = 10;
  bool instantFly = false;
  float resizingStart = 0.3f;
  engine::Vector2 maxMinScale{1, 0};
  engine::Ref<engine::Transform> visual;
  SoundEffect* spawnSfx = nullptr;  // as an icon pops up
  SoundEffect* countSfx = nullptr;  // as it lands in its counter

  bool flying = false;
  float speed = 0;
  engine::Vector3 target{0, 0, 0};
  engine::Vector3 startScale{1, 1, 1};
  bool isLast = false;
  std::shared_ptr<FlyingCurrencyGroup> group;
  int spinDirection = 1;
  float spinSpeedY = 270;
  float spinSpeedZ = 30;
  float spinAngleY = 0;
  float spinAngleZ = 0;
  int rewardAmount = 1;
  ReachCallback OnReachUI;
  DoneCallback OnComplete;
  engine::Vector2 drift{0, 0};
  float flyTimeout = 5;

  void Awake() override;
  void FixedUpdate() override;

  // `timeScale` speeds the pop-in up or down with the flight that spawned the icon.
  void AnimateSpawnUIInRect(float factor, float timeScale = 1);
  void StartFlying();
  void FlyStep(float dt);
  void OnReachedUI();

  // How a group of icons flies, beside where from and where to.
  struct FlyOptions {
    ReachCallback onReach = nullptr;    // each icon's share, as it lands
    DoneCallback onComplete = nullptr;  // once, after the last icon has landed
    float delay = 0;                    // real seconds before the first icon pops up
    int maxVisual = 100;                // icons at most: the amount is split among them
    float timeScale = 1;                // speeds the pop-in and the flight up or down
    float zShift = 0;                   // depth of the icons in front of the screen
    float staggerScale = 1;             // stretches the time between two spawns
  };
  static void FlyRectToRect(const engine::Prefab* prefab, int amount, engine::RectTransform* from,
                            engine::RectTransform* to, FlyOptions options);
  static void FlyPointToRect(const engine::Prefab* prefab, int amount, const engine::Vector3& from,
                             engine::RectTransform* to, FlyOptions options);
  static void FlyRectToPoint(const engine::Prefab* prefab, int amount, engine::RectTransform* from,
                             const engine::Vector3& to, FlyOptions options);
  // A random world point inside the rectangle, at the depth of its centre.
  static engine::Vector3 GetPosition(engine::RectTransform* rect);

  // How an amount is split: `visual` icons, each carrying `perIcon` but the last,
  // which carries the rest. No icons for an amount below 1.
  struct Split {
    int visual = 0;
    int perIcon = 1;
    int last = 0;
  };
  static Split SplitAmount(int amount, int maxVisual);
  // Seconds between two spawns: a group never takes more than 1.5 s to spawn.
  static float Stagger(int visual);

 private:
  struct Flight;
  static std::shared_ptr<Flight> NewFlight(const engine::Prefab* prefab, int amount, int maxVisual, float zShift,
                                           ReachCallback onReach, DoneCallback onComplete);
  static void Launch(const std::shared_ptr<Flight>& flight, float delay, float stagger, float timeScale);
  static void Spawn(const Flight& flight, int index);

  bool done_ = false;
};

}  // namespace game
