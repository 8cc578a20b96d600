#pragma once
// Shortcuts for a renderer's own material (slot 0; the renderer makes its copy on
// first use). Each tween is bound to the renderer.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Renderer;
}

namespace engine::tween {

// _Color
TweenOf<Color> ColorTo(Renderer& renderer, const Color& end, float duration);
// The alpha of _Color.
TweenOf<float> Fade(Renderer& renderer, float alpha, float duration);
TweenOf<float> FloatTo(Renderer& renderer, std::string_view property, float end, float duration);

}  // namespace engine::tween
