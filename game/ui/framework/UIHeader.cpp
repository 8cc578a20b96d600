/*
 * Moves the header among its siblings, with one remembered index to go back to.
 */
#include "game/ui/framework/UIHeader.h"

#include "engine/core/Transform.h"

namespace game {

void UIHeader::BringTo(int index) {
  lastSiblingIndex = transform()->GetSiblingIndex();
  transform()->SetSiblingIndex(index);
}

void UIHeader::BringToNoRestore(int index) { transform()->SetSiblingIndex(index); }

void UIHeader::BringBackToLastSiblingIndex() {
  // The initial -1 means BringTo has not stored a place yet.
  if (lastSiblingIndex >= 0) transform()->SetSiblingIndex(lastSiblingIndex);
}

}  // namespace game
