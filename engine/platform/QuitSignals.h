#pragma once
#include <csignal>

namespace engine {

// While one lives, SIGINT and SIGTERM ask the application to quit instead of
// ending the process on the spot, so the frame loop can stop and the game keep
// what it must. The handlers that were there before come back with its end.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether a quit signal arrived since this object was made.
  static bool Received();

 private:
  struct sigaction oldInt_{};
  struct sigaction oldTerm_{};
};

}  // namespace engine
