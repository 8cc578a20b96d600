#pragma once

namespace game {

// The one blocking query of the publisher server's clock.
class KelvoraServerManager {
 public:
  // Unix seconds of the server; -1 when the request fails, the status is not
  // 200 or the answer has no `ts_int`. Blocks up to its time-out.
  static int GetServerTime();
  static constexpr double kTimeoutSeconds = 3;
};

}  // namespace game
