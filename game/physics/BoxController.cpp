/*
 * Runs one throw from the creation of the box to whatever follows its rest. Init builds the box
 * and announces the launcher; once `detached` is set, each physics step updates the distance and
 * looks for an end by two separate tests, while the late update places the meter. Those tests, and
 * a fall below the track, lead to OnBoxStopped, which starts a sequence that branches into
 * respawn, run ended, last multiplier or finish. `failed`, `stopped_` and `respawning_` are never
 * cleared here, so a launcher serves a single throw, and a respawn asks the level for a crane and
 * destroys this object.
 */
#include "game/physics/BoxController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/core/UpgradesData.h"
#include "game/core/WorldEnd.h"
#include "game/physics/Box.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/screens/UIWorldCompleted.h"

namespace game {

float BoxController::BoxMass() {
  const float mass = Kelvora::remoteConfig().box_mass;
  // Zero or a negative mass gives way to the default of a freshly built RemoteGameConfig: 3 stays
  // 3, 0 becomes the default.
  return mass > 0 ? mass : RemoteGameConfig{}.box_mass;
}

std::string BoxController::DistanceText(float d, const std::string& unit, const std::string& word) {
  return engine::Format("{2}: \r\n <size=5>{0:F1}{1}</size>", d, unit, word);
}

void BoxController::Init() {
  CreateBox();
  // Has to follow CreateBox, which fills `boxRigidbody` through SetBox. With no box the rest of
  // the set-up still runs.
  if (engine::Rigidbody* body = boxRigidbody.get()) body->SetMass(BoxMass());
  OnLauncherReady();
  if (Kelvora::remoteConfig().launcher_setting == 0) ShowHudGunsList();
}

void BoxController::ShowHudGunsList() {
  UIController* ui = SceneRefs::uiController().get();
  if (UIGameplay* hud = ui ? ui->uiGameplay.get() : nullptr) hud->ShowGunsList(true);
}

void BoxController::OnLauncherReady() {
  if (Sounds* sounds = SceneRefs::sounds()) {
    if (sounds->ropeHolderAppear) sounds->ropeHolderAppear->Play(1);
    sounds->UnmuffleMusic(0.25f);
  }
  // The player gets this launcher before boxSpawned fires, so its listeners run with the new
  // controller already handed over.
  if (Player* player = SceneRefs::player().get()) player->SetCurrentBoxController(this);
  GameEvents::boxSpawned().Invoke(this);
}

Box* BoxController::CreateBox() {
  if (!boxPosition) return nullptr;
  TransformExtensions::DestroyChildren(boxPosition.get());
  ClearBox();
  const engine::Prefab* tmpl = GetBoxTemplate();
  engine::GameObject* go = tmpl ? engine::Instantiate(*tmpl, boxPosition.get(), false) : nullptr;
  Box* created = go ? go->GetComponentInChildren<Box>(true) : nullptr;
  if (!created) return nullptr;
  // The references are filled before the OnBoxCreated hook, so an override can use them.
  SetBox(created);
  OnBoxCreated();
  return created;
}

const engine::Prefab* BoxController::GetBoxTemplate() const {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources || resources->Boxes.empty()) return nullptr;
  const auto& boxes = resources->Boxes;
  const int count = static_cast<int>(boxes.size());
  int index = 0;
  SaveData* save = GameManager::saveData();
  const int skinIndex = save ? save->unlocks.selected_skin : -1;
  const auto& skins = resources->boxSkins;
  // A forced index wins, then the selected skin's throwable, then the level's box type. With 5
  // boxes a forced 7 is clamped to 4, but a level type of 7 falls back to 0.
  if (GameManager::forceSpecificBox()) {
    index = std::clamp(GameManager::forcedBoxIndex(), 0, count - 1);
  } else if (skinIndex >= 0 && skinIndex < static_cast<int>(skins.size()) &&
             !skins[static_cast<size_t>(skinIndex)].throwable.empty()) {
    const std::string& wanted = skins[static_cast<size_t>(skinIndex)].throwable.name();
    // A box matches when its name contains the wanted one. The loop runs to the end, so the last
    // match wins; with no match the index stays 0.
    for (int i = 0; i < count; ++i)
      if (boxes[static_cast<size_t>(i)].name().find(wanted) != std::string::npos) index = i;
  } else {
    LevelController* level = SceneRefs::levelController().get();
    const int type = level && level->currentLevel ? level->currentLevel->boxType : 0;
    index = type > count - 1 || type < 0 ? 0 : type;
  }
  return boxes[static_cast<size_t>(index)].get();
}

void BoxController::SetBox(Box* newBox) {
  box = newBox;
  boxRigidbody = newBox ? newBox->Rigidbody() : nullptr;
  boxCollider = newBox ? newBox->Collider() : nullptr;
  engine::MeshRenderer* r = newBox ? newBox->Renderer() : nullptr;
  boxVisual = r ? r->transform() : (newBox ? newBox->transform() : nullptr);
  // Both markers start where the box stands, so neither stop test measures its first move from the
  // world's origin.
  if (boxVisual) lastVisualPosition = restSpot_ = boxVisual->position();
}

engine::Vector3 BoxController::GetBoxWorldCenter() const {
  if (engine::Collider* c = boxCollider.get()) return c->bounds().center;
  return transform()->position();
}

bool BoxController::HasReachedFinish() const {
  engine::Collider* c = boxCollider.get();
  LevelController* level = SceneRefs::levelController().get();
  if (!c || !level) return false;
  return c->bounds().Intersects(level->GetFinishBounds());
}

void BoxController::PhysicsStep() {
  engine::Rigidbody* body = boxRigidbody.get();
  if (!body || !boxVisual) return;
  engine::Vector3 p = body->position();
  if (p.x < 1) {
    p.x = 1;
    body->SetPosition(p);
  }
  UpdateDistance();
  // When UpdateDistance has just ended the throw, `detached` is already false and this returns at
  // once.
  UpdateRest();
}

void BoxController::UpdateDistance() {
  if (!detached || !boxVisual) return;
  const engine::Vector3 visual = boxVisual->position();
  const float launcherX = transform()->position().x;
  // Leaves before `distance` is touched, so the throw counts with the value of the previous step.
  if (visual.y < kLostBelowY) {
    OnBoxStopped();
    return;
  }
  // Compares x with the previous step only, and only near the ground: at a step of 0.02 s the
  // limit means less than 0.5 units per second. A box resting higher up is left to UpdateRest.
  const bool still = std::fabs(lastVisualPosition.x - visual.x) < 0.01f && visual.y < 2;
  if (still) {
    if (stayTimer > Kelvora::remoteConfig().box_stay_time) {
      OnBoxStopped();
      return;
    }
    stayTimer += engine::Time::fixedDeltaTime();
  } else if (visual.x != lastVisualPosition.x) {
    distance = visual.x - launcherX;
    // Being behind the launcher is not enough to fail; the box must also be behind its launch
    // point. With the launcher at x = 10 and the launch at x = 7 the limit is -3: a box at 8 (-2)
    // goes on, one at 6 (-4) fails.
    if (distance < 0 && distance < launchStartPosition.x - launcherX) {
      if (distanceMeterText) distanceMeterText->color = engine::Color(1, 0, 0, 1);
      FailThrow();
    }
    if (Sounds* sounds = SceneRefs::sounds()) sounds->OnDistanceChanged(distance);
    if (LevelController* level = SceneRefs::levelController().get()) level->currentDistanceThrown = distance;
    if (distanceMeterText) {
      if (distanceWord_.empty()) distanceWord_ = KelvoraLocalizationText::Upper("distance");
      distanceMeterText->text = DistanceText(distance, Kelvora::remoteConfig().metric_unit, distanceWord_);
    }
  }
  lastVisualPosition = visual;
}

void BoxController::UpdateRest() {
  if (!detached || stopped_ || !boxVisual) return;
  // Judged over a stretch of time, not per step: a box shaken in place never passes a per-step test.
  const engine::Vector3 visual = boxVisual->position();
  // Depth is ignored. A box creeping at 0.1 units per second covers 0.3 in three seconds and
  // counts as resting; at 0.2 it leaves the radius after 2.5 seconds and the count restarts from
  // its new spot.
  const engine::Vector2 moved{visual.x - restSpot_.x, visual.y - restSpot_.y};
  if (engine::Magnitude(moved) > kRestRadius) {
    restSpot_ = visual;
    stillSeconds_ = 0;
    return;
  }
  stillSeconds_ += engine::Time::fixedDeltaTime();
  if (stillSeconds_ >= kRestSeconds) OnBoxStopped();
}

engine::Vector3 BoxController::MeterPosition(const engine::Vector3& box, const engine::Camera* camera) const {
  const engine::Vector3 over = box + distanceMeterOffset;
  if (!camera) return over;
  // The meter's plate is under two units tall: its top is a unit above its middle.
  const engine::Vector3 up = camera->transform()->up();
  const engine::Vector3 top = camera->WorldToViewportPoint(over + up);
  // A spot behind the camera has no usable viewport height, so the meter stays over the box.
  // Otherwise the shift starts at a top height of 0.68.
  if (top.z <= 0 || top.y <= kMeterTopBand - kMeterEase) return over;
  // Grows from 0 at 0.68 through 0.5 at 0.71 to 1 at 0.74, so the meter slides across instead of
  // jumping.
  const float t = engine::Mathf::Clamp01((top.y - (kMeterTopBand - kMeterEase)) / kMeterEase);
  // Beside the box at its own depth, a part of the screen's width away, on the
  // side with more room and never past the screen's edge.
  // Its top stays under the band there too.
  const engine::Vector3 at = camera->WorldToViewportPoint(box);
  const float halfHeight = top.y - camera->WorldToViewportPoint(over).y;
  const float side = at.x < 0.5f ? 1.0f : -1.0f;
  // A box at 0.4 puts the meter at 0.7, one at 0.6 puts it at 0.3, and one at 0.1 puts it at 0.4.
  const float x = engine::Mathf::Clamp(at.x + side * kMeterBeside, 0.3f, 0.7f);
  // The cap applies to the meter's middle, hence the half height: with 0.05 it is 0.63, which
  // keeps the top at 0.68.
  const float y = std::min(at.y + 0.03f, kMeterTopBand - kMeterEase - halfHeight);
  const engine::Vector3 beside = camera->ViewportToWorldPoint({x, y, at.z});
  return over + (beside - over) * t;
}

void BoxController::AfterFrame() {
  if (!boxVisual) return;
  const engine::Vector3 at = MeterPosition(boxVisual->position(), engine::Camera::main());
  if (distanceMeter) distanceMeter->transform()->SetPosition(at);
  else if (distanceMeterText) distanceMeterText->transform()->SetPosition(at);
}

void BoxController::ShowDistanceMeter(bool show) {
  if (engine::SpriteRenderer* sprite = distanceMeter.get()) {
    const float alpha = show ? meterAlpha : 0.0f;
    engine::tween::FieldTo(sprite, &sprite->color.a, alpha, 0.15f);
  }
  if (engine::TextMesh* text = distanceMeterText.get())
    engine::tween::FieldTo(text, &text->color.a, show ? 1.0f : 0.0f, 0.15f);
}

void BoxController::ApplyLaunchDrag() {
  UpgradesData* upgrades = SceneRefs::upgradesData();
  engine::Rigidbody* body = boxRigidbody.get();
  if (!upgrades || !body || Kelvora::remoteConfig().box_launch_drag_enabled != 1) return;
  if (upgrades->HasUpgrade(UpgradeType::Drag)) body->drag = upgrades->GetCurrentValue(UpgradeType::Drag);
}

void BoxController::FailThrow() {
  // UpdateDistance asks again on every moving step behind the launch point; only the first call
  // raises the event and starts the delay.
  if (failed) return;
  failed = true;
  GameEvents::throwFailed().Invoke();
  // Real time, so a paused game still respawns; a sequence ends with its launcher.
  struct Delayed {
    static engine::Sequence Run(BoxController* self) {
      co_await engine::SecondsRealtime(1.0);
      self->StartRespawn();
    }
  };
  engine::StartSequence(this, Delayed::Run(this));
}

void BoxController::StartRespawn() {
  if (respawning_) return;
  engine::StartSequence(this, RespawnRoutine());
}

void BoxController::OnBoxStopped() {
  if (stopped_) return;  // once per throw, whoever asks first
  stopped_ = true;
  // Ends the measuring in both UpdateDistance and UpdateRest. The result is stored and a failure
  // flagged before the event and the closing sequence, which reads `failed`.
  detached = false;
  LevelController* level = SceneRefs::levelController().get();
  if (level && distance > level->longestDistanceThrown) level->longestDistanceThrown = distance;
  else if (distance < 0) FailThrow();
  GameEvents::boxStopped().Invoke();
  if (level) level->SaveLastThrownDistance();
  engine::StartSequence(this, AfterBoxStoppedRoutine());
}

engine::Sequence BoxController::AfterBoxStoppedRoutine() {
  // A stop within the second FailThrow waits respawns at once; the delayed call then finds
  // `respawning_` set and does nothing.
  if (failed) {
    if (respawning_) co_return;  // the delayed respawn is already under way
    co_await RespawnRoutine();
    co_return;
  }
  if (!HasReachedFinish()) {
    co_await ThrowEndedRoutine();
    co_return;
  }
  LevelController* level = SceneRefs::levelController().get();
  if (level && level->IsLastMultiplier()) {
    GameEvents::lastMultiplierReached().Invoke();
    co_await HideMeterRoutine(true);
    co_return;
  }
  co_await Finish();
}

engine::Sequence BoxController::HideMeterRoutine(bool explode) {
  ShowDistanceMeter(false);
  if (!explode) co_return;
  if (Box* b = box.get()) co_await b->Explode();
}

engine::Sequence BoxController::RespawnRoutine() {
  if (respawning_) co_return;
  // Set before the first wait, so a second request during the explosion cannot create another
  // crane.
  respawning_ = true;
  co_await HideMeterRoutine(true);
  if (LevelController* level = SceneRefs::levelController().get()) level->CreateCrane();
  ShowHudGunsList();
  // Comes last because this sequence belongs to the launcher and ends with it.
  engine::Destroy(gameObject());
}

engine::Sequence BoxController::ThrowEndedRoutine() {
  // Started rather than awaited, so the explosion plays while the event and the screens go ahead.
  engine::StartSequence(this, HideMeterRoutine(true));
  GameEvents::levelFailed().Invoke();
  // Held weakly: the screens can go with their scene while this waits on them.
  engine::Ref<UIController> ui = SceneRefs::uiController();
  if (ui && distance > Kelvora::remoteConfig().min_throw_distance_to_spawn)
    co_await ui->ShowAndWait<UISpawnShop>(PanelType::SpawnShop);
  // Records are compared in whole units: against a best of 120, a throw of 120.4 is no record,
  // while 120.6 is stored as 121.
  const int rounded = engine::Mathf::RoundToInt(distance);
  if (SaveData* save = GameManager::saveData(); save && save->worldDistanceHighscore < rounded) {
    save->SetWorldDistanceHighscore(static_cast<float>(rounded));
    if (ui) co_await ui->ShowAndWait<UIHighscore>(PanelType::Highscore);
  }
  GameManager::RestartScene();
  if (SaveData* save = GameManager::saveData())
    GameManager::ShowInterstitial(WorldEnd::kNextLevelPlacement, save->level - 1);
}

engine::Sequence BoxController::Finish() {
  // The box is not exploded here; only the meter fades.
  co_await HideMeterRoutine(false);
  SaveData* save = GameManager::saveData();
  if (!save) co_return;
  save->SetWorldDistanceHighscore(static_cast<float>(engine::Mathf::RoundToInt(distance)));
  GameEvents::levelCompleted().Invoke();
  if (engine::Ref<UIController> ui = SceneRefs::uiController()) {
    // The world just completed: the handlers above have already advanced `world`.
    if (UIHighscore* reward = ui->GetPanel<UIHighscore>(PanelType::Highscore)) reward->SetLevel(save->world - 1);
    co_await ui->ShowAndWait<UIHighscore>(PanelType::Highscore);
    if (ui) co_await ui->ShowAndWait<UIWorldCompleted>(PanelType::WorldCompleted);
  }
  // Fetched again because the screens may have been open for long, and the earlier pointer need
  // not hold after those waits.
  save = GameManager::saveData();
  if (!save) co_return;
  RemoteGameConfig& config = Kelvora::remoteConfig();
  WorldEnd::ApplyRules(*save, config);
  WorldEnd::StartNextWorld(*save, config);
}

void BoxController::DebugDetachAndPunch() {
  Detach();
  engine::Rigidbody* body = boxRigidbody.get();
  LevelController* level = SceneRefs::levelController().get();
  if (!body || !level) return;
  // The finish lies distanceToFinish beyond the launcher, not beyond the world's origin.
  engine::Vector3 p = body->position();
  // With the launcher at x = 10 and the finish 100 away, the box lands at x = 120, ten units past
  // the line.
  body->SetPosition({transform()->position().x + level->distanceToFinish + 10, p.y, p.z});
}

}  // namespace game
