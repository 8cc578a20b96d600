/*
 * Forwards SDK calls to the current PublisherLibrary and silently does nothing when there is none.
 * An event passes through SendEvent, which checks that Kelvora is initialized, then EventJson,
 * which adds the device and attribution values of Kelvora's state, and then SendEventAndroid.
 * FpsPingRoutine runs beside this as an endless sequence that turns Kelvora's shared frameCount
 * into samples and reports them through Kelvora::SendFPSEvent. It zeroes that counter at each
 * tick, so the counter is not a running total.
 */
#include "game/publishing/KelvoraPlatformManager.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/sequence/Sequences.h"
#include "engine/services/PublisherLibrary.h"
#include "game/publishing/Kelvora.h"

namespace game {

void KelvoraPlatformManager::Init(const std::string& appToken, const std::string& configKey) {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->Init(appToken, configKey);
}

std::string KelvoraPlatformManager::EventJson(int level, int stage, const std::string& context,
                                              const std::string& placement, const std::string& network,
                                              double revenue) {
  const Kelvora::State& k = Kelvora::state();
  KelvoraSendEventJson r;
  r.level = level;
  r.stage = stage;
  r.context = context;
  r.placement = placement;
  r.ad_network = network;
  // A revenue of -1 or less means none was given: the record keeps its default 0, so such an event
  // carries the same revenue as one sent with 0.
  if (revenue > -1) r.revenue = revenue;
  r.app_ver = k.appVersion;
  r.device = k.device;
  r.device_id = k.deviceId;
  r.device_idfa = k.deviceIDFA;
  r.device_os = k.deviceOS;
  r.source = k.source;
  r.campaign = k.campaign;
  r.creative = k.creative;
  r.tracker = k.tracker;
  r.external_device_id = k.externalDeviceId;
  r.source_app_id = k.sourceAppId;
  return engine::json::ToJsonText(r);
}

void KelvoraPlatformManager::SendEvent(const std::string& eventName, int level, int stage,
                                       const std::string& context, const std::string& extra,
                                       const std::string& placement, const std::string& network, double revenue) {
  // Events before the start-up has finished are lost, not queued.
  if (!Kelvora::initialized()) return;
  SendEventAndroid(eventName, EventJson(level, stage, context, placement, network, revenue), extra);
}

void KelvoraPlatformManager::SendEventAndroid(const std::string& eventName, const std::string& eventJson,
                                              const std::string& extra) {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->SendEvent(eventName, eventJson, extra);
}

void KelvoraPlatformManager::FirebaseLevelEnd(int64_t level) {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->firebaseLevelEnd(level);
}

void KelvoraPlatformManager::initializeGameAnalytics(const std::string& key, const std::string& secret,
                                                     const std::string& version) {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->initializeGameAnalytics(key, secret, version);
}

void KelvoraPlatformManager::initializeFB() {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->initializeFB();
}

void KelvoraPlatformManager::showRatePopup() {
  if (auto* lib = engine::PublisherLibrary::Current()) lib->showRatePopup();
}

// One running routine is enough: a second would read and zero the same frameCount, and the two
// would split the frames between them.
void KelvoraPlatformManager::StartFpsPing(engine::Behaviour& owner) { engine::StartSequence(owner, FpsPingRoutine()); }

namespace {
// The samples as a JSON array without spaces: 60 and 58 give "[60,58]", no samples give "[]".
std::string SampleList(const std::vector<int>& samples) {
  std::string text = "[";
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(samples[i]);
  }
  return text + "]";
}
}  // namespace

// The interval is read on the clock the wait runs on: headless frames step a
// virtual second that the wall clock does not follow.
engine::Sequence KelvoraPlatformManager::FpsPingRoutine() {
  double tickTime = engine::Time::unscaledTimeAsDouble();
  int ticks = 0;
  // The level state at the previous tick; the samples collected so far belong to it.
  bool wasInLevel = Kelvora::state().levelInProgress;
  std::vector<int> samples;
  samples.reserve(kTicksPerPing);
  Kelvora::state().frameCount = 0;
  for (;;) {
    co_await engine::SecondsRealtime(1.0);
    Kelvora::State& k = Kelvora::state();
    ++ticks;
    int frames = k.frameCount;
    double now = engine::Time::unscaledTimeAsDouble();
    // The wait can last longer than the second asked for, so the rate is taken from the time that
    // really passed.
    double interval = now - tickTime;
    tickTime = now;
    k.frameCount = 0;
    bool inLevel = k.levelInProgress;
    // The ping goes out before this tick's sample is added. Without a level change the first ping
    // therefore holds the samples of ticks 1 to 19, and the 20th opens the next batch, which then
    // reaches 20.
    if (inLevel != wasInLevel || ticks >= kTicksPerPing) {
      // The ping describes the stretch that has just ended: one sent because a level started
      // carries 0 and 0, one sent because it ended carries the saved level and stage.
      int level = wasInLevel ? k.savedSettings.level : 0;
      int stage = wasInLevel ? k.savedSettings.stage : 0;
      Kelvora::SendFPSEvent("ping", level, stage, SampleList(samples));
      samples.clear();
      ticks = 0;
    }
    // A second in which the level state changed mixes both kinds of frames and gives no sample.
    // The rate is cut to a whole number, so 61 frames in 1.02 s count as 59, and the interval
    // check avoids a division by zero.
    if (inLevel == wasInLevel && interval > 0) samples.push_back(static_cast<int>(frames / interval));
    wasInLevel = inLevel;
  }
}

}  // namespace game
