#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace game {

using BackEvent = std::shared_ptr<engine::UIEvent<>>;

// The phone's back key (Escape on a desktop) runs the action of the most recently
// enabled back button. The list lives for the whole run, across scene loads.
class BackButtonHandler : public engine::Behaviour {
 public:
  // The last entry is the top.
  static std::vector<BackEvent>& events();
  // Appends unless already listed.
  static void PushEvent(const BackEvent& event);
  static void PopEvent(const BackEvent& event);

  void Update() override;
};

}  // namespace game
