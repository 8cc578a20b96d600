/*
 * Drives the UI event system with made-up pointers and checks which object is hit, which handlers
 * run and in what order. Scene builds panels and buttons in canvas units, and Screen turns their
 * points into the screen positions that Raycast and ProcessPointer take. The gesture tests call
 * ProcessPointer directly and read the results at once; the finger test goes through Input, so its
 * events arrive with the next frame. Recorder logs its calls, so a whole gesture can be compared
 * with one expected list. The last tests cover a button's listeners and tint and a toggle's
 * notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using ui_test::UiScene;

namespace {

// Records every pointer event it receives.
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IPointerEnterHandler, public IPointerExitHandler, public IBeginDragHandler,
                 public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> log;
  // Runs parallel to the "drag" entries of the log, one delta for each, in screen pixels.
  std::vector<Vector2> dragDeltas;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Screen position of a canvas point (the scene's canvas is at half scale, centred).
Vector2 Screen(Vector2 canvasPoint) { return Vector2(270, 480) + canvasPoint * 0.5f; }

// UiScene is constructed before the members here, so the event system must already be current when
// the reference is bound.
struct Scene : UiScene {
  EventSystem& events = *EventSystem::current();
  // The position is relative to the parent's centre. Panels made later under the same parent lie
  // on top, which the raycast tests rely on.
  Image* Panel(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    auto* img = Centered(name, pos, size, parent)->gameObject()->AddComponent<Image>();
    return img;
  }
  // The size is fixed at 200 by 100 canvas units, and tests pick their points by it: a button at x
  // = -200 covers -300 to -100. The Image gives the button an area to be hit.
  Button* MakeButton(const std::string& name, Vector2 pos, Transform* parent = nullptr) {
    Image* img = Panel(name, pos, {200, 100}, parent);
    return img->gameObject()->AddComponent<Button>();
  }
  // No frame runs between press and release, so a click must be complete when this returns. No
  // move lies between them either, so no drag can start.
  void Tap(Vector2 canvasPoint, int id = 0) {
    events.ProcessPointer(id, Screen(canvasPoint), PointerPhase::Down);
    events.ProcessPointer(id, Screen(canvasPoint), PointerPhase::Up);
  }
};

// Back covers -300 to 300 and Front -150 to 150, so x = 0 lies in both, 250 in Back alone and 400
// in neither. Front is then let through by its own flag, by a group and by deactivation; the first
// two are undone before the next, so each is tested alone.
TEST(EventSystemTest, RaycastPicksTheTopmostTargetAndSkipsWhatLetsThrough) {
  Scene s;
  Image* back = s.Panel("Back", {0, 0}, {600, 600});
  Image* front = s.Panel("Front", {0, 0}, {300, 300});
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), front->gameObject());
  EXPECT_EQ(s.events.Raycast(Screen({250, 0})), back->gameObject());
  EXPECT_EQ(s.events.Raycast(Screen({400, 0})), nullptr);
  front->raycastTarget = false;
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), back->gameObject());
  front->raycastTarget = true;
  auto* group = front->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), back->gameObject());
  group->blocksRaycasts = true;
  front->gameObject()->SetActive(false);
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), back->gameObject());
  // Labels take no hits by default; invisible rectangles do.
  auto* label = s.Centered("Label", {0, 0}, {100, 100})->gameObject()->AddComponent<Text>();
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), back->gameObject());
  auto* blocker = s.Centered("Blocker", {0, 0}, {100, 100})->gameObject()->AddComponent<RaycastGraphic>();
  EXPECT_EQ(s.events.Raycast(Screen({0, 0})), blocker->gameObject());
  (void)label;
}

TEST(EventSystemTest, HigherSortingOrderCanvasesAndMasksDecideHits) {
  Scene s;
  Image* low = s.Panel("Low", {0, 0}, {400, 400});
  GameObject* top = GameObject::CreateWith<RectTransform>("Top");
  auto* topCanvas = top->AddComponent<Canvas>();
  top->AddComponent<CanvasScaler>();
  topCanvas->sortingOrder = 5;
  s.Frame();
  Image* high = s.Panel("High", {100, 0}, {100, 100}, top->transform());
  // The point is inside Low (-200 to 200) and High (50 to 150), and the canvas with order 5 wins.
  // At -100 that canvas has nothing to hit, so Low gets it.
  EXPECT_EQ(s.events.Raycast(Screen({100, 0})), high->gameObject());
  EXPECT_EQ(s.events.Raycast(Screen({-100, 0})), low->gameObject());
  // A child outside its rectangle mask is not hit where the mask hides it.
  Image* viewport = s.Panel("Viewport", {0, -300}, {200, 100});
  viewport->gameObject()->AddComponent<RectMask2D>();
  // Content covers x from -50 to 350, but its viewport only -100 to 100. So 50 hits it and 250 is
  // cut off. Low ends at y = -200 and cannot take the second hit instead.
  Image* content = s.Panel("Content", {150, 0}, {400, 100}, viewport->transform());
  s.Frame();
  EXPECT_EQ(s.events.Raycast(Screen({50, -300})), content->gameObject());
  EXPECT_EQ(s.events.Raycast(Screen({250, -300})), nullptr);
  viewport->gameObject()->SetActive(false);
  // The same layout as above, moved to y = 300, with a Mask in place of the RectMask2D.
  Image* shape = s.Panel("Shape", {0, 300}, {200, 100});
  shape->gameObject()->AddComponent<Mask>();
  Image* inside = s.Panel("Inside", {150, 0}, {400, 100}, shape->transform());
  EXPECT_EQ(s.events.Raycast(Screen({50, 300})), inside->gameObject());
  EXPECT_EQ(s.events.Raycast(Screen({250, 300})), nullptr);
}

TEST(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
  Scene s;
  Button* a = s.MakeButton("A", {-200, 0});
  Button* b = s.MakeButton("B", {200, 0});
  int clicksA = 0, clicksB = 0;
  a->onClick->AddListener([&] { ++clicksA; });
  b->onClick->AddListener([&] { ++clicksB; });
  s.Tap({-200, 0});
  EXPECT_EQ(clicksA, 1);
  // Down on A, up on B: no click for either.
  s.events.ProcessPointer(0, Screen({-200, 0}), PointerPhase::Down);
  // Five canvas units are 2.5 screen pixels, less than the 4 that start no drag in the drag test
  // below.
  s.events.ProcessPointer(0, Screen({-195, 0}), PointerPhase::Move);
  s.events.ProcessPointer(0, Screen({200, 0}), PointerPhase::Up);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  // Not interactable, directly or through a group: no click.
  a->SetInteractable(false);
  s.Tap({-200, 0});
  a->SetInteractable(true);
  auto* group = a->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The button's own flag is on again here, so the group alone must stop this tap.
  s.Tap({-200, 0});
  EXPECT_EQ(clicksA, 1);
  group->interactable = true;
  s.Tap({-200, 0});
  EXPECT_EQ(clicksA, 2);
}

TEST(EventSystemTest, EventsReachTheNearestHandlerUpTheHierarchyInOrder) {
  Scene s;
  Image* panel = s.Panel("Panel", {0, 0}, {400, 400});
  auto* rec = panel->gameObject()->AddComponent<Recorder>();
  // Icon lies on top and takes the hit but handles nothing, so the events climb to the Recorder on
  // Panel.
  Image* icon = s.Panel("Icon", {0, 0}, {100, 100}, panel->transform());
  (void)icon;
  s.Tap({0, 0});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(EventSystemTest, DragsStartPastTheThresholdAndCarryScreenDeltas) {
  Scene s;
  Image* strip = s.Panel("Strip", {0, 0}, {800, 300});
  auto* rec = strip->gameObject()->AddComponent<Recorder>();
  s.events.ProcessPointer(1, {270, 480}, PointerPhase::Down);
  s.events.ProcessPointer(1, {274, 480}, PointerPhase::Move);  // under the threshold
  // This is 20 pixels from the press and passes the threshold, so one move yields both "begin" and
  // the first "drag".
  s.events.ProcessPointer(1, {290, 482}, PointerPhase::Move);
  s.events.ProcessPointer(1, {300, 482}, PointerPhase::Move);
  s.events.ProcessPointer(1, {300, 482}, PointerPhase::Up);
  // There is no "click", although the pointer stayed on the strip throughout: the drag took its
  // place.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end", "exit"}));
  ASSERT_EQ(rec->dragDeltas.size(), 2u);
  // Deltas count from the previous move, 290 - 274 = 16, not from the press, which would give 20.
  EXPECT_EQ(rec->dragDeltas[0], Vector2(16, 2));
  EXPECT_EQ(rec->dragDeltas[1], Vector2(10, 0));
}

TEST(EventSystemTest, DraggingAScrollAreaTakesThePressFromTheButtonOnIt) {
  Scene s;
  Image* area = s.Panel("Area", {0, 0}, {800, 400});
  auto* rec = area->gameObject()->AddComponent<Recorder>();
  Button* button = s.MakeButton("Cell", {0, 0}, area->transform());
  int clicks = 0;
  button->onClick->AddListener([&] { ++clicks; });
  s.events.ProcessPointer(0, Screen({0, 0}), PointerPhase::Down);
  EXPECT_TRUE(button->isPointerDown());
  // The move is 30 screen pixels, past the threshold, yet x = 60 is still on the button, which
  // reaches to 100. The press is therefore lost to the area's drag and not to leaving the button.
  s.events.ProcessPointer(0, Screen({60, 0}), PointerPhase::Move);
  EXPECT_FALSE(button->isPointerDown());
  s.events.ProcessPointer(0, Screen({60, 0}), PointerPhase::Up);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "drag"), 1);
}

TEST(EventSystemTest, FingersFromInputDriveTheUiAndReportStartedOverGui) {
  Scene s;
  Button* button = s.MakeButton("Play", {0, 0});
  int clicks = 0;
  button->onClick->AddListener([&] { ++clicks; });
  s.Frame();
  Input::InjectFingerDown(0, Screen({0, 0}));
  // The injected finger reaches the UI during the frame, so the flag can be read only after it.
  s.Frame();
  ASSERT_EQ(Input::fingers().size(), 1u);
  EXPECT_TRUE(Input::fingers()[0].startedOverGui);
  Input::InjectFingerUp(0);
  s.Frame();
  EXPECT_EQ(clicks, 1);
  Input::InjectFingerDown(0, Screen({0, 600}));
  s.Frame();
  EXPECT_FALSE(Input::fingers()[0].startedOverGui);
  // Lifts the finger so that the test does not end with one still held.
  Input::InjectFingerUp(0);
  s.Frame();
}

TEST(ButtonTest, SceneBoundListenersAreToldApartFromCodeAddedOnes) {
  Scene s;
  Button* button = s.MakeButton("Buy", {0, 0});
  std::vector<std::string> calls;
  button->onClick->AddPersistentListener("BuyAndPlace", [&] { calls.push_back("scene"); });
  button->onClick->AddListener([&] { calls.push_back("code"); });
  EXPECT_EQ(button->onClick->GetPersistentEventCount(), 1);
  EXPECT_EQ(button->onClick->GetPersistentMethodName(0), "BuyAndPlace");
  s.Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code"}));
  // Removing the listeners of code leaves the scene's binding.
  button->onClick->RemoveAllListeners();
  calls.clear();
  s.Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
  // Swapping in an empty event and back: the remembered event still works.
  ButtonClickedEventPtr original = button->onClick;
  button->onClick = std::make_shared<ButtonClickedEvent>();
  calls.clear();
  s.Tap({0, 0});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(button->onClick->GetPersistentEventCount(), 0);
  button->onClick = original;
  s.Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
  // Two buttons sharing one event object both run it.
  Button* panel = s.MakeButton("Panel", {0, 300});
  panel->onClick = button->onClick;
  s.Tap({0, 300});
  // One call was left from the tap before; the tap on the second button adds the other.
  EXPECT_EQ(calls.size(), 2u);
}

TEST(ButtonTest, PressTintFadesInRealTime) {
  Scene s;
  Button* button = s.MakeButton("Tint", {0, 0});
  s.Frame();
  auto* graphic = button->targetGraphic.get();
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->transitionTint, Color::White());
  s.events.ProcessPointer(0, Screen({0, 0}), PointerPhase::Down);
  s.Frame(12);  // 0.2 s, past the fade
  EXPECT_NEAR(graphic->transitionTint.r, button->colors.pressedColor.r, 1e-3f);
  s.events.ProcessPointer(0, Screen({0, 0}), PointerPhase::Up);
  // Disabling comes after the release, so the fade ends at the disabled colour with no press still
  // held.
  button->SetInteractable(false);
  s.Frame(12);
  EXPECT_NEAR(graphic->transitionTint.a, button->colors.disabledColor.a, 1e-3f);
}

TEST(ToggleTest, ValueWithAndWithoutNotification) {
  Scene s;
  Image* box = s.Panel("Toggle", {0, 0}, {100, 100});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* check = s.Panel("Check", {0, 0}, {60, 60}, box->transform());
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(seen.empty());
  // No frame has run, so the check mark must vanish at once and not through a fade.
  EXPECT_EQ(check->transitionTint.a, 0);
  // Check covers the middle of the box, and a hit on it still reaches the Toggle on its parent.
  s.Tap({0, 0});
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(false);
  // The tap gives true and SetIsOn gives false; the silent call at the start left no entry.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
