#pragma once
#include <string>

#include "app/LaunchFlags.h"

namespace app {

// What would make a start pointless or unsafe, found before anything opens:
// the game's data missing, no usable font, no folder to save in. Each problem
// is one message saying what to do.
class StartChecks {
 public:
  // Empty when the game can start; else the message (ending in a newline) to print before exit status 1.
  static std::string Problem(const LaunchFlags& flags);
};

}  // namespace app
