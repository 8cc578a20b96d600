/*
 * Builds tweens for UI components by pairing each component with a way to read and write one of
 * its values. Rectangle tweens go through `To` with a getter and a setter, because position and
 * size are reached through methods; alpha, colour and fill are plain fields, so `FieldTo` gets
 * their address. The component is passed first as the tween's target and is only borrowed.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {
// One axis of the anchored position, leaving the other to whatever moves it meanwhile.
TweenOf<float> AnchorAxis(RectTransform& rect, int axis, float end, float duration) {
  RectTransform* r = &rect;
  return To<float>(
      r, [r, axis] { return r->anchoredPosition()[axis]; },
      [r, axis](const float& v) {
        // Read afresh on each write: when X and Y tweens share a rectangle, X writing 5 must keep
        // the 9 that Y has just set, giving (5, 9).
        Vector2 p = r->anchoredPosition();
        p[axis] = v;
        r->SetAnchoredPosition(p);
      },
      end, duration);
}
}  // namespace

TweenOf<Vector2> AnchorPos(RectTransform& rect, const Vector2& end, float duration) {
  RectTransform* r = &rect;
  return To<Vector2>(
      r, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, end, duration);
}
TweenOf<float> AnchorPosX(RectTransform& rect, float end, float duration) { return AnchorAxis(rect, 0, end, duration); }
TweenOf<float> AnchorPosY(RectTransform& rect, float end, float duration) { return AnchorAxis(rect, 1, end, duration); }

TweenOf<Vector2> SizeDelta(RectTransform& rect, const Vector2& end, float duration) {
  RectTransform* r = &rect;
  return To<Vector2>(
      r, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, end, duration);
}

TweenOf<float> Fade(CanvasGroup& group, float alpha, float duration) {
  return FieldTo(&group, &group.alpha, alpha, duration);
}
TweenOf<float> Fade(Graphic& graphic, float alpha, float duration) {
  return FieldTo(&graphic, &graphic.color.a, alpha, duration);
}
// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
TweenOf<Color> ColorTo(Graphic& graphic, const Color& end, float duration) {
  return FieldTo(&graphic, &graphic.color, end, duration);
}
TweenOf<float> FillAmount(Image& image, float end, float duration) {
  return FieldTo(&image, &image.fillAmount, end, duration);
}

}  // namespace engine::tween
