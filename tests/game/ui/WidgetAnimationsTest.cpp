#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "game/ui/framework/UIAnimator.h"
#include "game/ui/framework/UIFadeAnim.h"
#include "game/ui/framework/UINoThanksFade.h"
#include "game/ui/framework/UIScaleAnim.h"
#include "game/ui/framework/UISiblingDelay.h"

using namespace game;
using ui_test::UiScene;

namespace {

engine::GameObject* Widget(UiScene& s, const char* name, engine::Transform* parent = nullptr) {
  auto* go = s.Centered(name, {0, 0}, {100, 100}, parent)->gameObject();
  go->SetActive(false);
  return go;
}

TEST(WidgetAnimations, PlayOnRealTimeWhileTheGameIsPaused) {
  UiScene s;
  auto* go = Widget(s, "Title");
  auto* anim = go->AddComponent<UIScaleAnim>();
  engine::Time::SetTimeScale(0);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f) << "instantSet shows the start at once";
  s.Frame(20);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(anim->tween.IsActive()) << "auto-killed once done";
  engine::Time::SetTimeScale(1);
}

TEST(WidgetAnimations, KillOnDisableStopsTheEarlierTweenWhereItStands) {
  UiScene s;
  auto* go = Widget(s, "Badge");
  auto* anim = go->AddComponent<UIScaleAnim>();
  anim->time = 1;
  go->SetActive(true);
  s.Frame(15);
  go->SetActive(false);
  const float stopped = go->transform()->localScale().x;
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 1.0f);
  EXPECT_FALSE(anim->tween.IsActive());
  s.Frame(5);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, stopped);
}

TEST(WidgetAnimations, WithoutKillOnDisableAReEnableStartsASecondTween) {
  UiScene s;
  auto* go = Widget(s, "Badge");
  auto* anim = go->AddComponent<UIScaleAnim>();
  anim->time = 1;
  anim->killOnDisable = false;
  go->SetActive(true);
  s.Frame(10);
  engine::tween::Tween first = anim->tween;
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(first.IsActive());
  EXPECT_NE(first.id(), anim->tween.id());
}

TEST(WidgetAnimations, SiblingDelayCountsOnlyActiveSiblingsWhenAsked) {
  UiScene s;
  auto* row = s.Centered("Row", {0, 0}, {300, 100});
  UISiblingDelay* delays[3];
  for (int i = 0; i < 3; ++i) {
    auto* go = s.Centered("Item", {0, 0}, {50, 50}, row);
    delays[i] = go->gameObject()->AddComponent<UISiblingDelay>();
  }
  EXPECT_FLOAT_EQ(delays[0]->GetDelay(), 0.0f);
  EXPECT_FLOAT_EQ(delays[2]->GetDelay(), 0.2f);
  delays[1]->gameObject()->SetActive(false);
  delays[2]->onlyActiveSiblings = true;
  EXPECT_FLOAT_EQ(delays[2]->GetDelay(), 0.1f);
}

TEST(WidgetAnimations, StaggeredElementsStartOneAfterAnother) {
  UiScene s;
  auto* row = s.Centered("Row", {0, 0}, {300, 100});
  row->gameObject()->SetActive(false);
  UIScaleAnim* items[3];
  for (int i = 0; i < 3; ++i) {
    auto* go = s.Centered("Item", {0, 0}, {50, 50}, row)->gameObject();
    items[i] = go->AddComponent<UIScaleAnim>();
    items[i]->time = 0.1f;
    go->AddComponent<UISiblingDelay>()->delayPerSibling = 0.25f;
  }
  row->gameObject()->SetActive(true);
  s.Frame(12);  // 0.2 s: the first is done, the others have not begun
  EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(items[1]->transform()->localScale().x, 0.0f);
  s.Frame(12);  // 0.4 s
  EXPECT_FLOAT_EQ(items[1]->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(items[2]->transform()->localScale().x, 0.0f);
}

TEST(WidgetAnimations, FadeBackToTheAlphaStoredAtTheFirstBuild) {
  UiScene s;
  auto* go = Widget(s, "Panel");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.6f;
  auto* fade = go->AddComponent<UIFadeAnim>();
  fade->useCurrentlySetAsFinal = true;
  go->SetActive(true);
  s.Frame(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.6f);
  go->SetActive(false);
  group->alpha = 0.2f;
  go->SetActive(true);
  s.Frame(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.6f);
}

TEST(WidgetAnimations, NoThanksStaysUnclickableLongerThanItsFade) {
  UiScene s;
  auto* go = Widget(s, "NoThanks");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  go->AddComponent<UINoThanksFade>();  // fade 0.25 s, clickable after 1 s
  go->SetActive(true);
  EXPECT_FALSE(group->interactable);
  s.Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FALSE(group->interactable);
  s.Frame(35);
  EXPECT_TRUE(group->interactable);
}

TEST(WidgetAnimations, AnimatorComposesElementsThatDoNotPlayThemselves) {
  UiScene s;
  auto* root = Widget(s, "Screen");
  auto* animator = root->AddComponent<UIAnimator>();
  int completed = 0;
  animator->onComplete = [&] { ++completed; };
  auto* child = s.Centered("Button", {0, 0}, {50, 50}, root->transform())->gameObject();
  auto* anim = child->AddComponent<UIScaleAnim>();
  anim->autoplay = false;
  anim->delay = 0.2f;
  root->SetActive(true);
  s.Frame(6);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 0.0f);
  s.Frame(30);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.0f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
