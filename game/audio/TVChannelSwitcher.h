#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Material;
}

namespace game {

class BoxController;

// A TV whose picture steps through three channels, laid side by side in one
// texture, every few times the launcher is hit.
class TVChannelSwitcher : public engine::Behaviour {
 public:
  int hitsToSwitch = 2;
  int hitCount = 0;
  int channel = 1;
  std::shared_ptr<engine::Material> screenMaterial;

  void Awake() override;
  void OnEnable() override;
  void OnLauncherHit(BoxController* launcher);

 private:
};

}  // namespace game
