/*
 * Opens an SDL window with an OpenGL context and owns both until destruction. Open does the steps
 * in the order SDL needs and undoes the finished ones when a later one fails, so a caller gets
 * either a working window or null. The context is current on the calling thread when Open returns.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/DriverShaderCache.h"

namespace engine {

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height, bool visible) {
  DriverShaderCache::Prepare();  // before SDL loads the driver
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("video unavailable: ") + SDL_GetError());
    return nullptr;
  }
  // These attributes are read when the window and context are created, so they must be set first.
  // The stencil bits serve the mask drawing.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!visible) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The swap interval applies to the current context, so this has to come before it.
  SDL_GL_MakeCurrent(window, context);
  // Adaptive vsync where offered, else plain vsync.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

// GL objects must be deleted before this runs, as their context goes first, then the window it
// draws to.
GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

// Gives pixels, which can exceed the window size on high-density displays: 1280 x 720 at scale 2
// is 2560 x 1440.
void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace engine
