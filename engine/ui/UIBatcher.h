#pragma once
#include <utility>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

class Canvas;

// Turns a canvas into one screen-space draw list: each graphic's cached
// geometry is projected to pixels, tinted by its colour and group alpha, and
// appended; consecutive draws that share texture, scissor and stencil state
// merge into one command (the shared atlas makes most of a screen one draw).
// A Mask's graphic raises the stencil over its shape, its children test it,
// and after them the same triangles lower it again without colour, so later
// siblings see the stencil as it was. On a camera canvas, 3D renderers inside
// masks get mesh commands at their place (RenderService draws them there).
class UIBatcher : private CanvasWalker::Visitor {
 public:
  void Build(Canvas& canvas, DrawList2D& out);

 private:
  struct StencilState {
    StencilMode mode = StencilMode::None;
    CompareFunction comp = CompareFunction::Equal;
    int ref = 0;
    bool colorWrite = true;
    bool operator==(const StencilState&) const = default;
  };

  void OnGraphic(Graphic& graphic, const CanvasWalker::State& state) override;
  void OnMaskGraphic(Graphic& graphic, const CanvasWalker::State& outer, const CanvasWalker::State& inner,
                     bool showGraphic) override;
  void OnMaskEnd(Graphic& graphic, const CanvasWalker::State& outer, const CanvasWalker::State& inner) override;
  bool wantsMaskedRenderers() const override { return meshesInMasks_; }
  void OnMaskedRenderer(Renderer& renderer, const CanvasWalker::State& state) override;

  void Append(Graphic& graphic, const CanvasWalker::State& state, const StencilState& stencil);
  DrawCommand2D& Command(const Texture2D* texture, const CanvasWalker::State& state, const StencilState& stencil);

  Canvas* canvas_ = nullptr;
  DrawList2D* out_ = nullptr;
  float pixelsPerUnit_ = 1;
  bool meshesInMasks_ = false;
  // The index range each open mask's shape took, for its restore.
  std::vector<std::pair<uint32_t, uint32_t>> openMasks_;
};

}  // namespace engine
