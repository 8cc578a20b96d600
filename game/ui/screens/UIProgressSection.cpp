/*
 * Writes a distance label and keeps it readable while its piece of the bar grows. Awake records
 * the label's laid-out position and makes it transparent; SetText then refreshes the string,
 * shifts the label and fades it in once there is room.
 */
#include "game/ui/screens/UIProgressSection.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publishing/Kelvora.h"

namespace game {

void UIProgressSection::Awake() {
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (distanceText) {
    distanceText->color.a = 0;
    // Shifts are computed from this position, not from the current one, so repeated calls don't
    // add up.
    labelStart_ = distanceText->rectTransform()->anchoredPosition();
  }
}

void UIProgressSection::KeepLabelInside() {
  engine::Text* text = distanceText.get();
  engine::RectTransform* label = text ? text->rectTransform() : nullptr;
  if (!label || !rectTransform) return;
  // The label is right-aligned in the piece, `margin` in from its right end.
  const float margin = -labelStart_.x * 2;
  // With a start x of -5 the margin is 10; a 60 wide text in a 50 wide piece overhangs by 20 and
  // moves to x 15. At width 80 the overhang is -10, so the label stays at -5.
  const float overhang = text->preferredWidth() + margin - rectTransform->sizeDelta().x;
  label->SetAnchoredPosition({labelStart_.x + std::max(0.0f, overhang), labelStart_.y});
}

void UIProgressSection::SetText(float distance) {
  engine::Text* text = distanceText.get();
  if (!text) return;
  const std::string& unit = Kelvora::remoteConfig().metric_unit;
  // The text itself is compared too, so a label changed from elsewhere is written again.
  if (distance != shownDistance_ || unit != shownUnit_ || text->text != shownText_) {
    text->text = engine::Format("{0:F0}", distance) + unit;
    shownDistance_ = distance;
    shownUnit_ = unit;
    shownText_ = text->text;
  }
  KeepLabelInside();
  // Zero alpha means not shown yet; once the fade has raised it, later calls don't start another.
  if (text->color.a != 0) return;
  // The first piece shows its label at any width.
  const bool first = transform()->GetSiblingIndex() == 0;
  const bool wide = rectTransform && rectTransform->sizeDelta().x > kLabelMinWidth;
  // A label that stays hidden needs no fade: its alpha is already there.
  if (first || wide) engine::tween::Fade(*text, 1.0f, 0.25f);
}

void UIProgressSection::SetColor(const engine::Color& color) {
  if (fill) fill->color = color;
}

}  // namespace game
