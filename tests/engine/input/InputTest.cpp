/*
 * Drives the input system with injected fingers and keys and checks what each frame then shows.
 * Injecting merely queues: a harness step takes from the queue, raises the finger events and
 * renews the state that the getters read, so every check on new input follows a step. One finger
 * or key gets at most one press and one release per frame in these tests, and what is left waits
 * for the next. The same file covers the screen's size, safe area and dpi.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

// Records the finger events of each frame as "down:0", "update:0", "up:0".
class FingerLog {
 public:
  FingerLog() {
    handles_[0] = Input::onFingerDown() += [this](Finger& f) { Note("down", f); };
    handles_[1] = Input::onFingerUpdate() += [this](Finger& f) { Note("update", f); };
    handles_[2] = Input::onFingerUp() += [this](Finger& f) { Note("up", f); };
  }
  // The handlers capture `this`, so they are removed with the saved handles before the log, a
  // local of the test body, goes away.
  ~FingerLog() {
    Input::onFingerDown() -= handles_[0];
    Input::onFingerUpdate() -= handles_[1];
    Input::onFingerUp() -= handles_[2];
  }
  // Hands over the lines and leaves the list empty, so the next check sees just newer events.
  // `seen` is kept, which lets a test look at the last finger after taking the lines.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  // Copies made at the moment of each event, still readable after the finger has left the input
  // system's list.
  std::vector<Finger> seen;

 private:
  void Note(const char* what, const Finger& f) {
    lines.push_back(std::string(what) + ":" + std::to_string(f.index));
    seen.push_back(f);
  }
  int handles_[3] = {};
};

using Lines = std::vector<std::string>;

class InputTest : public ::testing::Test {
 protected:
  EngineHarness h;
};

TEST_F(InputTest, FingerGoesDownUpdatesEveryFrameAndLifts) {
  FingerLog log;
  Input::InjectFingerDown(0, {100, 200});
  EXPECT_TRUE(log.lines.empty()) << "injected input waits for the Input phase";
  h.Step();
  // The frame of the touch raises an update as well, straight after the down.
  EXPECT_EQ(log.Take(), (Lines{"down:0", "update:0"}));
  ASSERT_EQ(Input::fingers().size(), 1u);
  EXPECT_EQ(Input::fingers()[0].startScreenPosition, Vector2(100, 200));
  EXPECT_FLOAT_EQ(Input::fingers()[0].age, 0);

  Input::InjectFingerMove(0, {110, 180});
  h.Step();
  EXPECT_EQ(log.Take(), (Lines{"update:0"}));
  const Finger& held = Input::fingers()[0];
  // The delta is this frame's position less the last one: (110, 180) - (100, 200) = (10, -20).
  EXPECT_EQ(held.ScreenDelta(), Vector2(10, -20));
  EXPECT_EQ(held.lastScreenPosition, Vector2(100, 200));
  // Age was 0 in the frame of the touch, so one frame later it is 1/60 s.
  EXPECT_NEAR(held.age, 1.0f / 60.0f, 1e-6f);

  h.Step();
  EXPECT_EQ(log.Take(), (Lines{"update:0"})) << "a still finger updates too";
  EXPECT_EQ(Input::fingers()[0].ScreenDelta(), Vector2(0, 0));

  Input::InjectFingerUp(0);
  h.Step();
  // The lifting frame raises the up in place of an update, and the finger is dropped a frame
  // later.
  EXPECT_EQ(log.Take(), (Lines{"up:0"}));
  EXPECT_TRUE(log.seen.back().up);
  h.Step();
  EXPECT_TRUE(log.Take().empty());
  EXPECT_TRUE(Input::fingers().empty());
}

TEST_F(InputTest, TwoFingersGetTheirOwnIndicesAndEventsInPhaseOrder) {
  FingerLog log;
  Input::InjectFingerDown(0, {10, 10});
  Input::InjectFingerDown(1, {20, 20});
  h.Step();
  // Events go out phase by phase, first the downs, then the updates, then the ups, and not finger
  // by finger.
  EXPECT_EQ(log.Take(), (Lines{"down:0", "down:1", "update:0", "update:1"}));
  Input::InjectFingerUp(0);
  h.Step();
  // Finger 1 comes before finger 0 here because the update phase precedes the up phase.
  EXPECT_EQ(log.Take(), (Lines{"update:1", "up:0"}));
}

TEST_F(InputTest, TapWithinOneFrameIsSeenHeldOnceAndASecondTapWaits) {
  FingerLog log;
  // Two whole taps of the same finger are queued before a single frame runs.
  Input::InjectFingerDown(3, {50, 50});
  Input::InjectFingerUp(3);
  Input::InjectFingerDown(3, {60, 60});
  Input::InjectFingerUp(3);
  h.Step();
  // The first tap still gets its update, so code that looks only at held fingers cannot miss it.
  // The second down stays queued, since this finger has already gone down and up in the frame.
  EXPECT_EQ(log.Take(), (Lines{"down:3", "update:3", "up:3"}));
  h.Step();
  EXPECT_EQ(log.Take(), (Lines{"down:3", "update:3", "up:3"}));
  EXPECT_EQ(log.seen.back().startScreenPosition, Vector2(60, 60));
}

TEST_F(InputTest, StartedOverGuiIsAskedOnceAtTouchDown) {
  int asked = 0;
  // The UI covers the lower half of the screen.
  Input::SetPointerOverUiQuery([&asked](Vector2 p) {
    ++asked;
    // Screen y grows upwards, so the touch at y = 100 is on the UI and the one at y = 700 is not.
    return p.y < 480;
  });
  Input::InjectFingerDown(0, {100, 100});
  Input::InjectFingerDown(1, {100, 700});
  h.Step();
  ASSERT_EQ(Input::fingers().size(), 2u);
  EXPECT_TRUE(Input::fingers()[0].startedOverGui);
  EXPECT_FALSE(Input::fingers()[1].startedOverGui);
  // Dragging off the UI does not change where the touch started.
  Input::InjectFingerMove(0, {100, 900});
  h.Step();
  EXPECT_TRUE(Input::fingers()[0].startedOverGui);
  // Two touches make two questions; the drag to y = 900 asked none.
  EXPECT_EQ(asked, 2);
}

TEST_F(InputTest, ScaledDeltaIsAFractionOfTheScreen) {
  Screen::SetSize(500, 1000);
  Input::InjectFingerDown(0, {100, 100});
  h.Step();
  Input::InjectFingerMove(0, {150, 50});
  h.Step();
  const Finger& f = Input::fingers()[0];
  // Each axis is divided by its own screen side: 50 / 500 = 0.1 across and -50 / 1000 = -0.05
  // down.
  EXPECT_FLOAT_EQ(f.ScaledDelta().x, 0.1f);
  EXPECT_FLOAT_EQ(f.ScaledDelta().y, -0.05f);
}

TEST_F(InputTest, KeysReportPressHoldAndReleaseEdges) {
  struct Frame {
    bool held, pressed, released;
  };
  // Takes the three answers together, so each check below sees one frame's state.
  auto read = [] {
    return Frame{Input::GetKey(KeyCode::Escape), Input::GetKeyDown(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)};
  };
  Input::InjectKeyDown(KeyCode::Escape);
  h.Step();
  Frame f = read();
  EXPECT_TRUE(f.held && f.pressed && !f.released);
  Input::InjectKeyDown(KeyCode::Escape);  // a repeat is no second press
  h.Step();
  f = read();
  EXPECT_TRUE(f.held && !f.pressed && !f.released);
  Input::InjectKeyUp(KeyCode::Escape);
  h.Step();
  f = read();
  EXPECT_TRUE(!f.held && !f.pressed && f.released);
  h.Step();
  f = read();
  EXPECT_TRUE(!f.held && !f.pressed && !f.released);
  EXPECT_FALSE(Input::GetKey(KeyCode::F)) << "other keys are untouched";
}

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameShowsBothEdges) {
  Input::InjectKeyDown(KeyCode::F1);
  Input::InjectKeyUp(KeyCode::F1);
  // The second press cannot share the frame with the release before it. The first frame thus ends
  // with the key up, and the next one reports a new press and a held key.
  Input::InjectKeyDown(KeyCode::F1);
  h.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
  EXPECT_FALSE(Input::GetKey(KeyCode::F1));
  h.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1)) << "the second press lands on the next frame";
  EXPECT_TRUE(Input::GetKey(KeyCode::F1));
}

TEST_F(InputTest, SafeAreaIsTheScreenUnlessOverridden) {
  Screen::SetSize(540, 960);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
  // Covers y from 60 to 900, so a point at y = 30 lies below it and one at y = 480 inside.
  Screen::SetSafeAreaOverride({0, 60, 540, 840});
  EXPECT_FALSE(Screen::safeArea().Contains({270, 30})) << "a touch in the notch area";
  EXPECT_TRUE(Screen::safeArea().Contains({270, 480}));
  Screen::ClearSafeAreaOverride();
  // Resizing after the override is cleared shows that the safe area follows the screen again.
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
}

TEST(InputDpi, CommandLineDpiOverridesTheDefault) {
  testing_support::TempDir dir;
  for (float dpi : {0.0f, 320.0f}) {
    RuntimeOptions o;
    // The directory is declared outside the loop, so it outlives both runtimes that use it.
    o.dataDir = dir.path();
    o.dpi = dpi;
    Runtime runtime(std::move(o));
    runtime.StepFrames(1);
    // A dpi of 0 means none was given, and the default of 160 holds.
    EXPECT_FLOAT_EQ(Screen::dpi(), dpi > 0 ? dpi : 160.0f) << "with --dpi " << dpi;
  }
}

}  // namespace
