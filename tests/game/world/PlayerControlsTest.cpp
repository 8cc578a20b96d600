#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Finger.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "game/core/Controls.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/physics/BoxController.h"
#include "game/physics/Gun.h"
#include "support/ScriptedHaptics.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// Counts the fixed steps while the player aims and notes those on which a shot went off.
class ShotRecorder : public engine::Behaviour {
 public:
  engine::Ref<Player> player;
  int steps = 0;
  int lastShots = 0;
  std::vector<int> shotSteps;
  void FixedUpdate() override {
    if (!player || !player->aiming || !player->gun) return;
    ++steps;
    if (player->gun->shotsFired() != lastShots) {
      lastShots = player->gun->shotsFired();
      shotSteps.push_back(steps);
    }
  }
};

engine::Finger FingerAt(float x, float y, bool overGui = false) {
  engine::Finger f;
  f.screenPosition = f.lastScreenPosition = f.startScreenPosition = {x, y};
  f.startedOverGui = overGui;
  return f;
}

TEST(PlayerControls, HoldingOnTheCraneFiresOnTheGunsAimAndFireTimers) {
  GameHarness h;
  world_test::BootToLevel(h);
  Player* player = SceneRefs::player().get();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->gun, nullptr);
  // The saved gun of a fresh game is the UMP: aim 0.3 s, fire rate 0.1 s.
  ASSERT_FLOAT_EQ(player->gun->data.aimTime, 0.3f);
  ASSERT_FLOAT_EQ(player->gun->data.fireRate, 0.1f);
  ASSERT_TRUE(player->currentObstacle);
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<ShotRecorder>();
  recorder->player = player;

  engine::Input::InjectFingerDown(0, {270, 480});
  h.StepUntil([&] { return recorder->steps >= 40; }, 200);
  // Sixteen steps of aiming (fifteen additions of 0.02 stay below 0.3), then a shot
  // every seven: six additions to pass 0.1 and one to shoot.
  ASSERT_GE(recorder->shotSteps.size(), 4u);
  EXPECT_EQ(std::vector<int>(recorder->shotSteps.begin(), recorder->shotSteps.begin() + 4),
            (std::vector<int>{17, 24, 31, 38}));
  ASSERT_TRUE(player->animator);
  EXPECT_TRUE(player->animator->GetBool(Player::kFiring));

  // Letting go stops the aim and winds the aim time back down.
  engine::Input::InjectFingerUp(0);
  h.Step(3);
  EXPECT_FALSE(player->aiming);
  EXPECT_FALSE(player->animator->GetBool(Player::kFiring));
  const float aim = player->aimTimer;
  h.Step(3);
  EXPECT_LT(player->aimTimer, aim);
}

// Every shot of the gun ticks the phone once, and nothing ticks once the finger is up.
TEST(PlayerControls, EachShotOfTheGunGivesOneHapticTick) {
  GameHarness h;
  engine::ScriptedHaptics haptics;
  h.context().SetService<engine::HapticsPlugin>(&haptics);
  world_test::BootToLevel(h);
  Player* player = SceneRefs::player().get();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->gun, nullptr);
  const int before = player->gun->shotsFired();
  engine::Input::InjectFingerDown(0, {270, 480});
  h.Step(45);
  const int shots = player->gun->shotsFired() - before;
  ASSERT_GE(shots, 3);
  EXPECT_EQ(static_cast<int>(haptics.executed().size()), shots);
  engine::Input::InjectFingerUp(0);
  h.Step(3);
  const size_t ticks = haptics.executed().size();
  h.Step(30);
  EXPECT_EQ(haptics.executed().size(), ticks) << "no ticks without shots";
}

TEST(PlayerControls, TouchesOverTheUiOrOutsideTheSafeAreaAreIgnoredAndReleasesAreNot) {
  GameHarness h;
  world_test::BootToLevel(h);
  Player* player = SceneRefs::player().get();
  int firstInputs = 0;
  GameEvents::firstInput() += [&] { ++firstInputs; };
  engine::Screen::SetSafeAreaOverride({0, 60, 540, 840});

  engine::Finger overUi = FingerAt(270, 480, true);
  engine::Input::onFingerUpdate().Invoke(overUi);
  EXPECT_FALSE(player->aiming);
  engine::Finger inNotch = FingerAt(270, 930);
  engine::Input::onFingerUpdate().Invoke(inNotch);
  EXPECT_FALSE(player->aiming);
  EXPECT_EQ(firstInputs, 0);

  engine::Finger good = FingerAt(270, 480);
  engine::Input::onFingerUpdate().Invoke(good);
  EXPECT_TRUE(player->aiming);
  // The release counts wherever it happens.
  engine::Input::onFingerUp().Invoke(inNotch);
  EXPECT_FALSE(player->aiming);
  engine::Screen::ClearSafeAreaOverride();
}

TEST(PlayerControls, FirstInputIsRaisedOnceAndNothingPassesWhileDisabled) {
  GameHarness h;
  world_test::BootToLevel(h);
  Controls* controls = SceneRefs::controls().get();
  Player* player = SceneRefs::player().get();
  int firstInputs = 0;
  GameEvents::firstInput() += [&] { ++firstInputs; };

  controls->Enabled(false);
  engine::Finger f = FingerAt(270, 480);
  engine::Input::onFingerUpdate().Invoke(f);
  EXPECT_FALSE(player->aiming);
  EXPECT_EQ(firstInputs, 0);

  controls->Enabled(true);
  for (int i = 0; i < 3; ++i) engine::Input::onFingerUpdate().Invoke(f);
  controls->OnLoadoutTouch();
  engine::Input::InjectFingerDown(1, {200, 400});
  h.Step(2);
  EXPECT_EQ(firstInputs, 1);
}

TEST(PlayerControls, WithoutALauncherATouchDoesNotAim) {
  GameHarness h;
  world_test::BootToLevel(h);
  Player* player = SceneRefs::player().get();
  player->SetCurrentBoxController(nullptr);
  player->ReceiveInput(nullptr, true);
  EXPECT_FALSE(player->aiming);
  h.Step(30);
  EXPECT_EQ(player->gun->shotsFired(), 0);
}

// A damaged save naming a gun the game lacks: the player gets the first owned gun
// the game has, else the starting gun, keeps the rest of the save and can shoot.
TEST(PlayerControls, SavedGunTheGameLacksIsReplacedByAnOwnedOne) {
  struct Case {
    const char* owned;
    GunType expected;
  } cases[] = {{"[99,3,5]", GunType::Shotgun}, {"[99]", GunType::UMP}};
  for (const Case& c : cases) {
    GameHarness h;
    engine::Preferences::SetString("save_game", std::string(R"({"coins":55,"currentGun":99,"unlocks":{"gunUnlocks":)") +
                                                    R"({"m_keys":)" + c.owned + R"(,"m_values":[true,true,true]}}})");
    world_test::BootToLevel(h);
    Player* player = SceneRefs::player().get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->gun, nullptr) << c.owned;
    EXPECT_EQ(player->gun->gunType, c.expected) << c.owned;
    EXPECT_EQ(GameManager::saveData()->currentGun, static_cast<int>(c.expected));
    EXPECT_EQ(GameManager::saveData()->coins, 55);
    ASSERT_TRUE(player->currentObstacle);
    player->gun->Shoot(player->currentObstacle.get());
    EXPECT_EQ(player->gun->shotsFired(), 1);
  }
}

}  // namespace
