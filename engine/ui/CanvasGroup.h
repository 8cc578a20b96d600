#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a subtree. Nested groups
// multiply their alpha and AND their flags, up to a group that ignores its parents.
class CanvasGroup : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kCanvasGroup; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined value of every enabled group on `go` and its ancestors.
  static float GroupAlpha(const GameObject* go);
  static bool AllowsInteraction(const GameObject* go);
  static bool AllowsRaycasts(const GameObject* go);
};

}  // namespace engine
