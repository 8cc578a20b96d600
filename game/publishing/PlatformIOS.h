#pragma once
#include "engine/core/Component.h"

namespace game {

// The other phone platform's calls; on this platform they do nothing.
class PlatformIOS : public engine::Component {
 public:
  static bool isIphoneX() { return false; }
  static void openMilvarInstagram() {}
  static void openMilvarFacebook() {}
  static void openTramwellInstagram() {}
  static void openTramwellFacebook() {}
};

}  // namespace game
