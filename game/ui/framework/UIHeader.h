#pragma once
#include "engine/core/Behaviour.h"
#include "game/ui/framework/PanelType.h"

namespace game {

// A shared header (the currency bar) that screens may bring in front of themselves.
class UIHeader : public engine::Behaviour {
 public:
  HeaderType type = HeaderType::Currency;
  int lastSiblingIndex = -1;

  // Remembers where it stood among its siblings, then moves to `index`.
  void BringTo(int index);
  void BringToNoRestore(int index);
  void BringBackToLastSiblingIndex();
};

}  // namespace game
