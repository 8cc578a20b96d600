#pragma once
#include <memory>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/UIBatcher.h"

namespace engine {

class Canvas;

// The UI of one engine, run after LateUpdate: sizes every root canvas for the
// screen, lays out, batches each canvas into its draw list and hands the lists
// to the renderer (which draws them after the 3D scene, by sorting order).
// A renderer that collects nothing gets no lists, and none are built.
class UISystem {
 public:
  static UISystem* Current();

  void LateUpdate();

  // Canvases in the order they are drawn (lowest sorting order first).
  const std::vector<Canvas*>& rootCanvases() const { return roots_; }
  // The draw list built for a root canvas this frame; null when it has none.
  const DrawList2D* drawList(const Canvas* canvas) const;
  // Totals of the last frame, for tests and benchmarks.
  int lastCommandCount() const { return lastCommands_; }
  int lastVertexCount() const { return lastVertices_; }

  // The steps of LateUpdate, for benchmarks and tests that skip the renderer.
  void UpdateCanvases();
  void Layout();
  void Batch();

 private:
  void CollectRoots();
  void Submit();

  std::vector<Canvas*> roots_;
  std::vector<std::unique_ptr<DrawList2D>> lists_;
  UIBatcher batcher_;
  int lastCommands_ = 0;
  int lastVertices_ = 0;
};

}  // namespace engine
