/*
 * Runs the player character: it turns finger input into aiming, fires the gun in fixed steps and
 * equips guns from the save. ReceiveInput only sets the aiming flag, while FixedUpdate counts the
 * timers and shoots at the current launcher. A slingshot launcher bypasses this and gets drags and
 * releases directly. Equipping at start and switching later both go through CreateGun.
 */
#include "game/core/Player.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/input/Finger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/audio/TapticEngine.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GunData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/physics/ElasticLauncher.h"
#include "game/physics/Gun.h"

namespace game {

void Player::Awake() {
  animator = GetComponentInChildren<engine::Animator>(true);
  rigidBody = GetComponentInChildren<engine::Rigidbody>(true);
  // The gun has to exist first, as the fire rate and the bazooka flag are both read from it.
  CreateCurrentGun();
  fireTimer = FireRate();  // the first shot comes as soon as the aim time has passed
  UpdateBazookaFlag();
}

// Without a gun the default GunData values apply, so the timers still have limits.
float Player::FireRate() const { return gun ? gun->data.fireRate : GunData{}.fireRate; }
float Player::AimTime() const { return gun ? gun->data.aimTime : GunData{}.aimTime; }

void Player::ReceiveInput(engine::Finger* finger, bool pressed) {
  BoxController* launcher = currentObstacle.get();
  if (!launcher || !launcher->IsSlingshot()) {
    // A press counts only with a launcher to aim at; otherwise the firing pose and aiming are
    // switched off.
    const bool a = pressed && launcher;
    if (animator) animator->SetBool(kFiring, a);
    aiming = a;
    return;
  }
  // The slingshot takes drags and releases of a real finger only.
  auto* slingshot = dynamic_cast<ElasticLauncher*>(launcher);
  if (!finger || !slingshot) return;
  if (!pressed) slingshot->OnRelease(true);
  else slingshot->ApplyDrag(ElasticLauncher::DragDelta(finger->ScreenDelta()));
}

void Player::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  UpdateAimAngle();
  if (aiming) {
    // One branch runs per step, so the fire timer stands still while aim builds up, and a shot
    // comes one step after both limits are reached.
    if (aimTimer < AimTime()) {
      aimTimer += step;
    } else if (fireTimer < FireRate()) {
      fireTimer += step;
    } else {
      if (gun) gun->Shoot(currentObstacle.get());
      if (animator) animator->SetTrigger(kShoot);
      TapticEngine::TriggerLight();
      fireTimer = 0;
    }
    return;
  }
  // Aim drains instead of resetting, so a short pause costs only its own length: 0.1 s released
  // takes 0.1 s off.
  if (aimTimer > 0) aimTimer = std::max(aimTimer - step, 0.0f);
  if (fireTimer < FireRate()) fireTimer += step;
}

void Player::UpdateAimAngle() {
  BoxController* launcher = currentObstacle.get();
  if (!launcher || !animator) return;
  engine::Transform* visual = launcher->GetBoxVisual();
  if (!visual) return;
  const engine::Vector3 toBox = visual->position() - transform()->position();
  // The angle from the world's right axis is held between 0 and 90: a box straight above gives 90,
  // one to the right 0.
  animator->SetFloat(kAngle, std::clamp(engine::Angle(engine::vec3::right, toBox), 0.0f, 90.0f));
}

void Player::SetCurrentBoxController(BoxController* launcher) {
  currentObstacle = launcher;
  if (!launcher) {
    ClearLauncher();
    return;
  }
  // The character steps aside while the slingshot is in use.
  if (launcher->IsSlingshot()) gameObject()->SetActive(false);
}

void Player::ClearLauncher() {
  if (animator) animator->SetBool(kFiring, false);
  aiming = false;
}

Gun* Player::CreateGun(const GunTemplate& tmpl) {
  const engine::Prefab* prefab = tmpl.prefab.get();
  // Guns hang on the player itself when no holder is set.
  engine::Transform* holder = gunHolder ? gunHolder.get() : transform();
  if (!prefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(*prefab, holder->position(), holder->rotation(), holder);
  Gun* g = go ? go->GetComponent<Gun>() : nullptr;
  // A prefab without a Gun component gets one added, so the template's data has somewhere to go.
  if (!g && go) g = go->AddComponent<Gun>();
  if (g) {
    g->data = tmpl.data;
    g->gunType = tmpl.data.gunType;
  }
  return g;
}

void Player::CreateCurrentGun() {
  GameResources* resources = SceneRefs::gameResources().get();
  SaveData* save = GameManager::saveData();
  const GunTemplate* tmpl = resources ? resources->GetGun(save ? save->currentGun : 0) : nullptr;
  if (!tmpl && resources && save) tmpl = RepairCurrentGun(*resources, *save);
  gun = tmpl ? CreateGun(*tmpl) : nullptr;
}

const GunTemplate* Player::RepairCurrentGun(const GameResources& resources, SaveData& save) {
  // A damaged save naming a gun the game lacks would leave the player unable to
  // throw: take the first owned gun the game has, else the starting gun.
  const GunTemplate* tmpl = nullptr;
  // The loop goes on after a match, but later entries are ignored once tmpl is set.
  for (const auto& [type, owned] : save.unlocks.gunUnlocks)
    if (!tmpl) tmpl = resources.FindGun(type);
  if (!tmpl) tmpl = resources.FindGun(static_cast<GunType>(SaveData{}.currentGun));
  // The last resort is the first gun in the resources; with an empty list the save stays as it
  // was.
  if (!tmpl && !resources.Guns.empty()) tmpl = &resources.Guns.front();
  if (!tmpl) return nullptr;
  engine::Log::Warning("The saved gun " + std::to_string(save.currentGun) + " is not in the game; equipping " +
                       std::to_string(static_cast<int>(tmpl->data.gunType)) + " instead.");
  save.currentGun = static_cast<int>(tmpl->data.gunType);
  return tmpl;
}

void Player::SwitchGun(const GunTemplate* tmpl) {
  if (!tmpl) return;
  // Equipping the held type again does nothing, so there is no rebuild and no sound.
  if (gun && gun->gunType == tmpl->data.gunType) return;
  if (gun) gun->DestroyGun();
  gun = CreateGun(*tmpl);
  if (SaveData* save = GameManager::saveData()) save->currentGun = static_cast<int>(tmpl->data.gunType);
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->uiWeaponEquip) sounds->uiWeaponEquip->Play(1);
  UpdateBazookaFlag();
}

void Player::UpdateBazookaFlag() {
  if (animator) animator->SetBool(kBazooka, gun && gun->gunType == GunType::Bazooka);
}

void Player::SetUIMaterial() {
  for (auto& r : meshRenderers)
    if (r && uiMaterial) r->SetSharedMaterial(uiMaterial);
}

}  // namespace game
