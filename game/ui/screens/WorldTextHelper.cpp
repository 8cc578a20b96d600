/*
 * Shows floating texts by animating a point in the world and projecting it to the screen each
 * frame. Awake fills the pool with inactive copies; ShowText and QuickShotText take the oldest
 * through Take and build its tween sequence. The tweens move the label's world point, never its
 * rect position, which LateUpdate alone sets. An active root marks a label as in use, and the end
 * of its sequence switches it off again.
 */
#include "game/ui/screens/WorldTextHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneRefs.h"

namespace game {
namespace {
using engine::tween::Ease;

// Animates label->world instead of the rect. Both lambdas hold the shared pointer, so the label
// lives as long as the tween. The rect is passed as the target so that the Kill on the root in
// Take also ends this move.
engine::tween::TweenOf<engine::Vector3> WorldMove(const std::shared_ptr<WorldTextHelper::Label>& label,
                                                  engine::RectTransform& rect, const engine::Vector3& end,
                                                  float duration) {
  return engine::tween::To<engine::Vector3>(
      &rect, [label] { return label->world; }, [label](const engine::Vector3& v) { label->world = v; }, end, duration);
}
}  // namespace

void WorldTextHelper::Awake() {
  // Registered before the prefab test, so the helper can be found even when its pool stays empty;
  // Take then returns null and no text is shown.
  SceneRefs::worldTextHelper() = this;
  if (!worldTextPrefab) return;
  for (int i = 0; i < poolSize; ++i) {
    engine::GameObject* copy = engine::Instantiate(*worldTextPrefab, transform());
    if (!copy) continue;
    copy->SetActive(false);
    auto label = std::make_shared<Label>();
    // Null when the copy has no RectTransform. Such a label stays in the pool, but Take refuses it
    // and LateUpdate passes over it.
    label->root = dynamic_cast<engine::RectTransform*>(copy->transform());
    label->text = copy->GetComponentInChildren<engine::Text>(true);
    pool.push_back(std::move(label));
  }
}

// Labels follow their world point, kept wholly on the screen (a box stopped by
// the edge still shows all of its reward); one behind the camera is put off it.
void WorldTextHelper::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  for (const auto& label : pool) {
    engine::RectTransform* root = label->root.get();
    if (!root || !root->gameObject()->activeSelf()) continue;
    // Without a camera the world point is used as a screen position directly.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(label->world) : label->world;
    // A point behind the camera can still project to x and y inside the screen, so the depth has
    // to decide.
    const bool inFront = !camera || screen.z > 0;
    root->SetPosition(inFront ? OnScreen(*label, screen) : engine::Vector3(-1e5f, -1e5f, 0));
  }
}

engine::Vector3 WorldTextHelper::OnScreen(const Label& label, const engine::Vector3& screen) {
  engine::Text* text = label.text.get();
  engine::Canvas* canvas = text ? text->canvas() : nullptr;
  if (!canvas) return {screen.x, screen.y, 0};
  // Half the text's size in pixels, and a margin for its shadow.
  const float scale = canvas->scaleFactor();
  // Example: a preferred width of 200 at scale 2 gives 200 * 0.5 * 2 + 24 = 224, so on a screen
  // 1080 wide x stays between 224 and 856. The height works the same way, with 0.6 of the font
  // size as its half.
  const float halfW = text->preferredWidth() * 0.5f * scale + 12 * scale;
  const float halfH = text->fontSize * 0.6f * scale + 12 * scale;
  const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // std::clamp is undefined when the low bound exceeds the high one, which happens when a text is
  // wider than the screen. At width 400 with a half width of 224 the bounds are 224 and 176, and
  // the label is centred at 200.
  auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
  return {clamp(screen.x, halfW, w - halfW), clamp(screen.y, halfH, h - halfH), 0};
}

std::shared_ptr<WorldTextHelper::Label> WorldTextHelper::Take(const std::string& text,
                                                              const engine::Vector3& position,
                                                              const engine::Color& color, float fontSize) {
  if (pool.empty()) return nullptr;
  // Moving the front label to the back keeps the pool ordered by last use. This happens before the
  // check below, so an unusable label does not block the front for later calls.
  std::shared_ptr<Label> label = pool.front();
  pool.erase(pool.begin());
  pool.push_back(label);
  engine::Text* t = label->text.get();
  if (!t || !label->root) return nullptr;
  t->text = text;
  label->world = position;
  t->color = color;
  // A world font size of 3 becomes 54 at the default scale of 18.
  t->fontSize = fontSize * fontScale;
  label->root->gameObject()->SetActive(true);
  // A reused label may still be showing its last text, and the old sequence would go on moving and
  // fading it. Scale and move run on the root and the fade on the text, so both are killed.
  engine::tween::Kill(label->root.get());
  engine::tween::Kill(t);
  return label;
}

// Starting from 1 also undoes the zero alpha that an earlier fade left on a reused label. The text
// is not tested here, as Take returns only labels that have one.
engine::tween::TweenSequence WorldTextHelper::Fade(const Label& label, float duration) {
  engine::tween::TweenSequence fade = engine::tween::NewSequence();
  fade.Append(engine::tween::Fade(*label.text, 0, duration).From(1).SetEase(Ease::InSine));
  return fade;
}

// The text pops up during the first quarter of the duration while it rises one world unit and
// fades over the whole of it. With a duration of 2 the scaling takes 0.5 seconds, the rise and
// fade 2.
void WorldTextHelper::ShowText(const std::string& text, const engine::Vector3& position, float delay, float duration,
                               const engine::Color& color, float fontSize) {
  std::shared_ptr<Label> label = Take(text, position, color, fontSize);
  if (!label) return;
  engine::RectTransform& rect = *label->root;
  engine::tween::TweenSequence sequence = engine::tween::NewSequence();
  sequence.AppendInterval(delay)
      .Append(engine::tween::Scale(rect, 1.0f, duration * 0.25f).From(engine::Vector3(0)).SetEase(Ease::OutElastic, 0.2f,
                                                                                                   0.0f))
      .Join(WorldMove(label, rect, position + engine::Vector3(0, 1, 0), duration).SetEase(Ease::InSine))
      .Join(Fade(*label, duration))
      .SetTarget(&rect);
  // Switching the root off at the end takes the label out of LateUpdate's work until Take
  // activates it again.
  GameUtils::DisableObjOnComplete(sequence, rect.gameObject());
}

// Unlike ShowText, it drifts by the caller's offset and stays fully opaque for the first half.
void WorldTextHelper::QuickShotText(const std::string& text, const engine::Vector3& position,
                                    const engine::Vector2& offset, float delay, float duration,
                                    const engine::Color& color, float fontSize) {
  std::shared_ptr<Label> label = Take(text, position, color, fontSize);
  if (!label) return;
  engine::RectTransform& rect = *label->root;
  const engine::Vector3 end = position + engine::Vector3(offset, 0);
  engine::tween::TweenSequence sequence = engine::tween::NewSequence();
  sequence.AppendInterval(delay)
      .Append(engine::tween::Scale(rect, 1.0f, duration * 0.25f).From(engine::Vector3(0)).SetEase(Ease::OutBack, 0.2f))
      .Join(WorldMove(label, rect, end, duration).SetEase(Ease::OutCirc))
      .Insert(delay + duration * 0.5f, Fade(*label, duration * 0.5f))
      .SetTarget(&rect);
  GameUtils::DisableObjOnComplete(sequence, rect.gameObject());
}

}  // namespace game
