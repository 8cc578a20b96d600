/*
 * Shows one prize of the slot machine and carries the player on from it. A Setup call per prize
 * kind clears the old previews, fills the texts and picture, sets forcedPrize and starts the
 * reveal; the two buttons then read that flag to choose what follows. Follow-ups wait kAfterHide
 * after the panel is hidden, with this panel as their tween target. Coins are credited here,
 * whereas for the other prizes the code just displays what it is given.
 */
#include "game/ui/screens/UISlotMachineReward.h"

#include "engine/core/Format.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/WeakBind.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/BoxController.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/PrizeReveal.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UIPreviewModel.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

namespace tw = engine::tween;

void UISlotMachineReward::Show() {
  UIPanel::Show();
  // Once spunAgain is set the ad offer is not armed again; the flag stays on for later prizes
  // shown by this same panel.
  if (spunAgain || !spinAgainButton) return;
  spinAgainButton->Setup(kSpinAgainPlacement, engine::WeakBind(this, &UISlotMachineReward::SpinAgain), nullptr, 10);
}

void UISlotMachineReward::SpinAgain() {
  // A first prize came without a spin: spinning now would finish the world with the box on the crane.
  if (forcedPrize) return;
  if (UIController* ui = SceneRefs::uiController().get()) ui->Hide(PanelType::SlotMachineUnlock);
  if (spinAgainButton) spinAgainButton->Hide();
  spunAgain = true;
  // The event waits 0.25 s so that the panel has time to go before lastMultiplierReached is
  // raised.
  tw::DelayedCall(kAfterHide, [] { GameEvents::lastMultiplierReached().Invoke(); }, true).SetTarget(this);
}

void UISlotMachineReward::ClaimButton() {
  UIController* ui = SceneRefs::uiController().get();
  if (ui) ui->Hide(PanelType::SlotMachineUnlock);
  // A forced prize goes straight back to the gameplay UI; starting Finish below would end the
  // level instead.
  if (forcedPrize) {
    if (ui) ui->ShowGameplay(true);
    return;
  }
  tw::DelayedCall(kAfterHide, [] {
    // Level and launcher are looked up when the delay ends, not when the button is clicked, so a
    // level gone by then means no finish sequence. The sequence runs on the level, not on this
    // panel.
    LevelController* level = SceneRefs::levelController().get();
    if (BoxController* launcher = level ? level->BoxController() : nullptr)
      engine::StartSequence(level, launcher->Finish());
  }, true).SetTarget(this);
}

void UISlotMachineReward::HideAllPreviews() {
  // The holders take turns: without this a reused panel would show the last prize beside the new
  // one.
  for (engine::GameObject* go : {boxSkinHolder.get(), coinHolder ? coinHolder->gameObject() : nullptr,
                                 gunHolder.get(), characterHolder.get()})
    if (go) go->SetActive(false);
}

void UISlotMachineReward::HideSpinAgain() {
  if (spinAgainButton) spinAgainButton->gameObject()->SetActive(false);
}

void UISlotMachineReward::SetupCoins(int amount) {
  HideAllPreviews();
  forcedPrize = false;
  if (titleText) titleText->text = KelvoraLocalizationText::Upper("coins");
  if (unlockedText) unlockedText->text = KelvoraLocalizationText::Upper("earned");
  if (rarityText) rarityText->text = "";
  if (coinAmountText) coinAmountText->text = KelvoraLocalizationText::Upper("coins_n", std::to_string(amount));
  if (coinHolder) coinHolder->gameObject()->SetActive(true);
  PlayRevealAnimation();
  // The balance is credited at once and the icons below only make the visible counter catch up, so
  // the coins are owned even if the flight never starts.
  if (SaveData* save = GameManager::saveData()) save->AddCoins(amount);
  // Held as a Ref so the delayed call can tell whether the holder still exists 0.25 s later.
  engine::Ref<engine::RectTransform> from = coinHolder;
  tw::DelayedCall(0.25f, [from, amount] {
    GameResources* resources = SceneRefs::gameResources().get();
    UICurrencies* currencies = SceneRefs::uiCurrencies().get();
    UICurrency* counter = currencies ? currencies->GetCurrency(CurrencyType::Coins) : nullptr;
    if (!resources || !counter || !from) return;
    engine::Ref<UICurrency> c = counter;
    FlyingCurrency::FlyRectToRect(resources->flyingCoin.get(), amount, from.get(), counter->Icon(),
                                  {.onReach =
                                       [c](int n) {
                                         if (c) c->Add(n);
                                       },
                                   .delay = 0.1f,
                                   .maxVisual = 100,
                                   .zShift = -1});
  }, true).SetTarget(this);
}

void UISlotMachineReward::SetupBoxSkin(int skinIndex, bool forced) {
  HideAllPreviews();
  GameResources* resources = SceneRefs::gameResources().get();
  // An index outside boxSkins skips both the model and the rarity, but the holder is still shown
  // and revealed.
  const bool known = resources && skinIndex >= 0 && skinIndex < static_cast<int>(resources->boxSkins.size());
  if (known && boxMeshFilter && boxMeshRenderer) {
    // The plain box is dressed first and BorrowLook then works on the same mesh filter and
    // renderer, so a skin without a throwable keeps the plain result.
    UIPreviewModel::DressPlainBox(skinIndex, *boxMeshFilter, *boxMeshRenderer);
    if (const engine::Prefab* look = resources->boxSkins[static_cast<size_t>(skinIndex)].throwable.get())
      UIPreviewModel::BorrowLook(*look, *boxMeshFilter, *boxMeshRenderer);
  }
  forcedPrize = forced;
  HideSpinAgain();
  if (titleText) titleText->text = KelvoraLocalizationText::Upper("box_skin");
  if (known) SetRarity(resources->boxSkins[static_cast<size_t>(skinIndex)].rarity);
  if (boxSkinHolder) boxSkinHolder->SetActive(true);
  PlayRevealAnimation();
  PlayRopeAnimation();
}

engine::GameObject* UISlotMachineReward::PreviewCopy(const engine::Prefab* prefab, engine::GameObject& holder) {
  if (!prefab) return nullptr;
  engine::Transform* at = holder.transform();
  engine::GameObject* copy = engine::Instantiate(*prefab, at->position(), at->rotation(), at);
  if (!copy) return nullptr;
  TransformExtensions::SetLayerRecursively(copy, engine::Layers::UI);
  return copy;
}

void UISlotMachineReward::SetupWeapon(const GunTemplate& gun, bool forced) {
  HideAllPreviews();
  if (titleText) titleText->text = KelvoraLocalizationText::Upper("gun");
  if (gunHolder) {
    if (engine::GameObject* copy = PreviewCopy(gun.prefab.get(), *gunHolder)) {
      // A gun may carry its own pose for this screen.
      if (engine::Transform* pose = copy->transform()->Find("SlotMachine")) {
        // The pose child sits under the copy, but its local values are written to the copy itself,
        // so they are read relative to gunHolder.
        copy->transform()->SetLocalPosition(pose->localPosition());
        copy->transform()->SetLocalRotation(pose->localRotation());
        copy->transform()->SetLocalScale(pose->localScale());
      }
    }
  }
  forcedPrize = forced;
  HideSpinAgain();
  SetRarity(gun.data.rarity);
  if (gunHolder) gunHolder->SetActive(true);
  PlayRevealAnimation();
  PlayGunScaleIn();
}

void UISlotMachineReward::SetupCharacter(const Character& character) {
  HideAllPreviews();
  forcedPrize = false;
  if (titleText) titleText->text = KelvoraLocalizationText::Upper("character");
  if (characterHolder) PreviewCopy(character.player.get(), *characterHolder);
  SetRarity(character.rarity);
  if (characterHolder) characterHolder->SetActive(true);
  PlayRevealAnimation();
}

void UISlotMachineReward::SetRarity(Rarity rarity) {
  const char* key = nullptr;
  const engine::Sprite* sprite = nullptr;
  switch (rarity) {
    case Rarity::Uncommon: key = "uncommon", sprite = uncommonBgSprite; break;
    case Rarity::Rare: key = "rare", sprite = rareBgSprite; break;
    case Rarity::Epic: key = "epic", sprite = epicBgSprite; break;
    // Other rarities change neither the label nor the background.
    default: return;
  }
  if (rarityText) rarityText->text = KelvoraLocalizationText::Upper(key);
  if (backgroundImage) backgroundImage->sprite = sprite;
}

void UISlotMachineReward::PlayRevealAnimation() {
  tw::TweenSequence sequence = tw::NewSequence();
  sequence.SetTarget(this);
  PrizeReveal::Append(sequence, previewHolder.get(), titleRibbon.get());
}

void UISlotMachineReward::PlayRopeAnimation() {
  if (!ropeHolder) return;
  // An earlier swing loops for ever, so it is killed before the rope is moved, or it would keep
  // writing the rotation.
  tw::Kill(ropeHolder.get());
  const engine::Vector3 p = ropeHolder->localPosition();
  ropeHolder->SetLocalPosition({p.x, 1645, p.z});
  ropeHolder->SetLocalRotation(engine::IdentityQuaternion());
  engine::Ref<engine::Transform> rope = ropeHolder;
  // The rope drops 690 units, from 1645 to 955, in 0.35 s after a 0.25 s wait and overshoots a
  // little on landing; then it turns between 0 and 5 degrees about y without end.
  tw::LocalMoveY(*ropeHolder, 955, 0.35f).SetDelay(0.25f).SetEase(tw::Ease::OutBack).OnComplete([rope] {
    if (rope)
      tw::LocalRotate(*rope, {0, 5, 0}, 1.5f).SetEase(tw::Ease::InOutQuad).SetLoops(-1, tw::LoopType::Yoyo);
  });
}

void UISlotMachineReward::PlayGunScaleIn() {
  if (!gunHolder) return;
  engine::Transform* t = gunHolder->transform();
  tw::Kill(t, true);
  // Read before the zero goes in, because this value is the tween's target; read later it would be
  // 0 and the gun would stay invisible.
  const engine::Vector3 scale = t->localScale();
  t->SetLocalScale(engine::Vector3(0));
  tw::Scale(*t, scale, 0.3f).SetDelay(0.25f).SetEase(tw::Ease::InOutExpo);
}

}  // namespace game
