/*
 * Answers the game's questions about the running application, mostly from a State that must
 * already be present in the current Context. The target frame rate lives in the context's time
 * settings instead, and Quit only raises a flag that quitRequested reports.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Context.h"
#include "engine/platform/SystemInfo.h"

namespace engine {

Application::State& Application::state() { return Context::Current().Require<State>(); }

std::string Application::persistentDataPath() { return state().dataPath; }
int Application::targetFrameRate() { return Context::Current().time().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Context::Current().time().targetFrameRate = fps; }
void Application::Quit() { state().quitRequested = true; }
bool Application::quitRequested() { return state().quitRequested; }
bool Application::isPaused() { return state().paused; }
bool Application::isFocused() { return state().focused; }
std::string Application::version() { return state().version; }
void Application::SetVersion(std::string version) { state().version = std::move(version); }
std::string Application::platform() { return "Linux"; }

void Application::SetClipboardText(const std::string& text) {
  // Kept even when a window is open, because clipboardText falls back on it when the system
  // clipboard has no text.
  state().clipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Application::clipboardText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    // SDL allocates this text, so it is copied and then given back with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return state().clipboard;
}
SystemLanguage Application::systemLanguage() { return SystemInfo::systemLanguage(); }

}  // namespace engine
