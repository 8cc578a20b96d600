/*
 * Offers one skin for watching an ad and hands it over once the reward arrives. Setup wires the ad
 * button, dresses the preview and starts the entrance; its last step, EnableButtons, lets the
 * panel be tapped and brings up the refusal button. OnSkinRewarded then swaps the offer for the
 * unlocked state, records the skin and has the launcher rebuild its box.
 */
#include "game/ui/screens/UISkinUnlocked.h"

#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/WeakBind.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/screens/PrizeReveal.h"
#include "game/ui/screens/UIPreviewModel.h"
#include "game/ui/screens/WatchAdButton.h"

namespace game {

namespace tw = engine::tween;

void UISkinUnlocked::Setup(int skin) {
  // Set before the steps below, as ShowSkin and later OnSkinRewarded read it.
  skinIndex = skin;
  SetupAdButton();
  ShowSkin();
  AnimateIn();
}

void UISkinUnlocked::SetupAdButton() {
  if (watchAdBtn) {
    watchAdBtn->Setup(kPlacement, engine::WeakBind(this, &UISkinUnlocked::OnSkinRewarded), nullptr, 10);
  }
  if (!panelAsButton) return;
  // Stays off until EnableButtons, so a tap during the entrance doesn't start the ad through the
  // panel.
  panelAsButton->SetInteractable(false);
  // A tap anywhere on the panel is a tap on the ad button, once it may be pressed.
  if (engine::Button* ad = watchAdBtn ? watchAdBtn->GetComponent<engine::Button>() : nullptr)
    panelAsButton->onClick = ad->onClick;
}

void UISkinUnlocked::ShowSkin() {
  GameResources* resources = SceneRefs::gameResources().get();
  // An index outside the skins leaves the preview, rarity text and background as they were.
  if (!resources || skinIndex < 0 || skinIndex >= static_cast<int>(resources->boxSkins.size())) return;
  const SkinInfo& skin = resources->boxSkins[static_cast<size_t>(skinIndex)];
  if (boxMeshFilter && boxMeshRenderer) {
    // The plain look goes on first and the template's over it. If the template has no mesh,
    // BorrowLook changes nothing and the plain look remains.
    UIPreviewModel::DressPlainBox(skinIndex, *boxMeshFilter, *boxMeshRenderer);
    if (const engine::Prefab* look = skin.throwable.get()) UIPreviewModel::BorrowLook(*look, *boxMeshFilter, *boxMeshRenderer);
  }
  struct Look {
    Rarity rarity;
    const char* key;
    const engine::Sprite* background;
  };
  // A rarity missing from this table keeps the existing text and background; a new one needs a row
  // here.
  const Look looks[3] = {{Rarity::Uncommon, "uncommon", uncommonBgSprite},
                         {Rarity::Rare, "rare", rareBgSprite},
                         {Rarity::Epic, "epic", epicBgSprite}};
  for (const Look& look : looks) {
    if (look.rarity != skin.rarity) continue;
    if (rarityText) rarityText->text = KelvoraLocalizationText::Upper(look.key);
    if (gradientBg) gradientBg->sprite = look.background;
  }
}

void UISkinUnlocked::AnimateIn() {
  tw::TweenSequence sequence = tw::NewSequence();
  // Ties the sequence to this screen as its tween target.
  sequence.SetTarget(this);
  PrizeReveal::Append(sequence, previewHolder.get(), titleRibbon.get());
  sequence.AppendInterval(0.25f);
  if (ropeHolder) {
    const engine::Vector3 p = ropeHolder->localPosition();
    // Moved up at once, while the reveal is still playing, so the rope is out of place until its
    // turn. It then drops 690, from y 1645 to 955, with x and z kept.
    ropeHolder->SetLocalPosition({p.x, 1645, p.z});
    sequence.Append(tw::LocalMoveY(*ropeHolder, 955, 0.35f).SetEase(tw::Ease::OutBack));
  }
  // Appended last, so the buttons wait for the rope; without a rope they follow the pause
  // directly.
  sequence.AppendCallback(engine::WeakBind(this, &UISkinUnlocked::EnableButtons));
}

void UISkinUnlocked::EnableButtons() {
  if (panelAsButton) panelAsButton->SetInteractable(true);
  if (noThanksBtn) noThanksBtn->SetActive(true);
  // Swings to 5 degrees and back without end; started here so it doesn't overlap the drop.
  if (ropeHolder)
    tw::LocalRotate(*ropeHolder, {0, 5, 0}, 1.5f).SetEase(tw::Ease::InOutQuad).SetLoops(-1, tw::LoopType::Yoyo);
}

void UISkinUnlocked::OnSkinRewarded() {
  // Missing widgets become null entries, which the loop skips.
  for (engine::GameObject* go : {titleRibbon ? titleRibbon->gameObject() : nullptr,
                                 watchAdBtn ? watchAdBtn->gameObject() : nullptr, noThanksBtn.get()})
    if (go) go->SetActive(false);
  if (unlockedTitleRibbon) unlockedTitleRibbon->SetActive(true);
  if (okBtn) okBtn->SetActive(true);
  // The panel carries the ad button's click, so hiding that button alone would leave a tap on the
  // panel able to ask for the ad again.
  if (panelAsButton) panelAsButton->SetInteractable(false);
  // Unlocked before the launcher builds its box, so the new box is made from the updated save.
  if (SaveData* save = GameManager::saveData()) save->unlocks.UnlockSkin(skinIndex, true);
  LevelController* level = SceneRefs::levelController().get();
  if (BoxController* launcher = level ? level->BoxController() : nullptr) launcher->CreateBox();
}

}  // namespace game
