#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "game/core/SaveData.h"

namespace game {

// Owner of the one loaded SaveData for the whole run: loads it once, saves it,
// resets it, reloads the game scene, sets the time scale and fronts the ads.
class GameManager {
 public:
  // Null until LoadGame has run once in the run.
  static SaveData* saveData();
  static bool& forceSpecificBox();
  static int& forcedBoxIndex();
  static float& lastThrowDistance();
  static const std::string& saveKey();
  static const std::vector<int>& defaultLoadout();
  // Where a stored save that could not be read is kept before a fresh one replaces it.
  static constexpr const char* kUnreadableSaveKey = "save_game_unreadable";

  static void LoadGame();
  static void LoadJson(const std::string& key, const std::function<void(bool, std::optional<SaveData>)>& callback);
  static void ParseJson(const std::string& text, const std::function<void(bool, std::optional<SaveData>)>& callback);
  static void OnGameLoaded(bool ok, std::optional<SaveData> record);
  static void InitAfterLoad();
  static void SaveGame();
  static void SaveJson(const SaveData& record, const std::string& key);
  static void ResetGame();
  static void RestartScene();
  static void SetTimeScale(float value);
  static bool IsMusicEnabled();
  static bool IsSoundEnabled();
  static bool IsAndroid();
  static bool IsRewardedAvailable(const std::string& placement);
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);
  static void ShowInterstitial(const std::string& placement, int level);
  static std::string ApplicationVersion();

  template <class T>
  static std::optional<T> FromJsonOrNull(const std::string& text) {
    if (text.empty()) {
      engine::Log::Error("Json is null");
      return std::nullopt;
    }
    std::optional<T> record = engine::json::FromJsonText<T>(text);
    // A table that does not read is a fault of the remote values: say so, as for an empty one.
    if (!record) engine::Log::Error("Json could not be read");
    return record;
  }

  struct State;
  static State& state();
};

}  // namespace game
