#pragma once
#include <string>

#include "engine/sequence/Sequence.h"
#include "game/publishing/KelvoraRemoteJSONConfig.h"

namespace game {

// The application's configuration document: the stored copy of the last good
// answer (else the document shipped with the application) applied first, then
// the server's answer, which replaces it and becomes the next run's copy.
class KelvoraRemoteConfig {
 public:
  struct State {
    KelvoraRemoteJSONConfig remoteJsonConfig;
    KelvoraGameSettings gameSettings;
    KelvoraGameInternals gameInternalSettings;
    KelvoraAdsConfig adsConfig;
    KelvoraAdsInternals adsInternalSettings;
    std::string version;
    bool initialized = false;
  };
  static State& state();
  static bool initialized() { return state().initialized; }

  // Applies the stored copy or the shipped document, requests the server's, then sets `initialized`.
  static engine::Sequence RequestConfigRoutine();
  static void LoadLocalGameConfig(const std::string& configKey, const std::string& version);
  static void SaveConfigCache(const std::string& text, const std::string& configKey);
  // Parses a document; false (nothing applied) when it is not one.
  static bool ApplyText(const std::string& text);
  static void Apply(const KelvoraRemoteJSONConfig& document);
  // A 200 answer: applied when it is a document, and stored for later runs
  // unless its values as sent would break throws.
  static void ApplyAnswer(const std::string& body, const std::string& configKey);

  // "GameConfig_" + key + "_" + version: the stored copy's file and the shipped resource.
  static std::string ConfigName(const std::string& configKey, const std::string& version);
  // The configuration address of this installation.
  static std::string RequestUrl(const std::string& base, const std::string& configKey, const std::string& version,
                                int requestId);
  // The random number that keeps caches on the way from answering.
  static int NewRequestId();

  // The shipped documents live under config/ in the assets, as JSON.
  static constexpr const char* kResourceFolder = "config/";
  static constexpr const char* kResourceExtension = ".json";
  static constexpr double kTimeoutSeconds = 5;
  static constexpr double kWaitStep = 0.1;
  static constexpr int kRequestIdMin = 100000000;
  static constexpr int kRequestIdEnd = 900000000;
};

}  // namespace game
