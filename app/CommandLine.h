#pragma once
#include <string>

#include "app/LaunchFlags.h"

namespace app {

// Reads the game's flags. Every value is checked in full: a number that does
// not fit, trailing text or an empty value is a usage error naming the flag.
class CommandLine {
 public:
  enum class Outcome {
    Run,         // flags read; start the game
    Exit,        // --help or --version answered; exit 0
    UsageError,  // exit 2
  };
  struct Result {
    Outcome outcome = Outcome::Run;
    // Help or version text for stdout, or the one-line error for stderr.
    std::string text;
  };

  static Result Parse(int argc, const char* const* argv, LaunchFlags& flags);
  // The game's version, from the project's version.
  static const char* version();
  static constexpr int kUsageErrorStatus = 2;
};

}  // namespace app
