/*
 * Checks the widget animation components by stepping frames and reading scale, position, alpha or
 * colour at chosen moments. Turning a widget on is what starts an element that plays by itself, so
 * tests set its fields while it is still off. A frame is 1/60 s, which lets the expected values be
 * worked out from time, delay and easing. Some tests set the time scale to 0 to show that the
 * animations run on real time; they put it back to 1 because the setting outlives the scene. The
 * last test loads a scene through the harness and follows a fader across a restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIAnimator.h"
#include "game/ui/framework/UIBlinker.h"
#include "game/ui/framework/UIFadeAnim.h"
#include "game/ui/framework/UIFader.h"
#include "game/ui/framework/UIMoveAnim.h"
#include "game/ui/framework/UIMoveBlik.h"
#include "game/ui/framework/UINoThanksFade.h"
#include "game/ui/framework/UIScaleAnim.h"
#include "game/ui/framework/UIScaleVectorAnim.h"
#include "game/ui/framework/UISiblingDelay.h"
#include "game/ui/framework/UIUpDownAnim.h"
#include "game/ui/framework/YoYoButton.h"

using namespace game;
using ui_test::UiScene;

namespace {

// Hands the object back inactive, so the caller can add a component and set its fields before
// SetActive(true) starts it.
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
  // A third of a second, enough for the default scale animation to finish.
  s.Frame(20);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(anim->tween.IsActive()) << "auto-killed once done";
  engine::Time::SetTimeScale(1);
}

TEST(WidgetAnimations, KillOnDisableStopsTheEarlierTweenWhereItStands) {
  UiScene s;
  auto* go = Widget(s, "Badge");
  auto* anim = go->AddComponent<UIScaleAnim>();
  // At one second, the 15 frames below cover only a quarter of the animation, so the scale is
  // caught strictly between 0 and 1.
  anim->time = 1;
  go->SetActive(true);
  s.Frame(15);
  go->SetActive(false);
  const float stopped = go->transform()->localScale().x;
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 1.0f);
  EXPECT_FALSE(anim->tween.IsActive());
  // Further frames must not move the scale, which shows that the tween was really stopped and not
  // just forgotten by the component.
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
  // Copied before the object is enabled again, because the second play puts a new tween in
  // anim->tween. The copy still reaches the first one, which is expected to be running.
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
  // The default is 0.1 s for each sibling ahead: two of them give 0.2.
  EXPECT_FLOAT_EQ(delays[2]->GetDelay(), 0.2f);
  // With the middle item off, only one active sibling is left ahead of the third, so its delay
  // falls to 0.1.
  delays[1]->gameObject()->SetActive(false);
  delays[2]->onlyActiveSiblings = true;
  EXPECT_FLOAT_EQ(delays[2]->GetDelay(), 0.1f);
}

TEST(WidgetAnimations, StaggeredElementsStartOneAfterAnother) {
  UiScene s;
  auto* row = s.Centered("Row", {0, 0}, {300, 100});
  // The row is off while its items are built, so turning it on starts all three in the same frame
  // and only their delays separate them.
  row->gameObject()->SetActive(false);
  UIScaleAnim* items[3];
  for (int i = 0; i < 3; ++i) {
    auto* go = s.Centered("Item", {0, 0}, {50, 50}, row)->gameObject();
    items[i] = go->AddComponent<UIScaleAnim>();
    items[i]->time = 0.1f;
    // The items start at 0, 0.25 and 0.5 s and finish at 0.1, 0.35 and 0.6 s. The checks at 0.2
    // and 0.4 s fall in the gaps, where each scale is exactly 0 or 1.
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
  // Changed between two plays. Were the target read again at each play, the second fade would end
  // at 0.2 and not at the stored 0.6.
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
  // Half a second: the fade is over, yet the group still refuses clicks. The 35 frames after it
  // make 65 in all, just past the one second.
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
  // Otherwise the child would start by itself when the root is turned on, and the test could not
  // tell that the animator plays it.
  anim->autoplay = false;
  anim->delay = 0.2f;
  root->SetActive(true);
  // 0.1 s, half of the child's delay, so the scale still stands at its start. With the next 30
  // frames, 0.6 s have passed.
  s.Frame(6);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 0.0f);
  s.Frame(30);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.0f);
  EXPECT_EQ(completed, 1);
}

// The moves, sampled on real time while the game is paused. Each element's
// easing is linear so the samples read straight off the timeline.
TEST(WidgetAnimations, MovesPassThroughTheirPositionsOnRealTime) {
  using Vec = engine::Vector2;
  // `frame` counts from activation and not from the sample before.
  struct Sample {
    int frame;
    Vec at;
  };
  // `startsAt` is where the widget stands before the component takes over, and `add` attaches and
  // configures the component. The samples must be in rising frame order, since the loop can only
  // step forward.
  struct Case {
    const char* name;
    Vec startsAt;
    std::function<void(engine::GameObject&)> add;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {"move: wait 0.25 s, out over 0.5 s, then back (two yoyo loops)", {7, 7},
       [](engine::GameObject& go) {
         // The wait ends at frame 15, the way out at 45 and the way back at 75. Frame 30 is
         // therefore halfway out and frame 60 halfway back, both at x 50. Frame 0 shows the jump
         // from 7, 7 to moveFrom.
         auto* m = go.AddComponent<UIMoveAnim>();
         m->moveFrom = {0, 0};
         m->moveTo = {100, 0};
         m->initialDelay = 0.25f;
         m->time = 0.5f;
         m->loopCount = 2;
       },
       {{0, {0, 0}}, {12, {0, 0}}, {30, {50, 0}}, {45, {100, 0}}, {60, {50, 0}}, {75, {0, 0}}, {120, {0, 0}}}},
      {"move to the initial position", {30, 40},
       [](engine::GameObject& go) {
         auto* m = go.AddComponent<UIMoveAnim>();
         // The end is taken from where the widget stood, 30, 40, so only the start is given.
         m->moveToInitial = true;
         m->moveFrom = {30, -400};
       },
       {{0, {30, -400}}, {30, {30, 40}}}},
      {"blink: in, hold, on, and again from the start", {7, 7},
       [](engine::GameObject& go) {
         // Moving in takes 15 frames and the hold 30. With a round of 60 frames, samples 30, 90
         // and 150 all fall in the hold at y 100.
         auto* b = go.AddComponent<UIMoveBlik>();
         b->moveFrom = {0, 0};
         b->moveTo = {0, 100};
         b->moveTo2 = {0, 300};
         b->time = 0.25f;
         b->delayBetween = 0.5f;
       },
       {{0, {0, 0}}, {30, {0, 100}}, {59, {0, 243}}, {90, {0, 100}}, {150, {0, 100}}}},
      {"bob: from where it stands, by the offset and back, for ever", {10, 20},
       [](engine::GameObject& go) {
         // `moveTo` is an offset here and not a position: from y 20 the top is 60, reached at
         // frame 30. Frame 15 is halfway at 40, and frame 60 is back at 20.
         auto* u = go.AddComponent<UIUpDownAnim>();
         u->moveTo = {0, 40};
         u->time = 0.5f;
       },
       {{0, {10, 20}}, {15, {10, 40}}, {30, {10, 60}}, {45, {10, 40}}, {60, {10, 20}}, {90, {10, 60}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    engine::RectTransform* rect = s.Centered("Widget", c.startsAt, {100, 100});
    engine::GameObject* go = rect->gameObject();
    go->SetActive(false);
    c.add(*go);
    // Set through the common base, so one line serves every case, and before activation, which
    // builds the tween.
    go->GetComponent<UIElement>()->easing = engine::tween::Ease::Linear;
    engine::Time::SetTimeScale(0);
    go->SetActive(true);
    int frame = 0;
    for (const Sample& sample : c.samples) {
      // Steps by the difference: samples at 0, 12 and 30 step 0, 12 and 18 frames. The first
      // sample thus reads the state right after activation.
      s.Frame(sample.frame - frame);
      frame = sample.frame;
      EXPECT_NEAR(rect->anchoredPosition().x, sample.at.x, 1.0f) << "frame " << frame;
      EXPECT_NEAR(rect->anchoredPosition().y, sample.at.y, 1.0f) << "frame " << frame;
    }
    engine::Time::SetTimeScale(1);
  }
}

TEST(WidgetAnimations, ContinuousBobCarriesOnAcrossPlaysOtherwiseRestarts) {
  for (bool continous : {true, false}) {
    SCOPED_TRACE(continous ? "continous" : "not continous");
    UiScene s;
    engine::RectTransform* rect = s.Centered("Claim", {0, 0}, {100, 100});
    rect->gameObject()->SetActive(false);
    auto* bob = rect->gameObject()->AddComponent<UIUpDownAnim>();
    bob->continous = continous;
    bob->moveFrom = {0, 100};
    bob->moveTo = {0, 40};
    bob->time = 0.5f;
    bob->easing = engine::tween::Ease::Linear;
    rect->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100.0f);
    // Half of the 30-frame swing: the start offset 100 plus half of 40 makes 120.
    s.Frame(15);
    EXPECT_NEAR(rect->anchoredPosition().y, 120.0f, 1.0f);
    const engine::tween::Tween first = bob->tween;
    // Played again in mid-swing. The continuous bob keeps its tween and stays at 120; the other
    // builds a new one with 120 as its base and adds the start offset of 100, which gives 220.
    bob->Play(true);
    EXPECT_EQ(bob->tween.id() == first.id(), continous);
    // A kept bob goes on where it is; a new one starts at its offset from there.
    EXPECT_NEAR(rect->anchoredPosition().y, continous ? 120.0f : 220.0f, 1.0f);
  }
}

TEST(WidgetAnimations, ScaleVectorHoldsThePulseUntilItHasGrown) {
  UiScene s;
  engine::GameObject* go = Widget(s, "Claim");
  auto* pulse = go->AddComponent<YoYoButton>();
  auto* grow = go->AddComponent<UIScaleVectorAnim>();
  grow->startScale = {0.2f, 0.5f, 1};
  grow->endScale = {1, 1, 1};
  // Makes the grow animation hold back the YoYoButton on the same object. Growing takes 30 frames,
  // so the pulse is still waiting at frame 20 and is running by frame 35.
  grow->checkYoyo = true;
  grow->time = 0.5f;
  int completed = 0;
  grow->OnComplete.AddListener([&] { ++completed; });
  go->SetActive(true);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.5f) << "set up at once";
  EXPECT_FALSE(pulse->playing) << "the pulse waits";
  s.Frame(20);
  EXPECT_FALSE(pulse->playing);
  s.Frame(15);
  EXPECT_TRUE(pulse->playing);
  EXPECT_EQ(completed, 1);
}

TEST(Blinker, BlinksUntilStoppedThenShowsItsOwnColourAgain) {
  UiScene s;
  auto* image = s.Centered("Hint", {0, 0}, {100, 100})->gameObject()->AddComponent<engine::Image>();
  // Differs from both ends of the blink, so the last check can tell a real restore from a blink
  // that merely stopped somewhere.
  image->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
  auto* blinker = image->gameObject()->AddComponent<UIBlinker>();
  blinker->easing = engine::tween::Ease::Linear;
  EXPECT_FALSE(blinker->IsActive());
  blinker->Blink();
  EXPECT_EQ(image->color, engine::Color::White()) << "starts from `initial`";
  EXPECT_TRUE(blinker->IsActive());
  s.Frame(30);
  EXPECT_NEAR(image->color.g, 0.0f, 0.01f) << "at `to` after `time`";
  s.Frame(30);
  EXPECT_NEAR(image->color.g, 1.0f, 0.01f) << "and back";
  // Blinking again must not take the current blink colour as the one to restore, and a single Stop
  // has to end it.
  blinker->Blink();  // again: still one blink
  blinker->Stop();
  EXPECT_FALSE(blinker->IsActive());
  EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 1));
}

TEST(Fader, RestartFadeCoversRestartsOnceAndRevealsTheNewScene) {
  testing_support::EngineHarness h;
  int builds = 0;
  // The builder runs on every load of the scene, so `builds` counts loads: 1 is the first load and
  // 2 means one restart.
  h.LoadScene("Level", [&] {
    ++builds;
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Fade");
    auto* fader = go->AddComponent<UIFader>();
    fader->img = go->AddComponent<engine::Image>();
    fader->fadeDamp = 6;
  });
  UIFader* fader = UIFader::Instance();
  ASSERT_NE(fader, nullptr);
  fader->Begin();
  // The cover is only partly drawn here and the scene has not been loaded again, so the restart
  // does not come at once with Begin.
  h.Step(10);
  EXPECT_EQ(builds, 1);
  const float covering = fader->img->color.a;
  EXPECT_GT(covering, 0.3f);
  EXPECT_LT(covering, 1.0f);
  ASSERT_TRUE(h.StepUntil([&] { return builds == 2; }, 120));
  // Extra steps after the reload let the reveal finish and would expose a second restart.
  h.Step(3);
  EXPECT_EQ(builds, 2) << "one restart";
  EXPECT_EQ(UIFader::Instance(), fader) << "the new scene's fader removed itself";
  EXPECT_FALSE(fader->start);
  EXPECT_FLOAT_EQ(fader->img->color.a, 0.0f);
}

}  // namespace
