#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ItemTypes.h"
#include "game/physics/SpawnableType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BotFinger;
class UIHighscore;
class UIPanel;
class UISkinUnlocked;
class UISlotMachineReward;
class UISpawnCell;
class UISpawnShop;
class UIWeaponShop;
class UIWorldCompleted;
class WatchAdButton;

// What the bot taps on the screens between throws: CLAIM on the rewards, NEXT once
// the hammers are converted, the most useful affordable obstacle then BUILD,
// trying the others where one has no room (else X), ACCEPT on the privacy popup,
// and with `takeAds` every rewarded-ad offer first. With the coins for a gun that
// throws better than the one in hand, it opens the gun shop from the level's
// side button before the throw and buys it. It can also leave the level through
// the pause screen's RESTART.
class BotScreens {
 public:
  static constexpr float kReadTime = 0.4f;  // unscaled seconds a screen is looked at before a tap

  explicit BotScreens(bool takeAds) : takeAds_(takeAds) {}

  // One frame: true while a screen is open (the level waits for it).
  bool Tick(BotFinger& finger);
  // Pause, then RESTART; done once the pause screen has been left.
  void RequestRestart() { restart_ = true; }
  bool restarting() const { return restart_; }

  static engine::Button* ButtonOf(WatchAdButton* ad);
  static engine::Button* ButtonOf(engine::GameObject* object);

 private:
  UIPanel* OpenPanel() const;
  void Act(UIPanel& panel, BotFinger& finger);
  bool OnHighscore(UIHighscore& screen, BotFinger& finger);
  bool OnWorldCompleted(UIWorldCompleted& screen, BotFinger& finger);
  bool OnSlotPrize(UISlotMachineReward& screen, BotFinger& finger);
  bool OnSkinUnlocked(UISkinUnlocked& screen, BotFinger& finger);
  bool OnSpawnShop(UISpawnShop& screen, BotFinger& finger);
  bool OnPause(UIPanel& screen, BotFinger& finger);
  bool OnWeaponShop(UIWeaponShop& screen, BotFinger& finger);
  // Before the throw, the gun shop's side button when a better gun is affordable; once a level.
  bool GoShopping(BotFinger& finger);
  // How well the crane throws with each gun, as tried over many throws.
  static int GunStrength(GunType type);
  bool CloseAny(UIPanel& screen, BotFinger& finger);
  // The affordable offer not yet tried that helps the next throw most.
  UISpawnCell* BestOffer(UISpawnShop& screen) const;
  static int Usefulness(SpawnableType type);
  bool TapAd(WatchAdButton* ad, BotFinger& finger);
  // The privacy popup of a first start, over any scene: ACCEPT.
  bool AcceptConsent(BotFinger& finger);

  bool takeAds_;
  bool restart_ = false;
  engine::Ref<UIPanel> seen_;
  float seenFor_ = 0;
  std::vector<engine::Ref<UISpawnCell>> tried_;  // offers whose BUILD was tapped
  int shoppedAtLevel_ = -1;
};

}  // namespace game
