/*
 * Runs the publisher start-up and passes the game's calls on to the parts for ads, events, texts
 * and server time. Init creates a persistent front object, loads the saved settings and starts
 * InitRoutine on that object, which sets `initialized` at its end. Attribution and conversion data
 * may arrive earlier, so their routines wait for that flag before they store anything. The shared
 * State lives in the current context, and its saved settings supply the level and stage for events
 * sent without them.
 */
#include "game/publishing/Kelvora.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemInfo.h"
#include "engine/sequence/Sequences.h"
#include "engine/services/PublisherLibrary.h"
#include "game/core/ValueLimits.h"
#include "game/publishing/KelvoraAds.h"
#include "game/publishing/KelvoraAttribution.h"
#include "game/publishing/KelvoraBehaviour.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/KelvoraPlatformManager.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "game/publishing/KelvoraServerManager.h"
#include "game/publishing/LocalizationManager.h"

namespace game {
namespace {

double SystemUtcSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Null until Init has created the front object.
KelvoraBehaviour* FrontBehaviour() {
  engine::GameObject* go = Kelvora::state().object.get();
  return go ? go->GetComponent<KelvoraBehaviour>() : nullptr;
}

// Without a front object the sequence is dropped, not queued, so calls that end here have no
// effect before Init.
void StartOnFront(engine::Sequence sequence) {
  if (KelvoraBehaviour* b = FrontBehaviour()) engine::StartSequence(*b, std::move(sequence));
}

// Asks the library for the advertising id, then polls once a frame until CheckIdfa turns false and
// the id can be read. The library is fetched anew on each turn, and its absence ends the routine
// so that the start-up goes on without an id.
engine::Sequence DetermineIdfaRoutine() {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->determineAdvertisingInfo();
  co_await engine::NextFrame();
  for (;;) {
    auto* lib = engine::PublisherLibrary::Current();
    if (!lib) co_return;
    if (!lib->CheckIdfa()) {
      Kelvora::state().deviceIDFA = lib->IDFA();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// An empty id in the remote settings leaves its service off. The settings come from the
// configuration document, so this must follow the configuration wait.
void StartOptionalServices() {
  const KelvoraGameSettings& settings = KelvoraRemoteConfig::state().gameSettings;
  if (!settings.adjust_id.empty()) KelvoraAttribution::Init();
  if (!settings.facebook_id.empty()) KelvoraPlatformManager::initializeFB();
  if (!settings.ga_key.empty())
    KelvoraPlatformManager::initializeGameAnalytics(settings.ga_key, settings.ga_secret, engine::Application::version());
}

// The order matters: the advertising id comes first, then the remote configuration, then the parts
// that read it. If a wait here never ends, `initialized` stays false and whatever waits for it
// stays waiting too.
engine::Sequence InitRoutine() {
  co_await DetermineIdfaRoutine();
  // The request runs as a sequence of its own beside this one, and the loop below watches its flag
  // instead of awaiting it.
  StartOnFront(KelvoraRemoteConfig::RequestConfigRoutine());
  while (!KelvoraRemoteConfig::initialized()) {
    co_await engine::Seconds(KelvoraRemoteConfig::kWaitStep);
  }
  Kelvora::State& k = Kelvora::state();
  // A version in the remote configuration replaces the application's own; an empty one leaves it
  // alone.
  if (!KelvoraRemoteConfig::state().version.empty()) k.appVersion = KelvoraRemoteConfig::state().version;
  KelvoraPlatformManager::Init(k.appToken, KelvoraConfig::configKey());
  // With `test_ads` set the ads part is not started, and the consent wait below is skipped too.
  bool adsStarted = !KelvoraRemoteConfig::state().adsConfig.test_ads;
  if (adsStarted) KelvoraAds::Init();
  // Without the ads part nothing could ever end the consent step, so the
  // start-up only waits for it when the ads part runs.
  if (KelvoraRemoteConfig::state().gameInternalSettings.gdpr_enabled && adsStarted) {
    co_await engine::Until([] { return KelvoraAds::gdprDone(); });
  }
  StartOptionalServices();
  co_await engine::Until([] { return !Kelvora::state().hold; });
  // From here on the waiting attribution and conversion routines can continue.
  Kelvora::state().initialized = true;
  Kelvora::SendEvent("app_start", Kelvora::state().buildLabel);
  if (KelvoraBehaviour* b = FrontBehaviour()) KelvoraPlatformManager::StartFpsPing(*b);
}

// The six attribution values, named alike in the front, its saved settings and here.
struct AttributionValues {
  std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
};

// Works between any two types with these six fields. Empty values are copied as well, so they
// overwrite what the target held.
template <class From, class To>
void CopyAttribution(const From& from, To& to) {
  to.source = from.source;
  to.campaign = from.campaign;
  to.creative = from.creative;
  to.tracker = from.tracker;
  to.externalDeviceId = from.externalDeviceId;
  to.sourceAppId = from.sourceAppId;
}

// The values are taken by value because the routine outlives the call that started it; references
// to the caller's strings could dangle after the first wait. They go both to the live state and to
// the saved settings, from which Init restores them on the next run.
engine::Sequence SendAttributionRoutine(AttributionValues values) {
  co_await engine::Until([] { return Kelvora::initialized(); });
  Kelvora::State& k = Kelvora::state();
  CopyAttribution(values, k);
  CopyAttribution(values, k.savedSettings);
  Kelvora::SaveSettings();
}

std::string ValueText(const engine::json::Json& value) {
  // Dumping a string would put JSON quotes around it, so strings are taken as they are. A number
  // such as 5 becomes the text 5.
  return value.is_string() ? value.get<std::string>() : engine::json::Dump(value);
}

engine::Sequence SendConversionDataRoutine(engine::json::Json data, std::string json) {
  co_await engine::Until([] { return Kelvora::initialized(); });
  try {
    Kelvora::SendEvent("conversion_data", json);
    Kelvora::State& k = Kelvora::state();
    if (data.is_object()) {
      // `media_source` takes precedence and `af_status` is the fallback. With neither, the source
      // already held stays, and the same goes for a missing campaign.
      if (data.contains("media_source")) {
        k.source = ValueText(data["media_source"]);
      } else if (data.contains("af_status")) {
        k.source = ValueText(data["af_status"]);
      }
      if (data.contains("campaign")) k.campaign = ValueText(data["campaign"]);
    }
    // The other four attribution values are not part of this data and remain as saved.
    k.savedSettings.source = k.source;
    k.savedSettings.campaign = k.campaign;
    Kelvora::SaveSettings();
  } catch (...) {
    // Conversion data is best effort: nothing depends on it.
  }
}

// The currency events' context: amount, total and place.
std::string CurrencyContext(int amount, int total, const std::string& place) {
  // The place goes in as a proper JSON string, so that no text can break the record.
  return "{\"amount\":" + std::to_string(amount) + ",\"total\":" + std::to_string(total) +
         ",\"place\":" + engine::json::Dump(engine::json::Json(place)) + "}";
}

}  // namespace

Kelvora::State& Kelvora::state() {
  State& s = engine::Context::Current().Require<State>();
  // Fills in the system clock where none is set, so a clock set by a test is kept.
  if (!s.utcNow) s.utcNow = SystemUtcSeconds;
  return s;
}

// Rounds to the nearest second instead of cutting off: 100.6 gives 101.
int Kelvora::UnixNow() { return static_cast<int>(std::nearbyint(state().utcNow())); }

RemoteGameConfig& Kelvora::remoteConfig() { return state().remoteConfig; }
void Kelvora::ApplyRemoteConfig(const RemoteGameConfig& config) {
  state().remoteConfig = config;
  // Clamps the stored copy, not the caller's. The stored object is assigned in place, so a
  // reference from remoteConfig() then shows the new values.
  ValueLimits::ClampRemote(state().remoteConfig);
}

void Kelvora::StartUp() { KelvoraConfig::init(); }

void Kelvora::Init() {
  State& s = state();
  // The flag is set before any work, so a second call returns without creating another front
  // object or start-up.
  if (s.startCalled) return;
  s.startCalled = true;
  // The path has to be set before the first load or save: with an empty path loading does nothing
  // and saving fails.
  s.settingsPath = engine::Application::persistentDataPath() + kSettingsFile;
  engine::GameObject* go = engine::GameObject::Create("[Kelvora]");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<KelvoraBehaviour>();
  s.object = go;
  s.savedSettings = KelvoraSavedSettings{};
  LoadSettings();
  // Attribution saved in an earlier run is live again from here, before any new attribution
  // arrives.
  CopyAttribution(s.savedSettings, s);
  s.appVersion = engine::Application::version();
  s.device = engine::SystemInfo::deviceModel();
  s.appToken = KelvoraConfig::appToken();
  // The device id is read from the system once and then kept in the file, so later runs report the
  // same id as long as the file can be read.
  if (s.savedSettings.deviceId.empty()) {
    s.savedSettings.deviceId = engine::SystemInfo::deviceUniqueIdentifier();
    SaveSettings();
  }
  s.deviceId = s.savedSettings.deviceId;
  s.deviceOS = engine::SystemInfo::operatingSystem();
  // Comes last because StartOnFront needs `object`, and the routine uses the app token and version
  // set above.
  StartOnFront(InitRoutine());
}

bool Kelvora::initialized() { return state().initialized; }
// Setting this to true also releases the routines that wait for the start-up.
void Kelvora::SetInitialized(bool value) { state().initialized = value; }

void Kelvora::LoadSettings() {
  State& s = state();
  std::error_code ec;
  // A missing file is normal on a first run and is not logged. The error code overload keeps a
  // failing lookup from throwing; it counts as no file.
  if (s.settingsPath.empty() || !std::filesystem::exists(s.settingsPath, ec)) return;
  std::string text;
  std::optional<KelvoraSavedSettings> parsed;
  if (engine::AtomicFile::Read(s.settingsPath, text)) parsed = engine::json::FromJsonText<KelvoraSavedSettings>(text);
  if (parsed) {
    s.savedSettings = std::move(*parsed);
  } else {
    // The settings in memory stay as they were. During Init those are the defaults, whose empty
    // device id then leads to a save over the unreadable file.
    engine::Log::Error("Kelvora save file was invalid!");
  }
}

void Kelvora::SaveSettings() {
  State& s = state();
  try {
    // The file holds the device id: private to this user.
    if (s.settingsPath.empty() ||
        !engine::AtomicFile::Write(s.settingsPath, engine::json::ToJsonText(s.savedSettings), 0600))
      throw std::runtime_error("could not write the settings file");
    // A successful write arms the report again, so a failure after it is logged once more.
    s.settingsSaveFailing = false;
  } catch (const std::exception& e) {
    // Every level start saves: an unwritable folder is reported once, as the preferences are.
    if (!s.settingsSaveFailing) engine::Log::Error(std::string("Setting save exception: ") + e.what());
    s.settingsSaveFailing = true;
  }
}

// The level is saved so that events sent without one, ad events included, carry the level last
// started, also after a restart. `levelInProgress` stays set until LevelComplete or LevelFail.
void Kelvora::LevelStart(int level, const std::string& context) {
  SendEvent("level_start", level, 0, context);
  State& s = state();
  s.savedSettings.level = level;
  SaveSettings();
  s.levelInProgress = true;
}

void Kelvora::LevelComplete(int level, const std::string& context) {
  SendEvent("level_complete", level, 0, context);
  state().levelInProgress = false;
}

void Kelvora::LevelFail(int level, const std::string& context) {
  SendEvent("level_fail", level, 0, context);
  state().levelInProgress = false;
}

// The stage is saved in the same way as the level in LevelStart; completing or failing a stage
// leaves it unchanged.
void Kelvora::StageStart(int level, int stage, const std::string& context) {
  SendEvent("stage_start", level, stage, context);
  state().savedSettings.stage = stage;
  SaveSettings();
}

void Kelvora::StageComplete(int level, int stage, const std::string& context) {
  SendEvent("stage_complete", level, stage, context);
}

void Kelvora::StageFail(int level, int stage, const std::string& context) {
  SendEvent("stage_fail", level, stage, context);
}

void Kelvora::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  // The blank arguments are, in order, the frame rate samples, the ad placement and the ad
  // network, and the 0 is the revenue.
  KelvoraPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", 0);
}

void Kelvora::SendEvent(const std::string& eventName, const std::string& context) {
  // Uses the level and stage last saved, which need not be in progress any more.
  const KelvoraSavedSettings& s = state().savedSettings;
  SendEvent(eventName, s.level, s.stage, context);
}

void Kelvora::SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context) {
  const KelvoraSavedSettings& s = state().savedSettings;
  KelvoraPlatformManager::SendEvent(eventName, s.level, s.stage, context, "", placement, "", 0);
}

void Kelvora::SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& network,
                          double revenue, const std::string& context) {
  const KelvoraSavedSettings& s = state().savedSettings;
  KelvoraPlatformManager::SendEvent(eventName, s.level, s.stage, context, "", placement, network, revenue);
}

void Kelvora::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& samples) {
  KelvoraPlatformManager::SendEvent(eventName, level, stage, "", samples, "", "", 0);
}

void Kelvora::SoftIncome(int amount, int total, const std::string& place) {
  // For amount 50, total 200 and place shop the context is
  // {"amount":50,"total":200,"place":"shop"}.
  SendEvent("soft_income", CurrencyContext(amount, total, place));
}
void Kelvora::SoftOutcome(int amount, int total, const std::string& place) {
  SendEvent("soft_outcome", CurrencyContext(amount, total, place));
}
void Kelvora::HardIncome(int amount, int total, const std::string& place) {
  SendEvent("hard_income", CurrencyContext(amount, total, place));
}
void Kelvora::HardOutcome(int amount, int total, const std::string& place) {
  SendEvent("hard_outcome", CurrencyContext(amount, total, place));
}

void Kelvora::ShowBanner() { KelvoraAds::ShowBanner(); }
void Kelvora::HideBanner() { KelvoraAds::HideBanner(); }
bool Kelvora::ShowInterstitial(const std::string& placement) { return KelvoraAds::ShowInterstitial(placement, {}); }
bool Kelvora::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
  return KelvoraAds::ShowInterstitial(placement, std::move(onClosed));
}
void Kelvora::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
  KelvoraAds::ShowRewarded(placement, std::move(callback));
}
bool Kelvora::RewardedAvailable(const std::string& placement) { return KelvoraAds::RewardedAvailable(placement); }

std::string Kelvora::GetLocalizedText(const std::string& key, const std::optional<std::string>& p1,
                                      const std::optional<std::string>& p2, const std::optional<std::string>& p3,
                                      const std::optional<std::string>& p4, const std::optional<std::string>& p5) {
  return LocalizationManager::GetText(key, p1, p2, p3, p4, p5);
}

void Kelvora::OverrideLanguage(LocalizationLanguage language) { LocalizationManager::SetCurrentLanguage(language); }

int Kelvora::GetServerTime() { return KelvoraServerManager::GetServerTime(); }

void Kelvora::FirebaseLevelEnd(long long level) { KelvoraPlatformManager::FirebaseLevelEnd(level); }
void Kelvora::showRatePopup() { KelvoraPlatformManager::showRatePopup(); }

// True while no attribution source has been saved, so a caller can tell whether one is still
// needed.
bool Kelvora::CheckSource() { return state().savedSettings.source.empty(); }

void Kelvora::SendAttribution(const std::string& source, const std::string& campaign, const std::string& creative,
                              const std::string& trackerToken, const std::string& externalDeviceId,
                              const std::string& adGroup) {
  // The list fills AttributionValues by position: the tracker token becomes `tracker` and the ad
  // group becomes `sourceAppId`. Reordering the fields of that struct would silently mix up the
  // values.
  StartOnFront(SendAttributionRoutine({source, campaign, creative, trackerToken, externalDeviceId, adGroup}));
}

void Kelvora::SendConversionData(const engine::json::Json& data, const std::string& json) {
  // Both arguments are copied into the routine, so the caller may discard its own at once.
  StartOnFront(SendConversionDataRoutine(data, json));
}

void Kelvora::TrackingPopupCallback(const std::string& result) { state().trackingPopupResult = result; }

}  // namespace game
