#pragma once
#include <cstdint>
#include <string>

#include "engine/sequence/Sequence.h"

namespace engine {
class Behaviour;
}

namespace game {

// The bridge to the publisher's own platform-side library: every analytics
// event leaves through SendEvent, which drops events until the SDK has started.
class KelvoraPlatformManager {
 public:
  static void Init(const std::string& appToken, const std::string& configKey);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                        const std::string& extra, const std::string& placement, const std::string& network,
                        double revenue);
  static void SendEventAndroid(const std::string& eventName, const std::string& eventJson, const std::string& extra);
  static void FirebaseLevelEnd(int64_t level);
  static void initializeGameAnalytics(const std::string& key, const std::string& secret, const std::string& version);
  static void initializeFB();
  static void showRatePopup();

  // The event record of these values with the front's device and attribution values, as JSON.
  static std::string EventJson(int level, int stage, const std::string& context, const std::string& placement,
                               const std::string& network, double revenue);

  // The fps ping: one sample a second of real time, sent as "ping" every 20
  // ticks or when a level starts or ends.
  static void StartFpsPing(engine::Behaviour& owner);
  static engine::Sequence FpsPingRoutine();
  static constexpr int kTicksPerPing = 20;
};

}  // namespace game
