// Every screen and popup, opened as a player reaches it, at a small and a large
// phone size and in English, German (long texts, the longest words) and French
// (the most letters), drawn offscreen: each visible text must lie inside the
// screen and its masks, stay uncovered and clear of other texts, stand out from
// what it is drawn on, and outside English read in the player's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/ItemTypes.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/bot/AutoPlay.h"
#include "game/core/CameraController.h"
#include "game/core/GameEvents.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/physics/CraneLauncher.h"
#include "game/publishing/GdprPopup.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/UICustomize.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/screens/UIShopCell.h"
#include "support/Panels.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

// The game at one phone size and language, stepped without drawing between checks.
class Session {
 public:
  Session(int width, int height, const std::string& language)
      : h(true, 1, {}, {width, height}) {
    engine::SystemInfo::Instance().Configure(h.dataDir(), language);
  }
  bool hasGl() { return !renderer().device().isNull(); }
  engine::RenderService& renderer() { return *h.context().Find<engine::RenderService>(); }
  UIController* ui() { return SceneRefs::uiController().get(); }
  SaveData& save() { return *GameManager::saveData(); }
  void Seconds(double s) { h.Step(static_cast<int>(s * 60 + 0.5)); }
  // A fresh game scene with the saved state as it stands.
  bool Reload() {
    if (GameManager::saveData()) {
      GameManager::RestartScene();
      h.Step();
    }
    return h.StepUntilPlaying() >= 0;
  }

  testing_support::GameHarness h;
};

struct Screen {
  const char* name;
  // Brings a freshly loaded game scene to the state to look at.
  std::function<void(Session&)> open;
};

// A save far enough into the game for every button of the HUD to show.
void Seasoned(Session& s) {
  SaveData& save = s.save();
  save.level = 5;
  save.world = 5;
  save.coins = 300;
  save.hammers = 10;
  save.didRewardM4 = true;
  save.didRewardBoxSkin = true;
  save.nextLevelSpecial = false;
}

// The crane lets go and the box lies still `distance` along the track: the throw ends short.
void StopShort(Session&, float distance) {
  LevelController* level = SceneRefs::levelController().get();
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  if (!crane) return;
  const float start = crane->transform()->position().x;
  crane->Detach();
  engine::Rigidbody* body = crane->GetBoxRigidbody();
  body->SetIsKinematic(true);
  body->SetPosition({start + distance, 0.6f, 0});
  crane->boxVisual->SetPosition({start + distance, 0.6f, 0});
}

UISpawnShop* Shop(Session& s) { return s.ui()->GetPanel<UISpawnShop>(PanelType::SpawnShop); }

// Build mode after a short throw, its sheet in and the first offer selected.
void BuildMode(Session& s) {
  StopShort(s, 31);
  s.h.StepUntil([&] { return Shop(s)->selectedCell && !Shop(s)->isPlacing; }, 900);
  s.h.StepUntil([] { return !CameraController::Instance()->IsCameraBlending(); }, 600);
  s.Seconds(0.3);
}

// A panel opened as its screen manager opens it, after `seconds`.
std::function<void(Session&)> Panel(PanelType type, double seconds) {
  return [type, seconds](Session& s) {
    s.ui()->Show(type);
    s.Seconds(seconds);
  };
}

void CustomizeTab(Session& s, size_t tab) {
  s.ui()->Show(PanelType::Customize);
  s.Seconds(1.5);
  auto* screen = s.ui()->GetPanel<UICustomize>(PanelType::Customize);
  if (tab < screen->tabs.size() && screen->tabs[tab]) screen->tabs[tab]->Toggle(true);
  s.Seconds(0.5);
}

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"hud before the throw", [](Session& s) { s.Seconds(1); }},
      {"bonus level pill",
       [](Session& s) {
         s.save().nextLevelSpecial = true;
         s.Reload();
         s.Seconds(1);
       }},
      {"hud in flight",
       [](Session& s) {
         AutoPlay bot(1, [](const std::string&) {});
         s.h.StepUntil([&] {
           bot.Tick();
           LevelController* level = SceneRefs::levelController().get();
           return level && level->currentDistanceThrown > 12;
         }, 1200);
       }},
      {"throw's end",
       [](Session& s) {
         AutoPlay bot(1, [](const std::string&) {});
         // The box has landed and slows to a stop: the meter shows the distance, build mode is yet to come.
         s.h.StepUntil([&] {
           bot.Tick();
           LevelController* level = SceneRefs::levelController().get();
           BoxController* launcher = level ? level->BoxController() : nullptr;
           return launcher && launcher->IsDetached() && level->currentDistanceThrown > 8 &&
                  engine::Magnitude(launcher->GetBoxRigidbody()->velocity()) < 1.5f;
         }, 3000);
       }},
      {"build mode, opening",
       [](Session& s) {
         StopShort(s, 31);
         s.h.StepUntil([&] { return Shop(s)->gameObject()->activeSelf(); }, 900);
         s.Seconds(1);
       }},
      {"build mode, placing", BuildMode},
      {"build mode, world 7",
       [](Session& s) {
         s.save().world = 7;
         s.Reload();
         BuildMode(s);
       }},
      {"build mode, blocked",
       [](Session& s) {
         StopShort(s, 41);
         LevelController* level = SceneRefs::levelController().get();
         const float x = level->BoxController()->boxVisual->position().x;
         const engine::Prefab* mine = SceneRefs::gameResources()->Spawnables.Find(SpawnableType::Mine)->spawnable.get();
         engine::Instantiate(*mine, {x + 1, 0, 0}, engine::IdentityQuaternion(), level->spawnablesHolder.get());
         s.h.StepUntil([&] { return Shop(s)->selectedCell && !Shop(s)->isPlacing; }, 900);
         s.save().hammers = 999;
         GameEvents::hammersChanged().Invoke();
         s.Seconds(0.5);
         Shop(s)->buildButton->Press();
         s.Seconds(0.3);
       }},
      {"build mode, after a quick build",
       [](Session& s) {
         BuildMode(s);
         s.save().hammers = 999;
         GameEvents::hammersChanged().Invoke();
         Shop(s)->UpdateBuildButtons(Shop(s)->selectedCell.get());
         Shop(s)->buildButton->Press();
         s.Seconds(0.6);
       }},
      {"gun shop", Panel(PanelType::WeaponShop, 1)},
      {"gun shop, not enough coins",
       [](Session& s) {
         s.save().coins = 0;
         s.ui()->Show(PanelType::WeaponShop);
         s.Seconds(1);
         auto* shop = s.ui()->GetPanel<UIWeaponShop>(PanelType::WeaponShop);
         for (engine::Transform* c : shop->gunsList->children())
           if (auto* cell = c->GetComponent<UIShopCell>()) {
             cell->button->Press();
             break;
           }
         s.Seconds(0.4);
       }},
      {"gun inventory", Panel(PanelType::WeaponSelection, 1)},
      {"gun inventory after a purchase",
       [](Session& s) {
         s.save().unlocks.UnlockGun(GunType::KAR98, true);  // bought in the shop: current, not in the loadout
         s.ui()->Show(PanelType::WeaponSelection);
         s.Seconds(1);
       }},
      {"customisation, boxes", [](Session& s) { CustomizeTab(s, 0); }},
      {"customisation, characters", [](Session& s) { CustomizeTab(s, 1); }},
      {"reward",
       [](Session& s) {
         LevelController* level = SceneRefs::levelController().get();
         level->currentFinishMultiplier = 3;
         level->currentDistanceThrown = level->distanceToFinish + 5;
         GameManager::lastThrowDistance() = level->currentDistanceThrown;
         s.ui()->GetPanel<UIHighscore>(PanelType::Highscore)->SetLevel(4);
         s.ui()->Show(PanelType::Highscore);
         s.Seconds(4.5);  // the count-up, then the late decline has faded in
       }},
      {"world completed", Panel(PanelType::WorldCompleted, 2)},
      {"skin reward",
       [](Session& s) {
         s.save().unlocks.skin_unlock_progress = 90;
         StopShort(s, 31);
         s.h.StepUntil([&] { return s.ui()->GetPanel<UISkinUnlocked>(PanelType::SkinUnlocked)->gameObject()->activeSelf(); }, 900);
         s.Seconds(4);
       }},
      {"slot prize",
       [](Session& s) {
         s.save().world = 4;
         s.save().didRewardM4 = false;
         s.Reload();
         s.h.StepUntil([] { return testing_support::PanelOpen(PanelType::SlotMachineUnlock); }, 900);
         s.Seconds(1.5);
       }},
      {"settings", Panel(PanelType::Settings, 1)},
      {"pause",
       [](Session& s) {
         s.ui()->Show(PanelType::Pause);
         s.h.Step(60);
       }},
      {"consent",
       [](Session& s) {
         GdprPopup::ShowPopup();
         s.Seconds(1);
       }},
  };
  return screens;
}

struct Variant {
  int width, height;
  const char* language;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.width << "x" << v.height << " " << v.language; }

std::string FileName(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

// Each phone size and language runs as a case of its own, so they run side by side.
class LayoutCheckTest : public ::testing::TestWithParam<Variant> {};

TEST_P(LayoutCheckTest, EveryTextOfEveryScreenCanBeRead) {
  const Variant& v = GetParam();
  // LAYOUT_CHECK_DUMP=<folder> writes each checked frame there, to look at.
  const char* dump = std::getenv("LAYOUT_CHECK_DUMP");
  std::vector<testing_support::LayoutCheck::Finding> findings;
  Session s(v.width, v.height, v.language);
  if (!s.hasGl()) GTEST_SKIP() << "no GL context";
  testing_support::LayoutCheck check(s.renderer());
  check.checkLocalisation = std::string(v.language) != "English";
  // The loading screen, as the game starts.
  s.h.Step(20);
  check.Check(std::string("loading ") + std::to_string(v.width) + "x" + std::to_string(v.height) + " " + v.language,
              findings);
  s.renderer().SetCollecting(false);
  ASSERT_TRUE(s.Reload());
  for (const Screen& screen : Screens()) {
    Seasoned(s);
    ASSERT_TRUE(s.Reload()) << screen.name;
    screen.open(s);
    const std::string name = std::string(screen.name) + " " + std::to_string(v.width) + "x" +
                             std::to_string(v.height) + " " + v.language;
    // One drawn frame first: what skips its work while nothing draws catches up.
    s.renderer().SetCollecting(true);
    s.h.Step();
    check.worldTexts.clear();
    if (LevelController* level = SceneRefs::levelController().get())
      if (BoxController* launcher = level->BoxController()) check.worldTexts.push_back(launcher->distanceMeterText.get());
    check.Check(name, findings);
    s.renderer().SetCollecting(false);
    if (dump)
      engine::ImageFile::WritePng(std::filesystem::path(dump) / (FileName(name) + ".png"), check.width(),
                                  check.height(), check.frame().data());
  }
  for (const auto& f : findings) ADD_FAILURE() << f.screen << " | " << f.path << " | " << f.rule << " | " << f.detail;
}

// German: among the longest texts of the shipped table, with the longest single
// words (which cannot wrap); French (as Spanish): the most letters in all.
INSTANTIATE_TEST_SUITE_P(Phones, LayoutCheckTest,
                         ::testing::Values(Variant{540, 960, "English"}, Variant{1080, 1920, "English"},
                                           Variant{540, 960, "German"}, Variant{1080, 1920, "German"},
                                           Variant{540, 960, "French"}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.language) + std::to_string(info.param.width);
                         });

}  // namespace
