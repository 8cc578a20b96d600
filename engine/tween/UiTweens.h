#pragma once
// Shortcuts for the UI: rectangles, group alpha, graphics' colour and images' fill.
// Each tween is bound to the component it animates.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

TweenOf<Vector2> AnchorPos(RectTransform& rect, const Vector2& end, float duration);
TweenOf<float> AnchorPosX(RectTransform& rect, float end, float duration);
TweenOf<float> AnchorPosY(RectTransform& rect, float end, float duration);
TweenOf<Vector2> SizeDelta(RectTransform& rect, const Vector2& end, float duration);
TweenOf<float> Fade(CanvasGroup& group, float alpha, float duration);
// The alpha of the graphic's colour.
TweenOf<float> Fade(Graphic& graphic, float alpha, float duration);
TweenOf<Color> ColorTo(Graphic& graphic, const Color& end, float duration);
TweenOf<float> FillAmount(Image& image, float end, float duration);

}  // namespace engine::tween
