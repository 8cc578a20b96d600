#include "game/content/bot/BotScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/content/bot/BotFinger.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/GdprPopup.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UIShopCell.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "game/ui/screens/UIWorldCompleted.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

namespace {

// The active button of that name anywhere under `root`.
engine::Button* Named(const engine::GameObject& root, std::string_view name) {
  for (engine::Button* b : root.GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->name == name) return b;
  return nullptr;
}

// Screens that open over another one (the skin reward over build mode, settings over pause) come first.
constexpr PanelType kOrder[] = {PanelType::SkinUnlocked, PanelType::Settings,      PanelType::SlotMachineUnlock,
                                PanelType::WorldCompleted, PanelType::Highscore, PanelType::SpawnShop,
                                PanelType::Pause};

}  // namespace

engine::Button* BotScreens::ButtonOf(WatchAdButton* ad) {
  return ad ? ad->gameObject()->GetComponentInChildren<engine::Button>(true) : nullptr;
}

engine::Button* BotScreens::ButtonOf(engine::GameObject* object) {
  return object ? object->GetComponentInChildren<engine::Button>(true) : nullptr;
}

UIPanel* BotScreens::OpenPanel() const {
  UIController* ui = SceneRefs::uiController().get();
  if (!ui) return nullptr;
  auto open = [](UIPanel* p) { return p && p->gameObject()->activeInHierarchy(); };
  for (PanelType type : kOrder)
    if (UIPanel* p = ui->GetPanel<UIPanel>(type); open(p)) return p;
  for (auto& [type, panel] : ui->panels)
    if (open(panel.get())) return panel.get();
  return nullptr;
}

bool BotScreens::Tick(BotFinger& finger) {
  UIPanel* panel = OpenPanel();
  if (panel != seen_.get()) {
    seen_ = panel;
    seenFor_ = 0;
    tried_.clear();
  }
  if (!panel && AcceptConsent(finger)) return true;
  if (!panel && !restart_ && GoShopping(finger)) return true;
  if (!panel) {
    // Leaving the level starts with the HUD's pause button.
    if (restart_) {
      UIController* ui = SceneRefs::uiController().get();
      UIGameplay* hud = ui ? ui->uiGameplay.get() : nullptr;
      if (hud && (finger.ready() || (finger.down() && !finger.tapping()))) {
        finger.Lift();
        finger.Tap(hud->pauseBtn.get());
      }
    }
    return false;
  }
  seenFor_ += engine::Time::unscaledDeltaTime();
  if (seenFor_ >= kReadTime && (finger.ready() || (finger.down() && !finger.tapping()))) {
    finger.Lift();  // a hold from the level ends when a screen comes up
    Act(*panel, finger);
  }
  return true;
}

void BotScreens::Act(UIPanel& panel, BotFinger& finger) {
  if (auto* s = dynamic_cast<UISkinUnlocked*>(&panel)) OnSkinUnlocked(*s, finger);
  else if (auto* s = dynamic_cast<UISlotMachineReward*>(&panel)) OnSlotPrize(*s, finger);
  else if (auto* s = dynamic_cast<UIWorldCompleted*>(&panel)) OnWorldCompleted(*s, finger);
  else if (auto* s = dynamic_cast<UIHighscore*>(&panel)) OnHighscore(*s, finger);
  else if (auto* s = dynamic_cast<UISpawnShop*>(&panel)) OnSpawnShop(*s, finger);
  else if (auto* s = dynamic_cast<UIWeaponShop*>(&panel)) OnWeaponShop(*s, finger);
  else if (panel.type == PanelType::Pause) OnPause(panel, finger);
  else CloseAny(panel, finger);
}

bool BotScreens::AcceptConsent(BotFinger& finger) {
  GdprPopup* popup = GdprPopup::instance().get();
  if (!popup || !popup->gameObject()->activeInHierarchy()) return false;
  if (finger.ready()) finger.Tap(Named(*popup->gameObject(), "Accept"));
  return true;
}

bool BotScreens::TapAd(WatchAdButton* ad, BotFinger& finger) {
  return takeAds_ && ad && ad->IsAdAvailable() && finger.Tap(ButtonOf(ad));
}

bool BotScreens::OnHighscore(UIHighscore& screen, BotFinger& finger) {
  if (TapAd(screen.adClaimBtn.get(), finger)) return true;
  if (finger.Tap(screen.claimBtn.get())) return true;
  return finger.Tap(ButtonOf(screen.noThanks.get()));
}

bool BotScreens::OnWorldCompleted(UIWorldCompleted& screen, BotFinger& finger) {
  // NEXT once the hammers have become coins (at once when there were none to convert).
  const bool converting = screen.transfer && screen.transfer->activeInHierarchy() && !screen.nextShown;
  if (converting) return false;
  return finger.Tap(Named(*screen.gameObject(), "NextButton"));
}

bool BotScreens::OnSlotPrize(UISlotMachineReward& screen, BotFinger& finger) {
  if (!screen.spunAgain && TapAd(screen.spinAgainButton.get(), finger)) return true;
  return finger.Tap(Named(*screen.gameObject(), "ClaimButton"));
}

bool BotScreens::OnSkinUnlocked(UISkinUnlocked& screen, BotFinger& finger) {
  if (TapAd(screen.watchAdBtn.get(), finger)) return true;
  return finger.Tap(ButtonOf(screen.okBtn.get())) || finger.Tap(ButtonOf(screen.noThanksBtn.get()));
}

int BotScreens::Usefulness(SpawnableType type) {
  // How far each sends on a box that reaches it slowly, as the box does where the
  // last throw stopped: the rocket tows it a long way, the mine throws it well
  // clear, the trampoline and the drone less, and the belt barely past its end.
  switch (type) {
    case SpawnableType::Rocket: return 5;
    case SpawnableType::Mine: return 4;
    case SpawnableType::Trampoline: return 3;
    case SpawnableType::Drone: return 2;
    case SpawnableType::Conveyor: return 1;
    default: return 0;
  }
}

UISpawnCell* BotScreens::BestOffer(UISpawnShop& screen) const {
  SaveData* save = GameManager::saveData();
  UISpawnCell* best = nullptr;
  for (const engine::Ref<UISpawnCell>& cell : screen.cells) {
    if (!cell || cell->IsDropped() || !cell->gameObject()->activeInHierarchy()) continue;
    if (!save || !save->HasEnoughHammers(cell->GetPrice())) continue;
    bool tried = false;
    for (const engine::Ref<UISpawnCell>& b : tried_) tried = tried || b.get() == cell.get();
    if (!tried && (!best || Usefulness(cell->type) > Usefulness(best->type))) best = cell.get();
  }
  return best;
}

bool BotScreens::OnSpawnShop(UISpawnShop& screen, BotFinger& finger) {
  if (screen.isPlacing) return false;  // the shop closes itself after the build
  if (TapAd(screen.adRewardButton.get(), finger)) return true;
  UISpawnCell* best = BestOffer(screen);
  if (best && screen.selectedCell.get() != best)
    return finger.Tap(best->GetComponent<engine::Button>());
  if (best) {
    // A BUILD that does not start building tells there is no room here for this one.
    if (!TapAd(screen.adBuildButton.get(), finger) && !finger.Tap(screen.buildButton.get())) return false;
    tried_.push_back(best);
    return true;
  }
  return finger.Tap(screen.exitButton.get());
}

int BotScreens::GunStrength(GunType type) {
  // Average first throws in a late world with each gun: the M249 and the bazooka
  // throw furthest, the rifle and the shotgun not even as far as the M16.
  switch (type) {
    case GunType::M249: return 8;
    case GunType::Bazooka: return 7;
    case GunType::AK47: return 6;
    case GunType::Minigun: return 5;
    case GunType::M16A4: return 4;
    case GunType::UMP: return 3;
    case GunType::Shotgun: return 2;
    case GunType::KAR98: return 1;
    default: return 0;
  }
}

bool BotScreens::GoShopping(BotFinger& finger) {
  SaveData* save = GameManager::saveData();
  UIController* ui = SceneRefs::uiController().get();
  UIGameplay* hud = ui ? ui->uiGameplay.get() : nullptr;
  if (!finger.ready() || !save || !hud || shoppedAtLevel_ == save->level) return false;
  engine::Button* button = ButtonOf(hud->weaponShopBtn ? hud->weaponShopBtn->gameObject() : nullptr);
  // The price list is read afresh each time: asked only while the button is there to tap.
  if (!BotFinger::CanTap(button) || !save->unlocks.CanAffordLockedGun() || !finger.Tap(button)) return false;
  shoppedAtLevel_ = save->level;
  return true;
}

bool BotScreens::OnWeaponShop(UIWeaponShop& screen, BotFinger& finger) {
  SaveData* save = GameManager::saveData();
  UIShopCell* best = nullptr;
  const int inHand = GunStrength(save ? static_cast<GunType>(save->currentGun) : GunType::Invalid);
  if (save && screen.gunsList) {
    for (UIShopCell* cell : screen.gunsList->gameObject()->GetComponentsInChildren<UIShopCell>()) {
      const int strength = GunStrength(cell->data.gunType);
      if (strength <= inHand || !save->HasEnoughCoins(cell->price) || !BotFinger::CanTap(cell->button.get())) continue;
      if (!best || strength > GunStrength(best->data.gunType)) best = cell;
    }
  }
  if (best) return finger.Tap(best->button.get());
  return CloseAny(screen, finger);
}

bool BotScreens::OnPause(UIPanel& screen, BotFinger& finger) {
  if (!restart_) return finger.Tap(Named(*screen.gameObject(), "Resume")) || CloseAny(screen, finger);
  if (!finger.Tap(Named(*screen.gameObject(), "Exit"))) return false;
  restart_ = false;
  return true;
}

bool BotScreens::CloseAny(UIPanel& screen, BotFinger& finger) {
  return finger.Tap(Named(*screen.gameObject(), "Close")) || finger.Tap(Named(*screen.gameObject(), "Back"));
}

}  // namespace game
