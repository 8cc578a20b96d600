#pragma once
#include "engine/render/DrawList2D.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

class Canvas;

// Turns a canvas into one screen-space draw list: each graphic's cached
// geometry is projected to pixels, tinted by its colour and group alpha, and
// appended; consecutive draws that share texture, scissor and stencil state
// merge into one command (the shared atlas makes most of a screen one draw).
class UIBatcher : private CanvasWalker::Visitor {
 public:
  void Build(Canvas& canvas, DrawList2D& out);

 private:
  void OnGraphic(Graphic& graphic, const CanvasWalker::State& state) override;
  void OnMaskGraphic(Graphic& graphic, const CanvasWalker::State& outer, const CanvasWalker::State& inner) override;
  void Append(Graphic& graphic, const CanvasWalker::State& state, StencilMode mode, int stencilRef);
  DrawCommand2D& Command(const Texture2D* texture, const CanvasWalker::State& state, StencilMode mode, int ref);

  Canvas* canvas_ = nullptr;
  DrawList2D* out_ = nullptr;
  float pixelsPerUnit_ = 1;
};

}  // namespace engine
