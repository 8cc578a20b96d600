#include "game/publishing/KelvoraRemoteConfig.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/WebRequestAwait.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/LocalizationManager.h"

namespace game {
namespace {

std::string CachePath(const std::string& name) { return engine::Application::persistentDataPath() + "/" + name; }

// The file names carry the config key, a secret: the log names a copy by its version only.
constexpr const char* kStoredCopy = "the stored configuration";
constexpr const char* kShippedCopy = "the shipped configuration";
std::string LoggedName(const char* copy, const std::string& version) {
  return std::string(copy) + " of version " + version;
}

// The shipped document: under the build's own name, else the one shipped for
// this version whatever the key (the repository cannot hold the key).
bool ReadShippedDocument(const std::string& name, const std::string& version, std::string& text) {
  const std::string folder = KelvoraRemoteConfig::kResourceFolder;
  const std::string ext = KelvoraRemoteConfig::kResourceExtension;
  return engine::AssetPath::ReadText(folder + name + ext, text) ||
         engine::AssetPath::ReadText(folder + "GameConfig_" + version + ext, text);
}

// A stored copy that cannot be used is only a cache: it goes, and the next good
// answer takes its place. A folder in its way is left to the failing write to report.
void DiscardStoredCopy(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) std::filesystem::remove(path, ec);
}

}  // namespace

KelvoraRemoteConfig::State& KelvoraRemoteConfig::state() { return engine::Context::Current().Require<State>(); }

std::string KelvoraRemoteConfig::ConfigName(const std::string& configKey, const std::string& version) {
  return "GameConfig_" + configKey + "_" + version;
}

void KelvoraRemoteConfig::Apply(const KelvoraRemoteJSONConfig& document) {
  LocalizationManager::LoadLocalization(document.localization);
  Kelvora::ApplyRemoteConfig(document.game_config);
  State& s = state();
  s.gameSettings = document.game_settings;
  s.gameInternalSettings = document.internals;
  s.adsConfig = document.ad_config;
  s.adsInternalSettings = document.ad_internals;
  s.version = document.version;
  s.remoteJsonConfig = document;
}

bool KelvoraRemoteConfig::ApplyText(const std::string& text) {
  // A fresh document each time: a member the text lacks takes its built-in
  // default, never the previous document's value.
  std::optional<KelvoraRemoteJSONConfig> document = engine::json::FromJsonText<KelvoraRemoteJSONConfig>(text);
  if (!document) return false;
  Apply(*document);
  return true;
}

void KelvoraRemoteConfig::LoadLocalGameConfig(const std::string& configKey, const std::string& version) {
  // Whatever goes wrong here, the request still runs and the start-up goes on.
  try {
    const std::string name = ConfigName(configKey, version);
    const std::string path = CachePath(name);
    std::string text;
    std::string reason;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
      if (!engine::AtomicFile::Read(path, text, reason)) {
        engine::Log::Error("LoadLocalGameConfig exception: " + LoggedName(kStoredCopy, version) +
                           " could not be read: " + reason);
        DiscardStoredCopy(path);
        text.clear();
      } else if (!text.empty() && !ApplyText(text)) {
        engine::Log::Error("LoadLocalGameConfig Resources exception: " + LoggedName(kStoredCopy, version) +
                           " is not a document");
        DiscardStoredCopy(path);
        text.clear();
      } else if (!text.empty()) {
        return;
      }
    }
    // No stored copy, or a bad one: the shipped document, never a mix of built-in
    // values and nothing (it carries the consent switch).
    if (!ReadShippedDocument(name, version, text) || text.empty()) return;
    if (!ApplyText(text))
      engine::Log::Error("LoadLocalGameConfig Resources exception: " + LoggedName(kShippedCopy, version) +
                         " is not a document");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("LoadLocalGameConfig exception: ") + e.what());
  }
}

void KelvoraRemoteConfig::SaveConfigCache(const std::string& text, const std::string& configKey) {
  const std::string version = engine::Application::version();
  // Cached configuration is private to this user.
  if (!engine::AtomicFile::Write(CachePath(ConfigName(configKey, version)), text, 0600))
    engine::Log::Error("Save exception: " + LoggedName(kStoredCopy, version) + " could not be written: " +
                       std::strerror(errno));
}

int KelvoraRemoteConfig::NewRequestId() {
  // Its own generator: the request number must not shift the game's random draws.
  std::random_device device;
  std::mt19937 generator(device());
  return std::uniform_int_distribution<int>(kRequestIdMin, kRequestIdEnd - 1)(generator);
}

std::string KelvoraRemoteConfig::RequestUrl(const std::string& base, const std::string& configKey,
                                            const std::string& version, int requestId) {
  const Kelvora::State& k = Kelvora::state();
  // Ids come from the platform: escaped so that none can change the address.
  return base + "/mobile/configs/" + configKey + "/" + version + "?request_id=" + std::to_string(requestId) +
         "&device_idfa=" + engine::WebRequest::EscapeURL(k.deviceIDFA) +
         "&device_id=" + engine::WebRequest::EscapeURL(k.deviceId);
}

void KelvoraRemoteConfig::ApplyAnswer(const std::string& body, const std::string& configKey) {
  try {
    std::optional<KelvoraRemoteJSONConfig> document = engine::json::FromJsonText<KelvoraRemoteJSONConfig>(body);
    if (!document) return;
    // Judged as sent: once applied, the values are clamped into their ranges.
    const std::string breaker = ValueLimits::ThrowBreaker(document->game_config);
    Apply(*document);
    if (breaker.empty()) {
      SaveConfigCache(body, configKey);
    } else {
      engine::Log::Warning("The configuration answer is used clamped and not stored: throws cannot live with " +
                           breaker);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: the configuration answer could not be applied: ") + e.what());
  }
}

engine::Sequence KelvoraRemoteConfig::RequestConfigRoutine() {
  const std::string key = KelvoraConfig::configKey();
  const std::string version = engine::Application::version();
  LoadLocalGameConfig(key, version);
  const std::string base = KelvoraConfig::serverBaseAddress();
  if (base.empty()) {
    engine::Log::Info("Error: no configuration server is set");
  } else {
    engine::WebRequest request = engine::WebRequest::Get(RequestUrl(base, key, version, NewRequestId()));
    request.SetRequestHeader("Authorization", "Bearer " + Kelvora::state().appToken);
    request.SetTimeout(kTimeoutSeconds);
    request.Send();
    co_await request;
    if (request.result() == engine::WebRequest::Result::ConnectionError) {
      engine::Log::Info("Error: " + request.error());
    } else if (request.responseCode() == 200) {
      ApplyAnswer(request.text(), key);
    }
  }
  state().initialized = true;
}

}  // namespace game
