#pragma once
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class Transform;
class UIComponentIndex;

// Walks a canvas's active objects in drawing order (parents before children,
// children in sibling order), carrying what enclosing components impose:
// group alpha and flags, the scissor of rectangle masks and the stencil depth
// of shape masks (each Mask one deeper, the shape of its graphic; a hidden
// graphic masks without being seen). Nested canvases that sort on their own
// are skipped (they are walked as roots of their own).
class CanvasWalker {
 public:
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    int stencilDepth = 0;
    bool scissor = false;
    Rect scissorRect;  // screen pixels
  };

  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void OnGraphic(Graphic& graphic, const State& state) = 0;
    // The graphic of a Mask, which raises the stencil from `outer.stencilDepth`
    // to `inner.stencilDepth` over its shape (seen or not: `showGraphic`) ...
    virtual void OnMaskGraphic(Graphic& graphic, const State& outer, const State& inner, bool showGraphic) = 0;
    // ... and, once its children are done, lowers it again.
    virtual void OnMaskEnd(Graphic& /*graphic*/, const State& /*outer*/, const State& /*inner*/) {}
    // 3D renderers inside stencil masks (on objects without UI components), for
    // visitors that ask for them.
    virtual bool wantsMaskedRenderers() const { return false; }
    virtual void OnMaskedRenderer(Renderer& /*renderer*/, const State& /*state*/) {}
  };

  static void Walk(Canvas& canvas, Visitor& visitor);
  // The screen rectangle covered by a rect transform's corners on `canvas`.
  static Rect ScreenRect(Canvas& canvas, Transform& rect);

 private:
  static void Visit(Canvas& canvas, const UIComponentIndex& index, Transform& t, State state, Visitor& visitor,
                    bool root);
};

}  // namespace engine
