/*
 * Slides the upgrades sheet in and out from below and rebuilds its rows on each opening, so they
 * show the current save. Show and Hide drive the same rect, and each kills its running tween
 * before starting another.
 */
#include "game/ui/screens/UIUpgrades.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/core/UpgradesData.h"
#include "game/ui/screens/UIUpgrade.h"

namespace game {

namespace {
using engine::tween::Ease;
constexpr float kShownY = 180;
constexpr float kSlide = 0.3f;
}  // namespace

void UIUpgrades::Awake() { Rect(); }

// Cached on first use, so Show and Hide don't depend on Awake having run.
engine::RectTransform* UIUpgrades::Rect() {
  if (!rect) rect = dynamic_cast<engine::RectTransform*>(transform());
  return rect.get();
}

void UIUpgrades::Show() {
  gameObject()->SetActive(true);
  engine::RectTransform* r = Rect();
  if (!r) return;
  engine::tween::Kill(r);
  // Starts the sheet one full height below zero: with a height of 600 it travels from -600 to 180.
  r->SetAnchoredPosition({0, -r->sizeDelta().y});
  engine::tween::AnchorPosY(*r, kShownY, kSlide).SetEase(Ease::InOutSine).SetUpdate(true);
  if (!list) return;
  TransformExtensions::DestroyChildren(list.get());
  UpgradesData* data = SceneRefs::upgradesData();
  if (!data || !uiUpgradePrefab) return;
  for (const UpgradesData::Upgrade& entry : data->upgrades) {
    if (entry.type == UpgradeType::Invalid) continue;
    if (auto* row = engine::InstantiateAs<UIUpgrade>(*uiUpgradePrefab, list.get())) row->SetUpgrade(entry);
  }
}

void UIUpgrades::Hide() {
  engine::RectTransform* r = Rect();
  if (!r) return;
  engine::tween::Kill(r);
  // The callback holds a Ref and tests it, because the object may be destroyed during the slide.
  engine::Ref<engine::GameObject> go = gameObject();
  engine::tween::AnchorPosY(*r, -r->sizeDelta().y, kSlide)
      .SetEase(Ease::InOutSine)
      .SetUpdate(true)
      .OnComplete([go] {
        if (go) go->SetActive(false);
      });
}

}  // namespace game
