/*
 * Asks the configured server for its time in one synchronous request and turns a missing address,
 * a failed request or a standard exception into -1, so callers have a single value to test.
 */
#include "game/publishing/KelvoraServerManager.h"

#include <exception>

#include "engine/platform/WebRequest.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/KelvoraRecords.h"

namespace game {

int KelvoraServerManager::GetServerTime() {
  try {
    const std::string base = KelvoraConfig::serverBaseAddress();
    if (base.empty()) return -1;
    engine::WebRequest request = engine::WebRequest::Get(base + "/mobile/info");
    request.SetRequestHeader("Authorization", "Bearer " + KelvoraConfig::appToken());
    request.SetTimeout(kTimeoutSeconds);
    request.SendAndWait();
    if (request.result() == engine::WebRequest::Result::ConnectionError || request.responseCode() != 200) return -1;
    std::optional<KelvoraServerTime> answer = engine::json::FromJsonText<KelvoraServerTime>(request.text());
    // An answer that parses but lacks `ts_int` also ends as -1, through the default in
    // KelvoraServerTime.
    return answer ? answer->ts_int : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace game
