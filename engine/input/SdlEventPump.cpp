/*
 * Drains SDL's event queue and turns each event it handles into queued finger or key input, or
 * into a quit, pause, focus or resize call. Positions are converted to bottom-left pixels before
 * they are queued. Each touch gets a key that lasts from its down to its up, while the mouse has
 * one fixed key and `mouseDown_` tells whether its finger is held. Finger and key state changes
 * only when the InputSystem applies its queue, so the order of the calls here is the order in
 * which input takes effect.
 */
#include "engine/input/SdlEventPump.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Keys of device contacts, far from the small ids tests inject.
constexpr int64_t kMouseKey = -(int64_t{1} << 40);
// Counting up from here keeps a touch key from being 0, the value TouchKey returns for an unknown
// contact.
constexpr int64_t kFirstTouchKey = int64_t{1} << 40;

struct KeyMapping {
  SDL_Keycode sdl;
  KeyCode key;
};
constexpr KeyMapping kNamedKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},     {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift},  {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LALT, KeyCode::LeftAlt},       {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},     {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
};

// Needs the KeyCode values after `first` to be consecutive and in SDL's order: SDLK_c gives n = 2,
// so A + 2.
KeyCode Offset(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }
}  // namespace

SdlEventPump::SdlEventPump(InputSystem& input) : input_(input), nextTouchKey_(kFirstTouchKey) {
  touches_.reserve(16);
}

void SdlEventPump::Poll() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlEventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Pause(false);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    default:
      break;
  }
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int w = e.data1, h = e.data2;
      // The drawable may be larger than the window on high-density displays.
      if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) SDL_GL_GetDrawableSize(window, &w, &h);
      // TouchToScreen and MouseToScreen read this size, so events handled after the resize are
      // already scaled to it.
      Screen::SetSize(w, h);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Focus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button's release may go to another window: let go of the finger now.
      if (mouseDown_) {
        // With the flag cleared, a release that still arrives is ignored and no second up is
        // queued.
        mouseDown_ = false;
        input_.QueueFingerUp(kMouseKey);
      }
      Focus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Pause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      Pause(false);
      break;
    default:
      break;
  }
}

void SdlEventPump::Pause(bool paused) {
  // An empty std::function throws when called, so an unwired callback is skipped.
  if (onPause) onPause(paused);
}

void SdlEventPump::Focus(bool focused) {
  if (onFocus) onFocus(focused);
}

void SdlEventPump::HandleTouch(const SDL_TouchFingerEvent& e) {
  // SDL can mirror the mouse as a touch device; the mouse is read on its own.
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  const Vector2 position = TouchToScreen(e.x, e.y);
  if (e.type == SDL_FINGERDOWN) {
    input_.QueueFingerDown(TouchKey(e.touchId, e.fingerId, true), position);
    return;
  }
  int64_t key = TouchKey(e.touchId, e.fingerId, false);
  // No down was recorded for this contact, so there is no finger to move or lift.
  if (key == 0) return;
  if (e.type == SDL_FINGERMOTION) {
    input_.QueueFingerMove(key, position);
  } else {
    // An up event carries no position, so the release point goes in as a move first.
    input_.QueueFingerMove(key, position);
    input_.QueueFingerUp(key);
    // SDL may reuse the finger id. The next touch then gets a new key, and so counts as a new
    // finger even in the frame of this release; under the old key it would wait a frame.
    ForgetTouch(key);
  }
}

void SdlEventPump::HandleMouseButton(const SDL_MouseButtonEvent& e) {
  // Mouse events SDL makes up from touches would count each touch twice.
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const Vector2 position = MouseToScreen(e.windowID, e.x, e.y);
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_) return;
    mouseDown_ = true;
    input_.QueueFingerDown(kMouseKey, position);
  } else if (mouseDown_) {
    mouseDown_ = false;
    input_.QueueFingerMove(kMouseKey, position);
    input_.QueueFingerUp(kMouseKey);
  }
}

void SdlEventPump::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  input_.QueueFingerMove(kMouseKey, MouseToScreen(e.windowID, e.x, e.y));
}

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  KeyCode key = ToKeyCode(e.keysym.sym, e.keysym.scancode);
  if (key != KeyCode::None) input_.QueueKey(key, e.type == SDL_KEYDOWN);
}

KeyCode SdlEventPump::ToKeyCode(SDL_Keycode key, SDL_Scancode scancode) {
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  for (const KeyMapping& m : kNamedKeys)
    if (m.sdl == key) return m.key;
  // Phones report their back button as a scancode without a key symbol.
  if (scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
  return KeyCode::None;
}

// Keys are handed out in sequence and not reused: the first touch gets 2^40, the next 2^40 + 1. A
// repeated down for a contact still listed returns its existing key, which the InputSystem treats
// as a move.
int64_t SdlEventPump::TouchKey(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  for (const Touch& t : touches_)
    if (t.touch == touch && t.finger == finger) return t.key;
  if (!create) return 0;
  touches_.push_back({touch, finger, nextTouchKey_});
  return nextTouchKey_++;
}

void SdlEventPump::ForgetTouch(int64_t key) {
  std::erase_if(touches_, [key](const Touch& t) { return t.key == key; });
}

// On a 1080 x 1920 screen, (0.5, 0.25) becomes (540, 1440).
Vector2 SdlEventPump::TouchToScreen(float x, float y) {
  // SDL gives touches in 0..1 of the window from its top-left corner.
  return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// Mouse positions are in window units, which may be coarser than pixels: with an 800 x 600 window
// and a 1600 x 1200 screen, (100, 50) becomes (200, 1100). An unknown window or a zero size leaves
// the scale at 1.
Vector2 SdlEventPump::MouseToScreen(uint32_t windowId, int x, int y) const {
  float sx = 1, sy = 1;
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0) {
    sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
    sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
  }
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

float SdlEventPump::DisplayDpi() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) return 0;
  return ddpi > 0 ? ddpi : 0;
}

}  // namespace engine
