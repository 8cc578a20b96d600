#pragma once
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;
class UIComponentIndex;

// Walks a canvas's active objects in drawing order (parents before children,
// children in sibling order), carrying what enclosing components impose:
// group alpha and flags, the scissor of rectangle masks and the stencil depth
// of shape masks. Nested canvases that sort on their own are skipped (they
// are walked as roots of their own).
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
    // The graphic of a Mask, drawn into the stencil at `inner.stencilDepth`.
    virtual void OnMaskGraphic(Graphic& graphic, const State& outer, const State& inner) {
      (void)outer;
      OnGraphic(graphic, inner);
    }
  };

  static void Walk(Canvas& canvas, Visitor& visitor);
  // The screen rectangle covered by a rect transform's corners on `canvas`.
  static Rect ScreenRect(Canvas& canvas, Transform& rect);

 private:
  static void Visit(Canvas& canvas, const UIComponentIndex& index, Transform& t, State state, Visitor& visitor,
                    bool root);
};

}  // namespace engine
