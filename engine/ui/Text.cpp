/*
 * Feeds a label's fields to TextLayout and turns the result into quads. InputsChanged compares a
 * snapshot of the fields with the last one it stored. OnPopulateMesh picks a size, builds layout_
 * and appends the shadow before the glyphs. The preferred sizes go through a separate measure_
 * layout, so asking for them leaves the drawn lines and glyphs untouched.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { raycastTarget = false; }

Text::Inputs Text::Current() const {
  return {text, font, fontSize, bold, alignment, horizontalOverflow, verticalOverflow, lineSpacing,
          supportRichText, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, shadowColor, shadowOffset};
}

bool Text::InputsChanged() {
  if (built_ == Current()) return false;
  built_ = Current();
  return true;
}

TextSettings Text::Settings(float size, float pixelsPerUnit) const {
  TextSettings s;
  s.font = font;
  s.fontSize = size;
  s.bold = bold;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

float Text::BestFitSize(const Rect& rect, float ppu) {
  // Whole sizes, largest first: a binary search over what fits.
  int lo = static_cast<int>(std::floor(std::max(resizeTextMinSize, 1.0f)));
  int hi = static_cast<int>(std::floor(std::max(resizeTextMaxSize, static_cast<float>(lo))));
  TextSettings s = Settings(0, ppu);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  auto fits = [&](int size) {
    s.fontSize = static_cast<float>(size);
    layout_.Build(text, s, rect);
    Vector2 sz = layout_.size();
    // A word cut in two does not fit: a smaller size that keeps it whole does.
    return sz.y <= rect.height + 0.01f && sz.x <= rect.width + 0.01f && !layout_.cutAWord();
  };
  // With limits 10 and 40 the first probe is 25; if it fits, 26 to 40 remain and 33 comes next.
  // When no size fits, the minimum is returned anyway.
  int best = lo;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return static_cast<float>(best);
}

void Text::OnPopulateMesh(UIGeometry& geometry, float pixelsPerUnit) {
  RectTransform* rt = rectTransform();
  Rect rect = rt ? rt->rect() : Rect{};
  drawnSize_ = resizeTextForBestFit ? BestFitSize(rect, pixelsPerUnit) : fontSize;
  // Needed after best fit too: layout_ still holds the last size probed, which may be one that
  // failed.
  layout_.Build(text, Settings(drawnSize_, pixelsPerUnit), rect);
  if (shadowColor.a > 0) layout_.AppendShadow(geometry, shadowOffset, shadowColor);
  layout_.AppendGeometry(geometry);
}

float Text::preferredWidth() const {
  if (!hasMeasure_ || !(measured_ == Current())) {
    TextSettings s = Settings(fontSize, 1);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    measure_.Build(text, s, Rect{0, 0, 0, 0});
    unwrapped_ = measure_.size();
    measured_ = Current();
    hasMeasure_ = true;
    // New inputs make the cached wrapped height stale even if the width stays the same.
    measuredWidthFor_ = -1;
  }
  return unwrapped_.x;
}

float Text::preferredHeight() const {
  // Called for its side effect: it refreshes unwrapped_, which the test below reads.
  preferredWidth();
  RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0;
  if (horizontalOverflow == HorizontalWrapMode::Overflow || width >= unwrapped_.x) return unwrapped_.y;
  if (measuredWidthFor_ != width) {
    measure_.Build(text, Settings(fontSize, 1), Rect{0, 0, width, 0});
    wrappedHeight_ = measure_.size().y;
    measuredWidthFor_ = width;
  }
  return wrappedHeight_;
}

}  // namespace engine
