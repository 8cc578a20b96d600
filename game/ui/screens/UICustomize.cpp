/*
 * Runs the customisation shop: enabling it rebuilds the tabs, cells and 3D previews for the
 * launcher in use, then slides the panels in. Cells report back through OnSelect and OnActivate,
 * and both handlers use the cell's class to find its list and the preview to rebuild. The Show
 * functions check that the holder is active, and the Build functions replace what it holds. Exit
 * slides the panels out and only then hides the screen and brings the HUD back.
 */
#include "game/ui/screens/UICustomize.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Gun.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/UICharacterCell.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIPreviewModel.h"
#include "game/ui/screens/UISkinCell.h"
#include "game/ui/screens/UISlingshotCell.h"

namespace game {

namespace tw = engine::tween;

namespace {

// Anchored y of the lower panel: AnimateIn moves it from hidden to shown, Exit back to hidden.
constexpr float kLowerPanelHidden = -1494.5f;
constexpr float kLowerPanelShown = -185;
// Local y of the rope holder, which starts at the larger value and comes down to the smaller one.
constexpr float kRopeHidden = 1645;
constexpr float kRopeShown = 955;

// In the canvas units the panel is laid out in, as every other slide-in.
float OffscreenLeft(const engine::Transform* panel) { return -1.5f * GameUtils::CanvasWidth(panel); }

void ShowHud(bool visible) {
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(visible);
}

}  // namespace

void UICustomize::OnEnable() {
  UIPanel::OnEnable();
  Fill();
}

// The given tab is left as it is; null would switch off all the tabs in the list.
void UICustomize::TabToggled(UITab* tab) {
  for (const engine::Ref<UITab>& other : tabs)
    if (other && other.get() != tab) other->Toggle(false);
}

void UICustomize::SetupTab(UITab& tab) {
  const bool slingshot = UIGameplay::IsSlingshot();
  const TabType kind = tab.GetTabType();
  // Characters and slingshots exclude each other by launcher, while a tab of another kind stays
  // available with both.
  if ((kind == TabType::CHARACTERS && slingshot) || (kind == TabType::SLINGSHOTS && !slingshot)) {
    tab.gameObject()->SetActive(false);
  } else {
    tab.gameObject()->SetActive(true);
    tab.Init();
    // Left off here, because Fill switches on the first tab once all of them are set up.
    tab.Toggle(false);
  }
  tab.onActivate.AddListener(engine::WeakBind(this, &UICustomize::RefreshBuyButtons));
}

// TCell decides which component is fetched from the new object, while the list holds it as a plain
// UICell. That class matters later: ListOf and ShowPreviewOf tell the cells apart by it.
template <class TCell>
void UICustomize::AddCell(const PrefabRef& prefab, engine::Transform* parent, std::vector<engine::Ref<UICell>>& list,
                          int id) {
  const engine::Prefab* tmpl = prefab.get();
  if (!tmpl || !parent) return;
  engine::GameObject* go = engine::Instantiate(*tmpl, parent);
  UICell* cell = go ? go->GetComponent<TCell>() : nullptr;
  if (!cell) return;
  // Listed and wired before Setup, so whatever Setup sets off already finds this panel's handlers
  // in place.
  list.push_back(cell);
  cell->OnSelect = engine::WeakBind(this, &UICustomize::OnCellSelected);
  cell->OnActivate = engine::WeakBind(this, &UICustomize::OnCellActivated);
  cell->Setup(id);
}

void UICustomize::Fill() {
  ShowPreviewLayer();
  for (const engine::Ref<UITab>& tab : tabs)
    if (tab) SetupTab(*tab);
  if (!tabs.empty() && tabs.front()) tabs.front()->Toggle(true);

  for (engine::Transform* parent : {grid.get(), characterGrid.get(), slingshotGrid.get()})
    TransformExtensions::DestroyChildren(parent);
  // The lists are emptied together with the grids, as their entries refer to the cells just
  // destroyed.
  skinCells.clear();
  characterCells.clear();
  slingshotCells.clear();

  ShowHud(false);
  SaveData* save = GameManager::saveData();
  GameResources* resources = SceneRefs::gameResources().get();
  // The previews start with the equipped items. Without a save they are skipped, but the cells are
  // still built.
  if (save) ShowBoxPreview(save->unlocks.selected_skin);
  if (resources) {
    // A box skin's id is its index in `boxSkins`, the same number BuildBoxPreview uses to find it.
    for (size_t i = 0; i < resources->boxSkins.size(); ++i)
      AddCell<UISkinCell>(skinCellPrefab, grid.get(), skinCells, static_cast<int>(i));
    if (UIGameplay::IsSlingshot()) {
      if (save) ShowSlingshotPreview(save->currentElastic);
      for (const ElasticLauncherSkin& skin : resources->LauncherData.elasticData)
        AddCell<UISlingshotCell>(slingshotCellPrefab, slingshotGrid.get(), slingshotCells,
                                 static_cast<int>(skin.skinType));
    } else {
      if (save) ShowCharacterPreview(save->currentPlayer);
      // The character's type becomes the cell id, and BuildCharacterPreview uses it as an index
      // into the same data, so entry n must have type n.
      for (const Character& character : resources->Players.data)
        AddCell<UICharacterCell>(characterCellPrefab, characterGrid.get(), characterCells,
                                 static_cast<int>(character.type));
    }
  }
  AnimateIn();
}

void UICustomize::RefreshBuyButtons() {
  // Goes through all three lists, not just the cells of the tab that was switched on.
  for (auto* list : {&skinCells, &characterCells, &slingshotCells})
    for (const engine::Ref<UICell>& cell : *list)
      if (cell) cell->UpdateBuyButton();
}

// The result is a reference to the member list itself. A cell that is neither a character nor a
// slingshot counts as a box skin.
std::vector<engine::Ref<UICell>>& UICustomize::ListOf(UICell* cell) {
  if (dynamic_cast<UICharacterCell*>(cell)) return characterCells;
  if (dynamic_cast<UISlingshotCell*>(cell)) return slingshotCells;
  return skinCells;
}

void UICustomize::ShowPreviewOf(UICell* cell) {
  if (dynamic_cast<UICharacterCell*>(cell)) ShowCharacterPreview(cell->skinId);
  else if (dynamic_cast<UISlingshotCell*>(cell)) ShowSlingshotPreview(cell->skinId);
  else ShowBoxPreview(cell->skinId);
}

void UICustomize::OnCellActivated(UICell* cell) {
  if (!cell) return;
  ShowPreviewOf(cell);
  // The tapped cell is in this list too, so it gets Deactivate along with its neighbours.
  for (const engine::Ref<UICell>& other : ListOf(cell))
    if (other) other->Deactivate();
}

void UICustomize::OnCellSelected(UICell* cell) {
  if (!cell) return;
  // Every cell of the list is deselected first, the chosen one included, so SetSelected has to
  // come after the loop or it would be undone.
  for (const engine::Ref<UICell>& other : ListOf(cell))
    if (other) other->SetDeselected();
  cell->SetSelected();
  ShowPreviewOf(cell);
  // Two yoyo loops of 0.15 carry the rope 25 along y and back, so it ends where it began after
  // 0.3.
  if (ropeHolder)
    tw::LocalMove(*ropeHolder, {0, 25, 0}, 0.15f).SetRelative().SetLoops(2, tw::LoopType::Yoyo).SetUpdate(true);
}

void UICustomize::ShowBoxPreview(int skin) {
  if (ropeHolder && ropeHolder->gameObject()->activeSelf()) BuildBoxPreview(skin);
}

void UICustomize::BuildBoxPreview(int skin) {
  GameResources* resources = SceneRefs::gameResources().get();
  // Checked before the carrier is emptied, so an unknown skin leaves the current preview in place.
  if (!resources || skin < 0 || skin >= static_cast<int>(resources->boxSkins.size())) return;
  if (ropeHolder->childCount() == 0 || ropeHolder->GetChild(0)->childCount() == 0) return;
  engine::Transform* carrier = ropeHolder->GetChild(0)->GetChild(0);
  TransformExtensions::DestroyChildren(carrier);
  const SkinInfo& info = resources->boxSkins[static_cast<size_t>(skin)];
  // A skin with a throwable of its own is shown as that model; the others share the plain box,
  // dressed for the skin below.
  if (const engine::Prefab* model = info.throwable.get()) {
    UIPreviewModel::SetStencilRef(UIPreviewModel::Create(*model, carrier, previewLayer), 1);
    return;
  }
  const engine::Prefab* plain = previewBoxPrefab.get();
  engine::GameObject* copy = plain ? UIPreviewModel::Create(*plain, carrier, previewLayer) : nullptr;
  auto* filter = copy ? copy->GetComponentInChildren<engine::MeshFilter>(true) : nullptr;
  auto* renderer = copy ? copy->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  // Dressing needs both the mesh filter and the renderer, which may sit on a child of the copy.
  if (!filter || !renderer) return;
  UIPreviewModel::DressPlainBox(skin, *filter, *renderer);
  // Drawn inside the stage's window, as the models are.
  UIPreviewModel::SetStencilRef(copy, 1);
}

void UICustomize::ShowCharacterPreview(int type) {
  if (characterHolder && characterHolder->gameObject()->activeSelf()) BuildCharacterPreview(type);
}

void UICustomize::BuildCharacterPreview(int type) {
  GameResources* resources = SceneRefs::gameResources().get();
  // The type is used as an index below, so it must lie within the list. As this comes before the
  // holder is emptied, a bad value keeps the present character.
  if (!resources || type < 0 || type >= static_cast<int>(resources->Players.data.size())) return;
  const engine::Prefab* tmpl = resources->Players.data[static_cast<size_t>(type)].player.get();
  TransformExtensions::DestroyChildren(characterHolder.get());
  engine::GameObject* copy = tmpl ? UIPreviewModel::Create(*tmpl, characterHolder.get(), previewLayer) : nullptr;
  Player* player = copy ? copy->GetComponent<Player>() : nullptr;
  if (!player) return;
  // A copy that has not woken takes its gun in hand when it does; asking for the gun
  // here as well would give it two.
  if (!copy->activeInHierarchy()) return;
  // The gun came with the wake-up, after the copy was moved to its layer.
  TransformExtensions::SetLayerRecursively(copy, previewLayer);
  player->SetUIMaterial();
  // The gun has a material of its own to switch, and a player without one is shown empty-handed.
  if (Gun* gun = player->GetCurrentGun()) gun->SetUIMaterial(1);
}

void UICustomize::ShowSlingshotPreview(int type) {
  if (slingshotHolder && slingshotHolder->gameObject()->activeSelf()) BuildSlingshotPreview(type);
}

void UICustomize::BuildSlingshotPreview(int type) {
  GameResources* resources = SceneRefs::gameResources().get();
  // Found by type and not by position, so the order of the slingshot data does not matter here.
  const ElasticLauncherSkin* skin =
      resources ? resources->LauncherData.GetElasticSkinByType(static_cast<ElasticSkinType>(type)) : nullptr;
  // The holder is emptied even when no skin was found, so an unknown type shows no slingshot at
  // all.
  TransformExtensions::DestroyChildren(slingshotHolder.get());
  if (const engine::Prefab* tmpl = skin ? skin->preview.get() : nullptr)
    UIPreviewModel::Create(*tmpl, slingshotHolder.get(), previewLayer);
}

void UICustomize::AnimateIn() {
  // The steps run one after another: with all parts present, 0.3 for the lower panel, 0.25 for the
  // upper, a pause of 0.25 and 0.35 for the rope put the swing at 1.15.
  tw::TweenSequence sequence = tw::NewSequence();
  sequence.SetTarget(this).SetUpdate(true);
  if (ropeHolder) {
    // The endless swing of an earlier opening may still be running and would overwrite the angle
    // set here. Starting at -5 makes SwingRope, which turns to 5, swing evenly about the middle.
    tw::Kill(ropeHolder.get());
    ropeHolder->SetLocalEulerAngles({0, -5, 0});
  }
  if (lowerPanel)
    sequence.Append(tw::AnchorPosY(*lowerPanel, kLowerPanelShown, 0.3f).From(kLowerPanelHidden).SetEase(tw::Ease::OutBack));
  if (upperPanel) sequence.Append(tw::AnchorPosX(*upperPanel, 0, 0.25f).From(OffscreenLeft(upperPanel.get())));
  sequence.AppendInterval(0.25f);
  if (ropeHolder) {
    const engine::Vector3 p = ropeHolder->localPosition();
    // Raised at once, because its own move starts only after the panels are in and the rope would
    // otherwise be seen at its old height until then.
    ropeHolder->SetLocalPosition({p.x, kRopeHidden, p.z});
    sequence.Append(tw::LocalMoveY(*ropeHolder, kRopeShown, 0.35f).SetEase(tw::Ease::OutBack));
  }
  sequence.AppendCallback(engine::WeakBind(this, &UICustomize::SwingRope));
}

void UICustomize::SwingRope() {
  if (!ropeHolder) return;
  // Loops without end between the angle it starts from and 5 degrees, until AnimateIn kills it at
  // the next opening.
  tw::LocalRotate(*ropeHolder, {0, 5, 0}, 1.5f)
      .SetEase(tw::Ease::InOutQuad)
      .SetLoops(-1, tw::LoopType::Yoyo)
      .SetUpdate(true);
}

void UICustomize::Exit() {
  tw::TweenSequence sequence = tw::NewSequence();
  sequence.SetTarget(this).SetUpdate(true);
  if (upperPanel) sequence.Append(tw::AnchorPosX(*upperPanel, OffscreenLeft(upperPanel.get()), 0.175f));
  if (lowerPanel) sequence.Append(tw::AnchorPosY(*lowerPanel, kLowerPanelHidden, 0.2f).SetEase(tw::Ease::InBack));
  // Closing waits for the end of the sequence; hiding the panel earlier would cut off the slides.
  sequence.AppendCallback(engine::WeakBind(this, &UICustomize::CloseCustomize));
}

void UICustomize::CloseCustomize() {
  ShowHud(true);
  Hide();
}

void UICustomize::ShowPreviewLayer() {
  // The mask is replaced and not added to, so from here on the camera draws the preview layer
  // alone.
  if (engine::Camera* camera = SceneRefs::perspectiveCamera().get())
    camera->cullingMask = engine::LayerMask::Of(previewLayer);
}

}  // namespace game
