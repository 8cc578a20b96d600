#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Ref.h"
#include "game/core/RemoteGameConfig.h"
#include "game/publishing/KelvoraRecords.h"
#include "game/publishing/LocalizationLanguage.h"

namespace game {

// The publisher SDK as the game sees it: one flat set of calls for level and
// custom events, ads, localised texts, the remote game values and server time.
// It starts itself once at application start; `initialized` tells the loading
// scene when the start-up is over.
class Kelvora {
 public:
  // The game's remote values; replaced whole each time a configuration document is applied.
  static RemoteGameConfig& remoteConfig();
  static void ApplyRemoteConfig(const RemoteGameConfig& config);

  // The application-start entry: the start-up below, once per run.
  static void StartUp();
  static void Init();
  static bool initialized();
  static void SetInitialized(bool value);

  static void LevelStart(int level, const std::string& context);
  static void LevelComplete(int level, const std::string& context);
  static void LevelFail(int level, const std::string& context);
  static void StageStart(int level, int stage, const std::string& context);
  static void StageComplete(int level, int stage, const std::string& context);
  static void StageFail(int level, int stage, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context);
  static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& network,
                          double revenue, const std::string& context);
  static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& samples);
  static void SoftIncome(int amount, int total, const std::string& place);
  static void SoftOutcome(int amount, int total, const std::string& place);
  static void HardIncome(int amount, int total, const std::string& place);
  static void HardOutcome(int amount, int total, const std::string& place);

  static void ShowBanner();
  static void HideBanner();
  // Whether an interstitial was started.
  static bool ShowInterstitial(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed);
  // The callback gets whether the reward was earned; it is not called when no ad is ready.
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);
  static bool RewardedAvailable(const std::string& placement);

  static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& p1 = std::nullopt,
                                      const std::optional<std::string>& p2 = std::nullopt,
                                      const std::optional<std::string>& p3 = std::nullopt,
                                      const std::optional<std::string>& p4 = std::nullopt,
                                      const std::optional<std::string>& p5 = std::nullopt);
  static void OverrideLanguage(LocalizationLanguage language);
  // Unix seconds of the server, -1 on any failure; blocks up to its time-out.
  static int GetServerTime();

  static void FirebaseLevelEnd(long long level);
  static void showRatePopup();

  static bool CheckSource();
  static void SendAttribution(const std::string& source, const std::string& campaign, const std::string& creative,
                              const std::string& trackerToken, const std::string& externalDeviceId,
                              const std::string& adGroup);
  // `data`: an object of texts and values, as the conversion callback hands it over.
  static void SendConversionData(const engine::json::Json& data, const std::string& json);
  static void TrackingPopupCallback(const std::string& result);

  // The saved settings file, read once at start and rewritten whole on each save.
  static void LoadSettings();
  static void SaveSettings();

  // Whole Unix seconds (UTC) now, from the state's clock.
  static int UnixNow();

  static constexpr const char* kSettingsFile = "/KelvoraSettings.json";
  static constexpr const char* kBuildLabel = "07-03-2022 (1)";
  static constexpr const char* kExceptionEvent = "uncaught_exception";
  static constexpr int kReinitAfterSeconds = 120;

  struct State;
  static State& state();
};

struct Kelvora::State {
  bool initialized = false;
  bool hold = false;  // the start-up waits while set (tests hold it)
  RemoteGameConfig remoteConfig;
  std::string appVersion;
  std::string device;
  std::string deviceId;
  std::string deviceIDFA;
  std::string deviceOS;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string externalDeviceId;
  std::string sourceAppId;
  std::string appToken;
  KelvoraSavedSettings savedSettings;
  std::string settingsPath;
  bool startCalled = false;
  std::string buildLabel = kBuildLabel;
  int frameCount = 0;
  int lastPauseTime = 0;
  bool levelInProgress = false;
  // The last settings write failed: the next failures of the run are not logged again.
  bool settingsSaveFailing = false;
  std::string trackingPopupResult;
  engine::Ref<engine::GameObject> object;
  // Seconds since 1970-01-01 UTC; the system clock unless a test sets its own.
  std::function<double()> utcNow;
};

}  // namespace game
