#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/PrefabRef.h"

namespace game {

class Box;

// A coin on the track: it grows in, flies to the box once the box comes within
// 7 units (and keeps following it), and when touched pays one coin, sends a coin
// icon to the counter and is remembered as picked up for the rest of the world.
class Collectable : public engine::Behaviour {
 public:
  static constexpr float kMagnetDistance = 7;
  static constexpr float kMagnetSpeed = 20;
  static constexpr float kEffectSeconds = 2;

  PrefabRef onCollectionEffect;
  engine::Ref<Box> box;
  bool magnetised = false;

  int Index() const { return index_; }
  void Index(int value) { index_ = value; }
  bool collected() const { return collected_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Collect();

 private:
  void PopIn();

  int index_ = -1;
  bool collected_ = false;
};

}  // namespace game
