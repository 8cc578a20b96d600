#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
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

// The registry of scene singletons. Every entry is weak: one whose object was
// destroyed reads as absent. The sound catalogue is held through the object
// that owns it and the upgrades table is read through the game resources, so
// both read as null once their owner is gone and a pointer read from them is
// for the length of one call. One registry per running engine.
class SceneRefs {
 public:
  static engine::Ref<UIController>& uiController();
  static engine::Ref<engine::Camera>& uiCamera();
  static engine::Ref<engine::Camera>& perspectiveCamera();
  static engine::Ref<Controls>& controls();
  static engine::Ref<Player>& player();
  // The catalogue of the surviving audio manager; `owner` is what keeps it.
  static Sounds* sounds();
  static void SetSounds(const engine::Object* owner, Sounds* catalogue);
  static engine::Ref<engine::Transform>& trashBin();
  static engine::Ref<LevelController>& levelController();
  static engine::Ref<WorldTextHelper>& worldTextHelper();
  static engine::Ref<GameResources>& gameResources();
  // The table of the surviving game resources; null once they are gone.
  static UpgradesData* upgradesData();
  static engine::Ref<UICurrencies>& uiCurrencies();
  static std::shared_ptr<MTRandom>& levelRandom();

  struct Registry;
};

}  // namespace game
