#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class UIController;
class Controls;
class Player;
class Sounds;
class LevelController;
class WorldTextHelper;
class GameResources;
class UpgradesData;
class UICurrencies;
class MTRandom;

// The registry of scene singletons. Entries whose object was destroyed read as
// absent. One registry per running engine.
class SceneRefs {
 public:
  static engine::Ref<UIController>& uiController();
  static engine::Ref<engine::Camera>& uiCamera();
  static engine::Ref<engine::Camera>& perspectiveCamera();
  static engine::Ref<Controls>& controls();
  static engine::Ref<Player>& player();
  static Sounds*& sounds();  // the catalogue of the surviving audio manager
  static engine::Ref<engine::Transform>& trashBin();
  static engine::Ref<LevelController>& levelController();
  static engine::Ref<WorldTextHelper>& worldTextHelper();
  static engine::Ref<GameResources>& gameResources();
  static UpgradesData*& upgradesData();  // owned by the surviving game resources
  static engine::Ref<UICurrencies>& uiCurrencies();
  static std::shared_ptr<MTRandom>& levelRandom();

  struct Registry;
};

}  // namespace game
