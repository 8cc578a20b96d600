/*
 * Keeps the scene's shared objects in one Registry fetched from the current engine context. Most
 * accessors return a reference to the entry itself, so the same call serves to read and to assign
 * it. Sounds and upgrades are instead handed out as raw pointers, after a check that their owner
 * still exists.
 */
#include "game/core/SceneRefs.h"

#include "engine/core/Context.h"
#include "game/core/GameResources.h"
#include "game/core/MTRandom.h"

namespace game {

struct SceneRefs::Registry {
  engine::Ref<UIController> uiController;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Camera> perspectiveCamera;
  engine::Ref<Controls> controls;
  engine::Ref<Player> player;
  engine::Ref<const engine::Object> soundsOwner;
  // A raw pointer that cannot tell when its target dies; it is valid only while soundsOwner is.
  Sounds* sounds = nullptr;
  engine::Ref<engine::Transform> trashBin;
  engine::Ref<LevelController> levelController;
  engine::Ref<WorldTextHelper> worldTextHelper;
  engine::Ref<GameResources> gameResources;
  engine::Ref<UICurrencies> uiCurrencies;
  // Shared ownership, unlike the Ref entries: the generator lives at least until this pointer is
  // replaced or reset.
  std::shared_ptr<MTRandom> levelRandom;
};

namespace {
SceneRefs::Registry& reg() { return engine::Context::Current().Require<SceneRefs::Registry>(); }
}  // namespace

engine::Ref<UIController>& SceneRefs::uiController() { return reg().uiController; }
engine::Ref<engine::Camera>& SceneRefs::uiCamera() { return reg().uiCamera; }
engine::Ref<engine::Camera>& SceneRefs::perspectiveCamera() { return reg().perspectiveCamera; }
engine::Ref<Controls>& SceneRefs::controls() { return reg().controls; }
engine::Ref<Player>& SceneRefs::player() { return reg().player; }
Sounds* SceneRefs::sounds() {
  Registry& r = reg();
  // The owner is tested on each call, so a stale catalogue pointer is never returned.
  return r.soundsOwner ? r.sounds : nullptr;
}
void SceneRefs::SetSounds(const engine::Object* owner, Sounds* catalogue) {
  Registry& r = reg();
  r.soundsOwner = owner;
  // Clearing the owner clears the catalogue with it, whatever was passed.
  r.sounds = owner ? catalogue : nullptr;
}
engine::Ref<engine::Transform>& SceneRefs::trashBin() { return reg().trashBin; }
engine::Ref<LevelController>& SceneRefs::levelController() { return reg().levelController; }
engine::Ref<WorldTextHelper>& SceneRefs::worldTextHelper() { return reg().worldTextHelper; }
engine::Ref<GameResources>& SceneRefs::gameResources() { return reg().gameResources; }
UpgradesData* SceneRefs::upgradesData() {
  GameResources* resources = reg().gameResources.get();
  return resources ? &resources->Upgrades : nullptr;
}
engine::Ref<UICurrencies>& SceneRefs::uiCurrencies() { return reg().uiCurrencies; }
std::shared_ptr<MTRandom>& SceneRefs::levelRandom() { return reg().levelRandom; }

}  // namespace game
