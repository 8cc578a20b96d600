#pragma once

namespace engine {

class Transform;

// The per-frame layout pass over a UI tree: parents first, each object's size
// fitter and then its layout group, so children are placed in their parent's
// final rectangle. Setters that leave a value unchanged do nothing, so a pass
// over a settled screen only reads.
class LayoutRebuilder {
 public:
  static void Rebuild(Transform& root);
};

}  // namespace engine
