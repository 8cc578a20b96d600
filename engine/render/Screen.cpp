/*
 * Reads and writes the screen state held by the current context. Size and density stay above zero:
 * SetSize(0, -5) stores 1 by 1.
 */
#include "engine/render/Screen.h"

#include "engine/core/Context.h"

namespace engine {

Screen::State& Screen::state() { return Context::Current().Require<State>(); }

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
// Without an override the area is worked out per call, so it follows later size changes.
Rect Screen::safeArea() {
  const State& s = state();
  return s.hasSafeArea ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSize(int w, int h) {
  state().width = w > 0 ? w : 1;
  state().height = h > 0 ? h : 1;
}
void Screen::SetDpi(float dpi) { state().dpi = dpi > 0 ? dpi : 160; }
void Screen::SetSafeAreaOverride(const Rect& area) {
  state().hasSafeArea = true;
  state().safeArea = area;
}
void Screen::ClearSafeAreaOverride() { state().hasSafeArea = false; }

}  // namespace engine
