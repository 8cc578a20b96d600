/*
 * Loads, holds and stores the one save record of the running engine, and passes time scale and ad
 * requests on with their limits applied. A load runs straight through: stored text goes to the
 * JSON reader, and OnGameLoaded clamps the result, takes ownership of it and then initialises what
 * depends on it. The record sits in a State object fetched from the current engine context, so
 * pointers and references handed out here belong to that context. SaveGame does nothing until a
 * load or a reset has produced a record.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneRefs.h"
#include "game/core/UpgradesData.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/Kelvora.h"

namespace game {

struct GameManager::State {
  std::unique_ptr<SaveData> saveData;
  bool forceSpecificBox = false;
  int forcedBoxIndex = 0;
  float lastThrowDistance = 0;
  std::string saveKey = "save_game";
  std::vector<int> defaultLoadout{2};
};

GameManager::State& GameManager::state() { return engine::Context::Current().Require<State>(); }

SaveData* GameManager::saveData() { return state().saveData.get(); }
bool& GameManager::forceSpecificBox() { return state().forceSpecificBox; }
int& GameManager::forcedBoxIndex() { return state().forcedBoxIndex; }
float& GameManager::lastThrowDistance() { return state().lastThrowDistance; }
const std::string& GameManager::saveKey() { return state().saveKey; }
const std::vector<int>& GameManager::defaultLoadout() { return state().defaultLoadout; }

std::string GameManager::ApplicationVersion() { return engine::Application::version(); }

void GameManager::LoadGame() {
  // A record already in memory wins over the stored one, so a scene that wakes again after
  // RestartScene keeps unsaved changes.
  if (saveData()) return;
  LoadJson(saveKey(), &OnGameLoaded);
}

void GameManager::LoadJson(const std::string& key,
                           const std::function<void(bool, std::optional<SaveData>)>& callback) {
  // A first run has no key: it reports false without a record and sets nothing aside, and
  // OnGameLoaded starts from defaults.
  if (!engine::Preferences::HasKey(key)) {
    callback(false, std::nullopt);
    return;
  }
  std::string text = engine::Preferences::GetString(key, "{}");
  // The lambda captures by reference, which works because ParseJson calls back before it returns.
  ParseJson(text, [&](bool ok, std::optional<SaveData> record) {
    if (!ok && !text.empty()) {
      // Keep the player's progress where it can be recovered before a fresh save replaces it.
      engine::Preferences::SetString(kUnreadableSaveKey, text);
      engine::Log::Warning("The saved game could not be read; it was kept under \"save_game_unreadable\".");
    }
    callback(ok, std::move(record));
  });
}

void GameManager::ParseJson(const std::string& text,
                            const std::function<void(bool, std::optional<SaveData>)>& callback) {
  if (text.empty()) {
    callback(false, std::nullopt);
    return;
  }
  auto parsed = engine::json::FromJsonText<SaveData>(text);
  if (parsed) {
    callback(true, std::move(parsed));
  } else {
    // A record still comes with the failure, but OnGameLoaded goes by the false flag and replaces
    // it with a default one.
    callback(false, engine::json::FromJsonText<SaveData>("{}"));
  }
}

void GameManager::OnGameLoaded(bool ok, std::optional<SaveData> record) {
  if (!ok || !record) record = SaveData{};
  // Clamping comes before the record is stored, so no reader of saveData() meets an out-of-range
  // value. Storing comes before InitAfterLoad, which dereferences saveData() without a check.
  ValueLimits::ClampSave(*record);
  state().saveData = std::make_unique<SaveData>(std::move(*record));
  InitAfterLoad();
}

void GameManager::InitAfterLoad() {
  saveData()->unlocks.Init();
  if (UpgradesData* upgrades = SceneRefs::upgradesData()) upgrades->Init();
  engine::tween::SetCapacity(1000, 200);
}

void GameManager::SaveGame() {
  if (saveData()) SaveJson(*saveData(), saveKey());
}

void GameManager::SaveJson(const SaveData& record, const std::string& key) {
  engine::Preferences::SetString(key, engine::json::ToJsonText(record));
  engine::Preferences::Save();
}

void GameManager::ResetGame() {
  // The old record is freed here, so a pointer taken from saveData() earlier must not be used
  // afterwards. Preferences keep the old text until the next SaveGame.
  state().saveData = std::make_unique<SaveData>();
  saveData()->unlocks.Init();
}

void GameManager::RestartScene() {
  engine::tween::KillAll(false);
  SaveGame();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void GameManager::SetTimeScale(float value) {
  float scale = std::clamp(value, 0.0f, 1.0f);
  engine::Time::SetTimeScale(scale);
  // The physics step shrinks with the time scale, so steps per real second stay the same: a scale
  // of 0.5 gives 0.01. At a scale of 0 the step stays 0.02 instead of becoming zero.
  engine::Time::SetFixedDeltaTime(scale > 0 ? scale * 0.02f : 0.02f);
}

bool GameManager::IsMusicEnabled() { return saveData() && saveData()->settings.music_enabled; }
bool GameManager::IsSoundEnabled() { return saveData() && saveData()->settings.sounds_enabled; }
bool GameManager::IsAndroid() { return false; }

bool GameManager::IsRewardedAvailable(const std::string& placement) { return Kelvora::RewardedAvailable(placement); }

void GameManager::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
  // With no ad available the callback is not called at all.
  if (!IsRewardedAvailable(placement)) return;
  Kelvora::ShowRewarded(placement, std::move(callback));
}

void GameManager::ShowInterstitial(const std::string& placement, int level) {
  if (level >= Kelvora::remoteConfig().interstitial_min_level) Kelvora::ShowInterstitial(placement);
}

}  // namespace game
