#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
struct AttributionInfo;
}

namespace game {

// Starts the attribution SDK once the publisher SDK has started, then polls
// for the install's attribution and forwards each change of network into the
// front's attribution values and as a "conversion_data" event.
class KelvoraAttribution {
 public:
  static void Init();
  static engine::Sequence SendAdjustRoutine();
  static engine::Sequence PollAttributionRoutine();
  static void SendAttributionData(const engine::AttributionInfo& attribution, int readCount);

  static constexpr double kPollSeconds = 5;
  // Polling stops after a success among the first reads up to this count.
  static constexpr int kStopAfterReads = 5;
  static constexpr const char* kUrlStrategy = "india";

  struct State {
    engine::Ref<engine::GameObject> object;
  };
  static State& state();
};

}  // namespace game
