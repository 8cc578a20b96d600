/*
 * Feeds hand-made SDL events to a pump and checks the fingers, keys and window state that the
 * engine shows after the next step. The builders zero an event and fill in just the fields these
 * tests need. SDL measures from the top left, touches as fractions of the window and the mouse in
 * pixels, while the engine wants pixels from the bottom left, so most expected positions are a
 * flip of y. The last test goes through SDL's own queue instead of calling the pump, and needs SDL
 * video running first.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "support/EngineHarness.h"

using namespace engine;
using testing_support::EngineHarness;

namespace {

// `which` tells a real mouse from the one SDL makes up out of touches, SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  // Set on every motion, even in the hover check, so a motion without an earlier press must not
  // start a finger whatever this mask says.
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Touch(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlEventPumpTest : public ::testing::Test {
 protected:
  // The conversions below all rest on this size.
  void SetUp() override { Screen::SetSize(540, 960); }
  EngineHarness h;
  // Shares the input system that the static Input calls read, so what it handles shows up there
  // after a step.
  SdlEventPump pump{Input::system()};
};

TEST_F(SdlEventPumpTest, TouchesAreFingersInScreenPixelsFromTheBottomLeft) {
  pump.Handle(Touch(SDL_FINGERDOWN, 7, 100, 0.25f, 0.25f));
  pump.Handle(Touch(SDL_FINGERDOWN, 7, 101, 0.5f, 1.0f));
  h.Step();
  ASSERT_EQ(Input::fingers().size(), 2u);
  // 0.25 * 540 = 135 across, and (1 - 0.25) * 960 = 720 after the flip. The second touch, at the
  // very bottom in SDL's terms, has y = 0.
  EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(135, 720));
  EXPECT_EQ(Input::fingers()[1].screenPosition, Vector2(270, 0));
  // The engine numbers fingers from 0, whatever ids SDL gives them.
  EXPECT_EQ(Input::fingers()[0].index, 0);
  EXPECT_EQ(Input::fingers()[1].index, 1);

  pump.Handle(Touch(SDL_FINGERUP, 7, 100, 0.3f, 0.25f));
  h.Step();
  EXPECT_TRUE(Input::fingers()[0].up);
  // 0.3 * 540 = 162, the place given by the up event and not by the earlier down.
  EXPECT_FLOAT_EQ(Input::fingers()[0].screenPosition.x, 162) << "the lift's position counts";
  h.Step();
  ASSERT_EQ(Input::fingers().size(), 1u);
  pump.Handle(Touch(SDL_FINGERDOWN, 7, 102, 0.1f, 0.1f));
  h.Step();
  // List position and index differ here: the finger that stayed has moved to position 0 but keeps
  // index 1, and the new one sits at position 1 with index 0.
  EXPECT_EQ(Input::fingers()[1].index, 0) << "a new finger takes the lowest free index";
}

TEST_F(SdlEventPumpTest, LeftMouseButtonIsOneFinger) {
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 160));
  // The right button goes down as well and must not add a finger.
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 160, SDL_BUTTON_RIGHT));
  h.Step();
  ASSERT_EQ(Input::fingers().size(), 1u);
  // 960 - 160 = 800 after the flip.
  EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(100, 800));
  pump.Handle(MouseMotion(0, 120, 150));
  h.Step();
  // Moving from y = 160 to y = 150 in SDL's terms is 10 pixels upwards.
  EXPECT_EQ(Input::fingers()[0].ScreenDelta(), Vector2(20, 10));
  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 0, 120, 150));
  h.Step();
  EXPECT_TRUE(Input::fingers()[0].up);
  h.Step();
  EXPECT_TRUE(Input::fingers().empty());
  pump.Handle(MouseMotion(0, 10, 10));
  h.Step();
  EXPECT_TRUE(Input::fingers().empty()) << "hovering is no touch";
}

TEST_F(SdlEventPumpTest, LosingFocusLetsGoOfTheMouseFinger) {
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 160));
  h.Step();
  SDL_Event blur{};
  blur.type = SDL_WINDOWEVENT;
  blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The button's release may go to another window after this, so the finger is lifted now rather
  // than held on to.
  pump.Handle(blur);
  h.Step();
  ASSERT_EQ(Input::fingers().size(), 1u);
  EXPECT_TRUE(Input::fingers()[0].up);
  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 0, 100, 160));  // the late release lifts nothing more
  h.Step(2);
  EXPECT_TRUE(Input::fingers().empty());
}

TEST_F(SdlEventPumpTest, OneTouchIsOneFingerWhatEverSdlSynthesises) {
  int downs = 0;
  Input::onFingerDown() += [&downs](Finger&) { ++downs; };
  // A real touch, the mouse press SDL makes up from it, and a touch SDL makes up from the mouse.
  pump.Handle(Touch(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f));
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 270, 480));
  pump.Handle(MouseMotion(SDL_TOUCH_MOUSEID, 300, 400));
  pump.Handle(Touch(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f));
  h.Step();
  EXPECT_EQ(downs, 1);
  ASSERT_EQ(Input::fingers().size(), 1u);
  // Still where the real touch began, so the made-up mouse motion moved nothing.
  EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(270, 480));
  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 270, 480));
  h.Step();
  EXPECT_FALSE(Input::fingers()[0].up) << "the synthesised release lifts nothing";
}

TEST_F(SdlEventPumpTest, KeysMapToKeyCodesWithBackAsEscape) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyCode expected;
  };
  // The third row has no usable key symbol and is recognised by its scancode alone; the last is a
  // key the engine does not map, which gives None.
  const Case cases[] = {
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, KeyCode::Escape},
      {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, KeyCode::Escape}, {SDLK_f, SDL_SCANCODE_F, KeyCode::F},
      {SDLK_a, SDL_SCANCODE_A, KeyCode::A},                 {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
      {SDLK_0, SDL_SCANCODE_0, KeyCode::Alpha0},            {SDLK_9, SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDLK_F1, SDL_SCANCODE_F1, KeyCode::F1},              {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlEventPump::ToKeyCode(c.sym, c.scancode), c.expected) << c.sym;

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  pump.Handle(e);
  h.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  e.type = SDL_KEYUP;
  pump.Handle(e);
  h.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

class FocusRecorder : public Behaviour {
 public:
  std::vector<std::string> log;
  void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
};

SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// The installed pump reads SDL's own queue once SDL video is up.
TEST(SdlEventPumpRuntime, WindowEventsReachTheApplication) {
  // The dummy driver needs no display, and the override priority makes this hint win over an
  // environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // Kept in an inner scope, so the harness is gone before SDL video is shut down.
    EngineHarness h;
    auto* rec = GameObject::Create("app")->AddComponent<FocusRecorder>();
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                     SDL_WINDOWEVENT_FOCUS_GAINED}) {
      SDL_Event e = Window(ev);
      // SDL copies the event into its queue, so the local may go out of scope.
      SDL_PushEvent(&e);
    }
    SDL_Event resize = Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800);
    SDL_PushEvent(&resize);
    // One frame drains all five events in the order they were pushed.
    h.Step();
    // Minimising and restoring arrive as pause and resume, separate from the two focus changes.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 600, 800})) << "the safe area is the window";
    EXPECT_GT(Screen::dpi(), 0.0f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    h.Step();
    EXPECT_TRUE(Application::quitRequested());
    // Takes the request back before the harness is torn down.
    Application::state().quitRequested = false;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
