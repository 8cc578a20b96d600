#pragma once

namespace engine {

// GLSL 330 sources of the built-in shaders. One mesh program compiled with
// defines per shader kind; the sky and the UI have their own.
struct GlShaderSources {
  static const char* MeshVertex();
  static const char* MeshFragment();
  static const char* SkyVertex();
  static const char* SkyFragment();
  static const char* UiVertex();
  static const char* UiFragment();
};

}  // namespace engine
