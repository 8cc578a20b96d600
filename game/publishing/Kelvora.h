#pragma once
#include <functional>
#include <string>

#include "game/core/RemoteGameConfig.h"

namespace game {

// Front of the publisher SDK: remote values, level events, ads. This is the
// part the game core stands on; the SDK's start-up, reporting and ads build on it.
class Kelvora {
 public:
  // The record in use; built with the built-in values until a document is applied.
  static RemoteGameConfig& remoteConfig();
  static void ApplyRemoteConfig(const RemoteGameConfig& config);

  // The application-start entry: creates the SDK's object once per run.
  static void StartUp();
  static bool initialized();
  static void SetInitialized(bool value);
  // Tests: keeps the SDK from ever reporting itself initialised.
  static void HoldInitialization(bool hold);

  static void ShowBanner();
  static void ShowInterstitial(const std::string& placement);
  static bool RewardedAvailable(const std::string& placement);
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);

  static void LevelStart(int level, const std::string& context);
  static void LevelComplete(int level, const std::string& context);
  static void LevelFail(int level, const std::string& context);
  static void FirebaseLevelEnd(long long level);
  static void StageStart(int level, int stage, const std::string& context);
  static void StageComplete(int level, int stage, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendEvent(const std::string& eventName, const std::string& context);

  struct State;
  static State& state();
};

}  // namespace game
