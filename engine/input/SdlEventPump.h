#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

// Reads SDL's event queue once per frame, when the renderer has opened SDL's
// video: touches and the mouse's left button become fingers, keys become key
// state, and window events reach the application.
class SdlEventPump {
 public:
  explicit SdlEventPump(InputSystem& input);

  // Application-level window events; the installer wires them to the runtime.
  std::function<void(bool paused)> onPause;
  std::function<void(bool focused)> onFocus;

  // Polls every pending event; nothing happens until SDL video is initialised.
  void Poll();
  void Handle(const SDL_Event& event);

  // The display's density, or 0 when SDL does not know it.
  static float DisplayDpi();
  static KeyCode ToKeyCode(SDL_Keycode key, SDL_Scancode scancode);

 private:
  void HandleWindow(const SDL_WindowEvent& e);
  void Pause(bool paused);
  void Focus(bool focused);
  void HandleTouch(const SDL_TouchFingerEvent& e);
  void HandleMouseButton(const SDL_MouseButtonEvent& e);
  void HandleMouseMotion(const SDL_MouseMotionEvent& e);
  void HandleKey(const SDL_KeyboardEvent& e);
  int64_t TouchKey(SDL_TouchID touch, SDL_FingerID finger, bool create);
  void ForgetTouch(int64_t key);
  Vector2 MouseToScreen(uint32_t windowId, int x, int y) const;
  static Vector2 TouchToScreen(float x, float y);

  InputSystem& input_;
  struct Touch {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int64_t key;
  };
  std::vector<Touch> touches_;
  int64_t nextTouchKey_;
  bool mouseDown_ = false;
};

}  // namespace engine
