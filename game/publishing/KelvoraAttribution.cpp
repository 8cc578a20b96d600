/*
 * Starts attribution on a persistent object of its own, in one coroutine that first waits for the
 * front, then configures the SDK and goes on into polling. A poll result is forwarded only when
 * its network differs from the source held by Kelvora. The state holds just the object, which
 * makes a second Init return at once.
 */
#include "game/publishing/KelvoraAttribution.h"

#include "engine/core/Context.h"
#include "engine/core/Objects.h"
#include "engine/sequence/Sequences.h"
#include "engine/services/Attribution.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "game/publishing/KelvoraSequenceHost.h"

namespace game {

KelvoraAttribution::State& KelvoraAttribution::state() { return engine::Context::Current().Require<State>(); }

void KelvoraAttribution::Init() {
  State& s = state();
  if (s.object) return;
  engine::GameObject* go = engine::GameObject::Create("[KelvoraAttribution]");
  engine::DontDestroyOnLoad(go);
  auto* host = go->AddComponent<KelvoraSequenceHost>();
  s.object = go;
  engine::StartSequence(*host, SendAdjustRoutine());
}

// Waits for the front because the events and the device id in the config come from it.
engine::Sequence KelvoraAttribution::SendAdjustRoutine() {
  co_await engine::Until([] { return Kelvora::initialized(); });
  const std::string adjustId = KelvoraRemoteConfig::state().gameSettings.adjust_id;
  Kelvora::SendEvent("attribution_start", adjustId);
  if (engine::Attribution* sdk = engine::Attribution::Current()) {
    engine::AttributionConfig config;
    config.appToken = adjustId;
    config.environment = engine::AttributionEnvironment::Production;
    config.logLevel = engine::AttributionLogLevel::Verbose;
    config.needsCost = true;
    config.externalDeviceId = Kelvora::state().deviceId;
    config.urlStrategy = kUrlStrategy;
    sdk->Start(config);
  }
  co_await PollAttributionRoutine();
}

// The stop test runs after the wait, before the next read. A first success on the third read, at
// 15 s, leaves reads at 3, so the loop ends at 20 s. A first success on the sixth leaves 6, above
// the limit, so polling goes on every 5 s and keeps forwarding network changes.
engine::Sequence KelvoraAttribution::PollAttributionRoutine() {
  int reads = 0;
  bool gotOne = false;
  for (;;) {
    co_await engine::SecondsRealtime(kPollSeconds);
    if (gotOne && reads <= kStopAfterReads) co_return;
    engine::Attribution* sdk = engine::Attribution::Current();
    std::optional<engine::AttributionInfo> attribution = sdk ? sdk->GetAttribution() : std::nullopt;
    if (attribution) {
      gotOne = true;
      // A missing network differs from any stored source, even an empty one.
      if (!attribution->network || *attribution->network != Kelvora::state().source)
        SendAttributionData(*attribution, reads);
    }
    ++reads;
  }
}

// Missing fields go out as empty text. readCount is the number of earlier reads, so the first read
// reports 0. The six arguments of SendAttribution are all strings, so a swapped pair would still
// compile.
void KelvoraAttribution::SendAttributionData(const engine::AttributionInfo& a, int readCount) {
  auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
  Kelvora::SendAttribution(text(a.network), text(a.campaign), text(a.creative), text(a.trackerToken), text(a.adid),
                           text(a.adgroup));
  AttributionRawData raw;
  raw.adid = text(a.adid);
  raw.network = text(a.network);
  raw.adgroup = text(a.adgroup);
  raw.campaign = text(a.campaign);
  raw.creative = text(a.creative);
  raw.clickLabel = text(a.clickLabel);
  raw.trackerName = text(a.trackerName);
  raw.trackerToken = text(a.trackerToken);
  raw.tryCount = readCount;
  Kelvora::SendEvent("conversion_data", engine::json::ToJsonText(raw));
}

}  // namespace game
