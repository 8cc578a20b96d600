#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The SDL window with its OpenGL 3.3 core context (vsync on). With the
// offscreen video driver it still gives a real context with no display.
// Events are not read here: the input module pumps them.
class GlWindow {
 public:
  // Null (after logging why) when SDL or GL cannot start.
  static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height, bool visible);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void Swap();
  void DrawableSize(int& width, int& height) const;

 private:
  GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_;
  void* context_;
};

}  // namespace engine
