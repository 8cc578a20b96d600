/*
 * Checks the small components that sit on buttons: back key entries, press scaling, click modes,
 * the countdown and the pulse. The tests build their objects in a UiScene and move time with
 * Frame, sixty frames to a second. Components that need a reference are added to an inactive
 * object, wired and then activated, so that they find the reference when they are enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/ButtonInteraction.h"
#include "game/ui/framework/ButtonScale.h"
#include "game/ui/framework/ButtonTimer.h"
#include "game/ui/framework/YoYoButton.h"

using namespace game;
using ui_test::UiScene;

namespace {

engine::Button* MakeButton(UiScene& s, const std::string& name) {
  auto* rt = s.Centered(name, {0, 0}, {200, 100});
  rt->gameObject()->AddComponent<engine::Image>();
  return rt->gameObject()->AddComponent<engine::Button>();
}

// Returns the back button still inactive; activating its object is what enters the action in the
// handler's list. The listener keeps a reference to order, so that vector must outlive the scene's
// use of the button.
BackButton* MakeBack(UiScene& s, const std::string& name, std::vector<std::string>& order) {
  auto* go = s.Centered(name, {0, 0}, {10, 10})->gameObject();
  go->SetActive(false);
  auto* back = go->AddComponent<BackButton>();
  back->action->AddPersistentListener("Run", [&order, name] { order.push_back(name); });
  return back;
}

// Down and up get a frame of their own, so the handler sees one full press and a second call
// counts as a new one.
void PressBack(UiScene& s) {
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  s.Frame();
  engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  s.Frame();
}

TEST(BackKey, RunsTheLatestEnabledActionThenTheEarlierOne) {
  UiScene s;
  s.root->gameObject()->AddComponent<BackButtonHandler>();
  std::vector<std::string> order;
  BackButton* first = MakeBack(s, "first", order);
  BackButton* second = MakeBack(s, "second", order);
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);
  // The order expected below also shows that pushing an action again does not move it to the top:
  // second still runs before first.
  BackButtonHandler::PushEvent(first->action);  // pushing again keeps one entry
  EXPECT_EQ(BackButtonHandler::events().size(), 2u);
  PressBack(s);
  // Disabling the object takes its entry out, which lets the next press reach first.
  second->gameObject()->SetActive(false);
  PressBack(s);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(BackKey, TargetThatCannotBeClickedKeepsItsEntry) {
  UiScene s;
  s.root->gameObject()->AddComponent<BackButtonHandler>();
  engine::Button* target = MakeButton(s, "Close");
  int clicks = 0;
  target->onClick->AddListener([&] { ++clicks; });
  auto* go = s.Centered("Back", {0, 0}, {10, 10})->gameObject();
  go->SetActive(false);
  go->AddComponent<BackButton>()->buttonToCall = target;
  go->SetActive(true);
  // With the target disabled, the key press must neither click nor use up the entry; the same
  // entry works once the target can be clicked again.
  target->SetInteractable(false);
  PressBack(s);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(BackButtonHandler::events().size(), 1u);
  target->SetInteractable(true);
  PressBack(s);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(BackButtonHandler::events().empty()) << "autofinish pops the entry";
}

TEST(ButtonFeedback, OnlyAPressableButtonShrinksAndEveryReleaseRestores) {
  UiScene s;
  engine::Button* button = MakeButton(s, "Buy");
  auto* scale = button->gameObject()->AddComponent<ButtonScale>();
  scale->Press();
  // A press scales to nine tenths of the resting scale: 1 becomes 0.9 here, and 2 becomes 1.8
  // further down.
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.9f);
  scale->Release();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
  button->SetInteractable(false);
  scale->Press();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
  // A custom scale set by other code is what it shrinks from and returns to.
  button->SetInteractable(true);
  scale->useCutomScale = true;
  button->transform()->SetLocalScale(engine::Vector3(2));
  scale->Press();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.8f);
  scale->Release();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.0f);
}

TEST(ButtonModes, ActionAddedByCodeSurvivesEverySwitch) {
  UiScene s;
  engine::Button* button = MakeButton(s, "Spawn");
  auto* modes = button->gameObject()->AddComponent<ButtonInteraction>();
  int actions = 0;
  button->onClick->AddListener([&] { ++actions; });
  // With neither an action nor a message the button still takes the press, but nothing runs.
  modes->Set(false, true, "");
  button->Press();
  EXPECT_EQ(actions, 0) << "clickable without an action";
  modes->Set(false, true, "Not enough coins");
  modes->Set(false, false, "");
  modes->Set(true, true, "");
  button->Press();
  // Exactly one: the listener was neither lost in the earlier switches nor added a second time
  // when the action came back.
  EXPECT_EQ(actions, 1);
  modes->Set(false, false, "Locked");
  EXPECT_FALSE(button->interactable());
}

TEST(ButtonModes, InactiveWithMessageRunsTheMessageInsteadOfTheAction) {
  UiScene s;
  engine::Button* button = MakeButton(s, "Spawn");
  auto* modes = button->gameObject()->AddComponent<ButtonInteraction>();
  auto* textGo = s.Centered("Floating", {0, 0}, {100, 50}, button->transform())->gameObject();
  modes->floatingText = textGo->AddComponent<engine::Text>();
  // Hidden at first, so finding it active later proves that the press showed it.
  textGo->SetActive(false);
  int actions = 0;
  button->onClick->AddPersistentListener("Spawn", [&] { ++actions; });
  modes->Set(false, true, "Too far");
  button->Press();
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(textGo->activeSelf());
  EXPECT_EQ(modes->floatingText->text, "Too far");
}

TEST(ButtonTimer, CountsDownInWholeSecondsAndTicksOnAfterTheEnd) {
  UiScene s;
  auto* go = s.Centered("Timer", {0, 0}, {100, 100})->gameObject();
  auto* timer = go->AddComponent<ButtonTimer>();
  timer->label = s.Centered("Label", {0, 0}, {100, 100}, go->transform())->gameObject()->AddComponent<engine::Text>();
  int ticks = 0;
  timer->SetWatch(10, 0.5f, [&] { ++ticks; });
  std::vector<std::string> seen;
  // 660 frames are 11 s, one more than the watch. Collecting each change of the label gives 9 down
  // to 0 and then the empty text, 11 entries in all.
  for (int frame = 0; frame < 660; ++frame) {
    s.Frame();
    if (seen.empty() || seen.back() != timer->label->text) seen.push_back(timer->label->text);
  }
  ASSERT_GE(seen.size(), 11u);
  // The label rounds down: after the first frame a little under 10 s remain, which shows as 9.
  EXPECT_EQ(seen.front(), "9");
  EXPECT_EQ(seen[seen.size() - 2], "0");
  EXPECT_EQ(seen.back(), "");
  EXPECT_NEAR(ticks, 21, 1) << "about every 0.5 s over 11 s";
  timer->Stop();
  // Another second would bring about two more ticks if Stop had not ended them.
  s.Frame(60);
  EXPECT_NEAR(ticks, 21, 1);
}

TEST(YoYoButton, PulsesOnRealTimeAndPlayDoesNotRestart) {
  UiScene s;
  auto* go = s.Centered("Play", {0, 0}, {100, 100})->gameObject();
  go->SetActive(false);
  auto* pulse = go->AddComponent<YoYoButton>();
  go->SetActive(true);
  // With the time scale at zero scaled time stands still, so growth over these 12 frames must come
  // from real time.
  engine::Time::SetTimeScale(0);
  s.Frame(12);
  const float grown = go->transform()->localScale().x;
  EXPECT_GT(grown, 1.0f) << "pulses while the game is paused";
  pulse->Play();
  s.Frame();
  EXPECT_GE(go->transform()->localScale().x, grown) << "not restarted from 1";
  go->SetActive(false);
  // Disabling in mid-pulse has to put the scale back, or the button would stay enlarged.
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  // The time scale is set through a static call, so it is put back for whatever runs next. The
  // checks above are EXPECTs, which let the test reach this line even when they fail.
  engine::Time::SetTimeScale(1);
}

}  // namespace
