/*
 * Adds ready-tuned animation components to UI rectangles: entrances, idle motion, a delayed fade
 * and decorative rays and stars. The functions set the component's fields and return it for
 * further tuning, except Sparkles, which returns nothing; a null rectangle is ignored. Several
 * read the rectangle's anchored position when called, so lay the element out first.
 */
#include "game/content/ui/ScreenMotion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/audio/Spinner.h"
#include "game/audio/Twinkle.h"
#include "game/content/UiStyle.h"
#include "game/ui/framework/UIBlinker.h"
#include "game/ui/framework/UIFadeAnim.h"
#include "game/ui/framework/UIMoveAnim.h"
#include "game/ui/framework/UIMoveBlik.h"
#include "game/ui/framework/UINoThanksFade.h"
#include "game/ui/framework/UIScaleAnim.h"
#include "game/ui/framework/UIScaleVectorAnim.h"
#include "game/ui/framework/UISiblingDelay.h"
#include "game/ui/framework/UIUpDownAnim.h"
#include "game/ui/framework/YoYoButton.h"

namespace game::screen_motion {

using engine::RectTransform;
using engine::Vector2;
using Ease = engine::tween::Ease;

namespace {
// Grows from a uniform `from` to full size in 0.35 seconds; OutBack overshoots a little before it
// settles. Z stays at 1 throughout.
UIScaleVectorAnim* Grow(engine::GameObject& go, float delay, float from) {
  auto* grow = go.AddComponent<UIScaleVectorAnim>();
  grow->startScale = {from, from, 1};
  grow->endScale = {1, 1, 1};
  grow->time = 0.35f;
  grow->delay = delay;
  grow->easing = Ease::OutBack;
  return grow;
}

UIMoveAnim* MoveFromOffset(RectTransform* rect, float delay, Vector2 offset, float time) {
  // Both ends fixed now: a screen closed mid-entrance comes back to the same place.
  auto* move = rect->gameObject()->AddComponent<UIMoveAnim>();
  // The present position is taken as the destination. For a rectangle at (0, -200) and an offset
  // of (0, 300), the move starts at (0, 100) and ends at (0, -200).
  move->moveTo = rect->anchoredPosition();
  move->moveFrom = rect->anchoredPosition() + offset;
  move->time = time;
  move->delay = delay;
  move->easing = Ease::OutBack;
  return move;
}
}  // namespace

UIScaleVectorAnim* PopIn(RectTransform* card, float delay, float from) {
  if (!card) return nullptr;
  // The shadow is a sibling drawn before the card; it grows with it.
  if (engine::Transform* parent = card->parent())
    if (engine::Transform* shadow = parent->Find(card->gameObject()->name + "Shadow"))
      Grow(*shadow->gameObject(), delay, from);
  // The shadow is found by name: a card called "Panel" needs a sibling called "PanelShadow". Only
  // the card's animation is returned, so later changes to it do not reach the shadow's.
  return Grow(*card->gameObject(), delay, from);
}

UIMoveAnim* DropIn(RectTransform* rect, float delay, float lift) {
  return rect ? MoveFromOffset(rect, delay, {0, lift}, 0.4f) : nullptr;
}

// The sign picks the side: a negative offset enters from the left, a positive one from the right.
UIMoveAnim* SlideIn(RectTransform* rect, float delay, float offset) {
  return rect ? MoveFromOffset(rect, delay, {offset, 0}, 0.35f) : nullptr;
}

UIScaleAnim* ScaleIn(RectTransform* rect, float delay, float time) {
  if (!rect) return nullptr;
  auto* scale = rect->gameObject()->AddComponent<UIScaleAnim>();
  scale->delay = delay;
  scale->time = time;
  scale->easing = Ease::OutBack;
  return scale;
}

UIScaleAnim* StaggeredIn(RectTransform* row, float delay, float step) {
  UIScaleAnim* scale = ScaleIn(row, delay, 0.25f);
  // Added to the same object as the scale animation, and only when ScaleIn had a rectangle to work
  // on.
  if (scale) row->gameObject()->AddComponent<UISiblingDelay>()->delayPerSibling = step;
  return scale;
}

UIUpDownAnim* Bob(RectTransform* rect, float height, float time) {
  if (!rect) return nullptr;
  auto* bob = rect->gameObject()->AddComponent<UIUpDownAnim>();
  // Both ends below are full anchored positions, not distances from the current one.
  bob->relative = false;
  bob->moveFrom = rect->anchoredPosition();
  bob->moveTo = rect->anchoredPosition() + Vector2(0, height);
  bob->time = time;
  return bob;
}

UIScaleVectorAnim* GrowThenPulse(RectTransform* rect, float delay) {
  if (!rect) return nullptr;
  rect->gameObject()->AddComponent<YoYoButton>();
  // Starts from nothing, unlike PopIn's chosen size. The YoYoButton is already on the object when
  // the grow animation is added.
  UIScaleVectorAnim* grow = Grow(*rect->gameObject(), delay, 0);
  grow->checkYoyo = true;
  return grow;
}

UINoThanksFade* LateNoThanks(RectTransform* rect, float delay) {
  if (!rect) return nullptr;
  engine::GameObject* go = rect->gameObject();
  // An existing group is reused, and the group is in place before the fade component is added.
  if (!go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
  auto* fade = go->AddComponent<UINoThanksFade>();
  fade->delay = delay;
  fade->time = 0.4f;
  fade->activateRaycastTime = 1;
  return fade;
}

UIBlinker* Nudge(RectTransform* rect, Vector2 step, const engine::Color& flash) {
  if (!rect) return nullptr;
  const Vector2 at = rect->anchoredPosition();
  auto* blik = rect->gameObject()->AddComponent<UIMoveBlik>();
  // The resting place is the middle of three stops: at (0, 100) with a step of (0, 10) they are
  // 90, 100 and 110 in height.
  blik->moveFrom = at - step;
  blik->moveTo = at;
  blik->moveTo2 = at + step;
  blik->time = 0.3f;
  blik->time2 = 0.3f;
  blik->delayBetween = 0.5f;
  blik->easing = Ease::Linear;  // the two steps carry their own back easing
  auto* blinker = rect->gameObject()->AddComponent<UIBlinker>();
  // Takes the image's colour at this moment as the one to blink from, so add and tint the image
  // before calling. Without an image `initial` keeps its default.
  if (auto* image = rect->gameObject()->GetComponent<engine::Image>()) blinker->initial = image->color;
  blinker->to = flash;
  blinker->time = 0.4f;
  // The listener holds a Ref and tests it, so a move that starts after the blinker is gone does
  // nothing.
  engine::Ref<UIBlinker> ref = blinker;
  blik->OnStart.AddListener([ref] {
    if (ref) ref->Blink();
  });
  return blinker;
}

Spinner* Turn(RectTransform* rect, float degreesPerSecond) {
  if (!rect) return nullptr;
  auto* spin = rect->gameObject()->AddComponent<Spinner>();
  spin->rotateSpeed = degreesPerSecond;
  spin->time = 1;
  return spin;
}

Spinner* Sunburst(RectTransform* parent, float size, const engine::Color& color, int count) {
  if (!parent) return nullptr;
  RectTransform* rays = UiStyle::Node("Sunburst", parent, {0.5f, 0.5f}, {0, 0}, {size, size});
  for (int i = 0; i < count; ++i) {
    RectTransform* ray = UiStyle::Node("Ray", rays, {0.5f, 0.5f}, {0, 0}, {size, size * 0.09f});
    // A ray is a bar through the centre and shows on both sides, so half a turn is enough: 6 rays
    // stand 30 degrees apart and look like 12.
    ray->SetLocalEulerAngles({0, 0, 180.0f * static_cast<float>(i) / static_cast<float>(count)});
    UiStyle::Picture(ray, UiStyle::kPill, color);
  }
  // Decoration must not swallow touches meant for what lies under it.
  rays->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* fade = rays->gameObject()->AddComponent<UIFadeAnim>();
  fade->time = 0.6f;
  fade->delay = 0.2f;
  return Turn(rays, 12);
}

void Sparkles(RectTransform* parent, float radius, float size, int count) {
  if (!parent) return;
  // Twinkle tints its image white, so the star carries its gold in its pixels.
  const char* kSparkle = "sparkle_gold";
  if (!engine::Sprites::Find(kSparkle))
    engine::Sprites::Icon(kSparkle, "star", 96, UiStyle::Gold(), UiStyle::Paper(), 4);
  for (int i = 0; i < count; ++i) {
    // Spaces the stars evenly on the circle, starting about 40 degrees up from the right: four
    // stars land near 40, 130, 220 and 310 degrees.
    const float angle = 0.7f + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    // Large and small stars alternate, 60 and 39 for a size of 60. With an odd count the last and
    // the first are both large and stand side by side.
    const float scale = i % 2 == 0 ? 1.0f : 0.65f;
    RectTransform* star = UiStyle::Node("Sparkle", parent, {0.5f, 0.5f},
                                        {radius * std::cos(angle), radius * std::sin(angle)},
                                        {size * scale, size * scale});
    UiStyle::Picture(star, kSparkle, engine::Color::White());
    star->gameObject()->AddComponent<Twinkle>();
  }
}

}  // namespace game::screen_motion
