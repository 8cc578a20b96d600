/*
 * Cycles through the child objects by activating one index and deactivating the rest.
 */
#include "game/ui/framework/ChildToggle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ChildToggle::ShowOnly(int i) {
  const auto& children = transform()->children();
  for (int c = 0; c < static_cast<int>(children.size()); ++c) children[c]->gameObject()->SetActive(c == i);
}

void ChildToggle::Start() {
  const int count = transform()->childCount();
  if (!everyOtherOffset || count == 0) return;
  // The remainder keeps the start in range: sibling 4 with 3 children starts on child 1.
  index = transform()->GetSiblingIndex() % count;
  ShowOnly(index);
}

void ChildToggle::Update() {
  const int count = transform()->childCount();
  if (count == 0) return;
  timer += engine::Time::unscaledDeltaTime();
  if (timer < delay) return;
  // Keeps the leftover time: with a delay of 0.5, a timer of 1.3 becomes 0.3 and moves on one
  // child. A zero delay must not reach fmod, which would give NaN.
  timer = delay > 0 ? std::fmod(timer, delay) : 0.0f;
  index = (index + 1) % count;
  ShowOnly(index);
}

}  // namespace game
