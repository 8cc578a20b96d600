/*
 * Builds one tween sequence that waits, drives the truck in, swings the doors and then opens the
 * shop panel. A missing truck stops it at the start, a missing door is skipped, and a missing
 * panel leaves the game as it was.
 */
#include "game/core/ShopSequence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameEvents.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIWeaponShop.h"

namespace game {

void ShopSequence::TruckArrive(float x) {
  if (!truck) return;
  engine::Ref<engine::Transform> t = truck;
  engine::Ref<ShopSequence> self = this;
  auto seq = engine::tween::NewSequence();
  seq.AppendInterval(2);
  // Runs after the two-second wait, when either object may be gone, hence the Refs. The truck
  // starts 15 units beyond x, so it drives in towards it.
  seq.AppendCallback([self, t, x] {
    if (!self || !t) return;
    engine::Vector3 p = self->transform()->position();
    t->SetPosition({x + 15, p.y, p.z});
    t->gameObject()->SetActive(true);
  });
  seq.Append(engine::tween::MoveX(*truck, x, 1).SetEase(engine::tween::Ease::OutSine));
  if (leftDoor) seq.Append(engine::tween::LocalRotate(*leftDoor, {0, -150, 0}, 0.35f));
  if (rightDoor) {
    auto door = engine::tween::LocalRotate(*rightDoor, {0, 150, 0}, 0.35f);
    // Joined, both doors turn together; without a left door, Join would pair this one with the
    // drive instead.
    if (leftDoor) seq.Join(door);
    else seq.Append(door);
  }
  seq.AppendCallback(engine::WeakBind(this, &ShopSequence::OpenShop));
  seq.SetEase(engine::tween::Ease::OutBack);
  seq.SetTarget(this);
}

void ShopSequence::OpenShop() {
  UIController* ui = SceneRefs::uiController().get();
  auto* shop = ui ? ui->GetPanel<UIWeaponShop>(PanelType::WeaponShop) : nullptr;
  if (!shop) return;
  ui->ShowGameplay(false);
  // Set before Show, so the handler is in place by the time the panel can close.
  shop->onClose = [] {
    GameEvents::levelFailed().Invoke();
    GameEvents::finishCelebration().Invoke();
  };
  shop->Show();
}

}  // namespace game
