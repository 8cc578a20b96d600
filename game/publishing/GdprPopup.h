#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The consent popup: a screen on a root object of a scene, adopted for the
// whole run the first time it is asked for. Its accept button calls ClickAccept.
class GdprPopup : public engine::Behaviour {
 public:
  // The adopted popup, searched among the active scene's root objects the first time; null when none.
  static GdprPopup* getInstance();
  static void ShowPopup();
  void ClickAccept();

  static engine::Ref<GdprPopup>& instance();
  static constexpr const char* kAdoptedName = "[GdprPopup]";
};

}  // namespace game
