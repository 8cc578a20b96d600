/*
 * Runs the build shop that follows a throw: it pays the throw's hammers and coins, offers random
 * unlocked obstacles, previews the chosen one as a hologram at the box and builds it in the level.
 * Opening builds the sheet at once or, when a free skin is due, after the reward panel has closed.
 * A selection refreshes the preview and its overlap list, which then decides whether buying is
 * allowed. Buying and the rewarded multi-build both set isPlacing and end in a delayed Exit.
 * Balances change in the save at once, while flying icons move the visible counters.
 */
#include "game/ui/screens/UISpawnShop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/WeakBind.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Box.h"
#include "game/physics/BoxController.h"
#include "game/physics/Spawnable.h"
#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/ui/framework/ButtonInteraction.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/UISkinUnlockProgress.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/WatchAdButton.h"
#include "game/ui/screens/WorldTextHelper.h"

namespace game {

namespace tw = engine::tween;
using engine::Vector3;

namespace {

constexpr float kExitDelay = 1.5f;
constexpr float kEffectLifetime = 2.0f;
constexpr int kMaxIcons = 100;

BoxController* CurrentLauncher() {
  LevelController* level = SceneRefs::levelController().get();
  return level ? level->BoxController() : nullptr;
}

ButtonInteraction* InteractionOf(const engine::Component* c) {
  return c ? c->GetComponent<ButtonInteraction>() : nullptr;
}

engine::Button* ButtonOf(const WatchAdButton* ad) { return ad ? ad->GetComponent<engine::Button>() : nullptr; }

// A world point as the main camera's viewport point (the flying icons' start and end).
Vector3 ToViewport(const Vector3& world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->WorldToViewportPoint(world) : Vector3(0.5f, 0.5f, 10);
}

void PlaySound(SoundEffect* Sounds::*which) {
  if (Sounds* sounds = SceneRefs::sounds(); sounds && sounds->*which) (sounds->*which)->Play(1);
}

// Copies beyond the original: a Mine gives 3, so 4 are built in all. Types not listed return the
// value passed in, leaving extraCount as it was.
int ExtraCopies(SpawnableType type, int current) {
  switch (type) {
    case SpawnableType::Conveyor:
    case SpawnableType::Rocket: return 2;
    case SpawnableType::Mine:
    case SpawnableType::Drone:
    case SpawnableType::Trampoline: return 3;
    default: return current;
  }
}

}  // namespace

// At least 1 hammer, so a very short throw still pays: distance 3 at ratio 0.1 floors to 0 and
// becomes 1, while 25 at 0.1 gives 2.
int UISpawnShop::HammersFor(float distance, float ratio) {
  return std::max(1, static_cast<int>(std::floor(distance * ratio)));
}

int UISpawnShop::CoinsFor(float distance, float ratio) { return static_cast<int>(std::floor(distance * ratio)); }

// Even copies go right of h and odd ones left, a further gap out after each pair: offsets +1, -1,
// +2, -2 gaps for i = 0 to 3. A spot on or past a track end is mirrored to the other side of h,
// and the clamp catches what is still outside.
float UISpawnShop::MultiBuildX(float h, int i, float fromX, float toX) {
  const float direction = i % 2 == 0 ? 1.0f : -1.0f;
  const float offset = kMultiGap * static_cast<float>(i / 2 + 1);
  float x = h + direction * offset;
  if (x >= toX || x <= fromX) x = h - direction * offset;
  // std::clamp needs its low bound not above the high one; on a track shorter than its two margins
  // toX falls below fromX, and max then makes fromX the sole position.
  return std::clamp(x, fromX, std::max(fromX, toX));
}

engine::Transform* UISpawnShop::Hologram() const {
  if (!holder) return nullptr;
  // A hologram being replaced stays a child until the end of the frame: the last one is current.
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    engine::Transform* child = holder->GetChild(i);
    if (!child->gameObject()->IsDestroyPending()) return child;
  }
  return nullptr;
}

void UISpawnShop::Awake() {
  // The hologram is only looked at: nothing in the world touches it.
  for (int layer = 0; layer < engine::Layers::Count; ++layer)
    engine::Physics::IgnoreLayerCollision(kHologramLayer, layer, true);
}

void UISpawnShop::Show() {
  UIPanel::Show();
  OpenShop();
}

void UISpawnShop::Hide() {
  // A build that is paid but still waiting for its icons is placed before the panel goes;
  // otherwise the hammers would be spent for nothing.
  OnHammersArrived();
  UIPanel::Hide();
}

void UISpawnShop::ResetVisit() {
  cells.clear();
  overlapping.clear();
  selectedCell = nullptr;
  pulseTween.Kill();
  isPlacing = false;
  skinUnlockPending = false;
  placePending_ = false;
  exiting_ = false;
  // A screen opened again in the same scene starts with its buttons live.
  if (exitButton) exitButton->SetInteractable(true);
  if (engine::Button* b = ButtonOf(adRewardButton.get())) b->SetInteractable(true);
  ButtonInteraction* adBuild = InteractionOf(adBuildButton.get());
  engine::Button* adBuildClick = ButtonOf(adBuildButton.get());
  if (adBuild && adBuildClick && adBuild->_originalEvent && adBuildClick->onClick != adBuild->_originalEvent)
    adBuild->Set(true, true, "");
}

// Prepares what the sheet needs before BuildShop: prices for the cells, counters for the rewards,
// and the holder that carries the hologram. The order matters at the end, since ShowSkinProgress
// decides through skinUnlockPending whether BuildShop runs now or later from OnSkinUnlockedClosed.
void UISpawnShop::OpenShop() {
  ResetVisit();
  if (GameResources* resources = SceneRefs::gameResources().get()) resources->LoadSpawnPrices();
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(false);
  if (UICurrencies* counters = SceneRefs::uiCurrencies().get()) {
    hammerCurrency = counters->GetCurrency(CurrencyType::Hammers);
    // The counters start from the saved balances; the throw's reward then counts up on them.
    for (CurrencyType type : {CurrencyType::Hammers, CurrencyType::Coins})
      if (UICurrency* counter = counters->GetCurrency(type)) counter->UpdateCurrency(0, 0);
  }
  TransformExtensions::DestroyChildren(list.get());

  BoxController* launcher = CurrentLauncher();
  LevelController* level = SceneRefs::levelController().get();
  float x = level ? level->initialStartOffset + level->currentDistanceThrown : 0.0f;
  // The box's real position wins; the start offset plus the thrown distance serves when there is
  // no box visual. Only x is taken, so building happens at y and z 0 even if the box lies higher.
  if (launcher && launcher->boxVisual) x = launcher->boxVisual->position().x;
  holderPosition = {x, 0, 0};
  engine::GameObject* holderObject = engine::GameObject::Create("Holder", SceneRefs::trashBin().get());
  holder = holderObject->transform();
  holder->SetPosition(holderPosition);

  hologramMat = hologramMat ? std::make_shared<engine::Material>(*hologramMat)
                            : engine::Material::Create(engine::ShaderKind::Hologram, engine::Color::Hex(0x49E0FF));
  hologramColor = hologramMat->color();

  canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
  if (panel) panel->SetAnchoredPosition({panel->anchoredPosition().x, kHiddenY});
  ShowSkinProgress(0.5f);
  // While the bar fills towards a free skin the sheet waits off-screen: leaving
  // then (the back key presses this button) would lose the skin and the throw's hammers.
  if (skinUnlockPending) {
    if (exitButton) exitButton->SetInteractable(false);
    return;
  }
  BuildShop();
}

// Cells must exist before AnimateIn, whose end selects one, and the throw's hammers must be in the
// save by then so that the build button is judged with them included.
void UISpawnShop::BuildShop() {
  if (exitButton) exitButton->SetInteractable(true);
  CreateCells();
  FocusCamera();
  GrantThrowRewards();
  SetupAdButtons();
  AnimateIn();
}

// Draws kOffers types at random without repeats, by erasing each drawn type from a local copy of
// the unlocked list. A type whose Setup fails is not replaced, so fewer offers may show.
void UISpawnShop::CreateCells() {
  SaveData* save = GameManager::saveData();
  std::vector<SpawnableType> candidates = save ? save->unlocks.GetUnlockedSpawnables() : std::vector<SpawnableType>{};
  for (int n = 0; n < kOffers; ++n) {
    if (candidates.empty()) {
      engine::Log::Error("Not enough spawnables in resources");
      return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    const SpawnableType type = candidates[static_cast<size_t>(index)];
    candidates.erase(candidates.begin() + index);
    UISpawnCell* cell = spawnCellPrefab ? engine::InstantiateAs<UISpawnCell>(*spawnCellPrefab, list.get()) : nullptr;
    if (!cell) continue;
    // Stored before Setup, so a cell that drops itself stays in the list; loops over cells
    // therefore check both the Ref and IsDropped.
    cells.push_back(cell);
    cell->Setup(type, false);
    cell->onSelect = engine::WeakBind(this, &UISpawnShop::SelectCell);
  }
}

void UISpawnShop::FocusCamera() {
  if (CameraController* camera = CameraController::Instance()) camera->BuildMode(holder.get());
}

// Credits the throw's hammers and coins in the save first and then lets texts and icons present
// them from the box's position; the visible counter rises as icons arrive. It runs once per
// BuildShop, and a second run would pay the same throw again.
void UISpawnShop::GrantThrowRewards() {
  SaveData* save = GameManager::saveData();
  LevelController* level = SceneRefs::levelController().get();
  GameResources* resources = SceneRefs::gameResources().get();
  if (!save || !level) return;
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  const float d = level->currentDistanceThrown;
  const int hammers = HammersFor(d, config.distance_to_hammer_ratio);
  const int coins = CoinsFor(d, config.distanceToCoinRatio);

  BoxController* launcher = CurrentLauncher();
  const Vector3 p = launcher && launcher->boxVisual ? launcher->boxVisual->position() : holderPosition;
  const Vector3 v = ToViewport(p);
  WorldTextHelper* texts = SceneRefs::worldTextHelper().get();
  UICurrencies* counters = SceneRefs::uiCurrencies().get();

  // The text of a reward starts with its delay, its icons take theirs.
  auto pay = [&](int amount, const char* one, const char* many, float textDelay, float delay, UICurrency* counter,
                 const engine::Prefab* icon) {
    if (texts)
      texts->ShowText(KelvoraLocalizationText::Upper(amount == 1 ? one : many, std::to_string(amount)),
                      p + Vector3(0, 0.5f, 0), textDelay, 1.5f, engine::Color::White(), 4);
    engine::Ref<UICurrency> target = counter;
    FlyingCurrency::FlyPointToRect(
        icon, amount, v, counter ? counter->Icon() : nullptr,
        {.onReach =
             [target](int n) {
               if (target) target->Add(n);
             },
         .delay = delay,
         .maxVisual = kMaxIcons,
         .zShift = -1});
  };
  save->AddHammers(hammers);
  pay(hammers, "hammers_one", "hammers_n", 0, 0.35f, hammerCurrency.get(),
      resources ? resources->flyingHammer.get() : nullptr);

  Box* box = launcher ? launcher->GetBox() : nullptr;
  // Coins are paid for a special box alone; their 1.25 s delay lets the hammer text and icons go
  // ahead.
  if (coins > 0 && box && box->IsSpecialBox()) {
    save->AddCoins(coins);
    pay(coins, "coins_one", "coins_n", 1.25f, 1.25f, counters ? counters->GetCurrency(CurrencyType::Coins) : nullptr,
        resources ? resources->flyingCoin.get() : nullptr);
  }
}

// A build button's message starts where it shows whole and over nothing: in the
// middle of the screen, in the free band above the sheet (each button keeps its
// message's own start at the middle of its anchors).
void UISpawnShop::PlaceButtonMessages() {
  for (engine::Component* owner : {static_cast<engine::Component*>(buildButton.get()),
                                   static_cast<engine::Component*>(adBuildButton.get())}) {
    ButtonInteraction* interaction = InteractionOf(owner);
    engine::Text* message = interaction ? interaction->floatingText.get() : nullptr;
    auto* button = owner ? dynamic_cast<engine::RectTransform*>(owner->transform()) : nullptr;
    engine::RectTransform* rect = message ? message->rectTransform() : nullptr;
    if (!rect || !button) continue;
    const engine::Vector2 size = button->rect().size();
    // A size of zero would divide by zero below; the message then keeps its old anchors.
    if (size.x <= 0 || size.y <= 0) continue;
    // Anchors are fractions of the button's rect, 0.5 being its middle. A button 400 wide at x =
    // -100 gets 0.5 + 100 / 400 = 0.75, which is 100 units right of its middle and so back at the
    // centre; the rise is turned into a fraction of the height in the same way.
    const engine::Vector2 at(0.5f - button->anchoredPosition().x / size.x, 0.5f + kMessageRise / size.y);
    rect->SetAnchors(at, at);
  }
}

void UISpawnShop::SetupAdButtons() {
  PlaceButtonMessages();
  SaveData* save = GameManager::saveData();
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  // The saved count goes up with each multi-build, so a limit of 2 offers the ad at counts 0 and 1
  // and shows the message at 2. Without a save the message is shown as well.
  if (save && save->multiple_spawnables_reward_count_available < config.multiple_spawnables_reward_count_available) {
    if (adBuildButton)
      adBuildButton->Setup(kMultiBuildPlacement, engine::WeakBind(this, &UISpawnShop::OnWatchAdMultiBuild), nullptr,
                           10);
  } else if (ButtonInteraction* interaction = InteractionOf(adBuildButton.get())) {
    interaction->Set(false, true, KelvoraLocalizationText::Upper("not_possible_to_build"));
  }
  if (config.watch_ad_hammer_enabled == 1 && adRewardButton) {
    adRewardButton->gameObject()->SetActive(true);
    adRewardButton->Setup(kHammersPlacement, engine::WeakBind(this, &UISpawnShop::OnWatchAdHammers), nullptr, 10);
    if (rewardHammerAmount) rewardHammerAmount->text = engine::Format("+{0}", config.watch_ad_hammer_reward);
  }
}

void UISpawnShop::AnimateIn() {
  if (!panel) {
    SelectFirstCell();
    return;
  }
  tw::AnchorPosY(*panel, kShownY, 0.3f)
      .From(kHiddenY)
      .SetEase(tw::Ease::OutBack)
      .OnComplete(engine::WeakBind(this, &UISpawnShop::SelectFirstCell));
}

void UISpawnShop::SelectFirstCell() {
  for (const engine::Ref<UISpawnCell>& cell : cells) {
    if (cell && !cell->IsDropped()) {
      SelectCell(cell.get());
      return;
    }
  }
}

void UISpawnShop::SelectCell(UISpawnCell* cell) {
  // The type and the price are settled once a build has begun; a new selection would change what
  // SpawnAt builds.
  if (isPlacing) return;
  PlaySound(&Sounds::selectObject);
  for (const engine::Ref<UISpawnCell>& c : cells) {
    if (!c || c->IsDropped()) continue;
    c->SetDeselected();
    if (c.get() != cell) continue;
    c->SetSelected();
    // Set before ShowPreview, which reads the type from it; UpdateBuildButtons comes last because
    // it needs the overlaps that ShowPreview finds.
    selectedCell = c;
    ShowPreview(c->GetSpawnObject());
    UpdateBuildButtons(c.get());
  }
}

void UISpawnShop::ShowPreview(const engine::Prefab* spawnable) {
  // The label below adds the original to the extras, so a Rocket with 2 extras reads as 3.
  if (selectedCell) extraCount = ExtraCopies(selectedCell->type, extraCount);
  // Stored in capitals with the small x of the count, so it is shown as it stands.
  if (xWatchAdText)
    xWatchAdText->text =
        KelvoraLocalizationText::Cased("build_n", TextTransformation::AsIs, std::to_string(extraCount + 1));
  pulseTween.Kill();
  TransformExtensions::DestroyChildren(holder.get());
  if (!spawnable || !holder) return;

  // The hologram is the template's look (its first child) without the obstacle's behaviour.
  engine::GameObject* temporary =
      engine::Instantiate(*spawnable, Vector3(holderPosition.x, 0, 0), engine::IdentityQuaternion(), nullptr);
  if (!temporary) return;
  engine::Transform* hologram = temporary->transform()->childCount() > 0 ? temporary->transform()->GetChild(0) : nullptr;
  // Moved out before the temporary object is destroyed, or the look would be destroyed with its
  // parent.
  if (hologram) hologram->SetParent(holder.get(), true);
  engine::Destroy(temporary);
  if (!hologram) return;

  for (engine::MeshRenderer* r : hologram->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    std::vector<std::shared_ptr<engine::Material>> slots(std::max<size_t>(1, r->sharedMaterials().size()), hologramMat);
    r->SetSharedMaterials(std::move(slots));
  }
  TransformExtensions::SetLayerRecursively(hologram->gameObject(), kHologramLayer);

  LevelController* level = SceneRefs::levelController().get();
  engine::Transform* built = level ? level->spawnablesHolder.get() : nullptr;
  for (int i = 0; built && i < built->childCount(); ++i) {
    engine::GameObject* child = built->GetChild(i)->gameObject();
    Spawnable* other = child->GetComponent<Spawnable>();
    if (!child->activeInHierarchy() || !other) continue;
    // The overlap list outlives a preview: an obstacle is added once when it is hit and removed,
    // with its mark, when the next hologram no longer touches it.
    auto at = std::find(overlapping.begin(), overlapping.end(), engine::Ref<Spawnable>(other));
    if (other->Intersects(hologram)) {
      if (at == overlapping.end()) overlapping.push_back(other);
      other->DisplayIntersect();
    } else if (at != overlapping.end()) {
      overlapping.erase(at);
      other->HideIntersect();
    }
  }

  const Vector3 s = hologram->localScale();
  // Shrinks by 0.05 per axis and back, for ever: a scale of 1 swings between 1 and 0.95.
  pulseTween = tw::Scale(*hologram, s - Vector3(0.05f), 0.35f)
                   .SetEase(tw::Ease::InOutSine)
                   .SetLoops(-1, tw::LoopType::Yoyo)
                   .SetTarget(hologram);
  UpdateHologramColor();
}

void UISpawnShop::UpdateHologramColor() {
  if (hologramMat) hologramMat->SetColor(overlapping.empty() ? hologramColor : engine::Color(1, 0, 0, 1));
}

void UISpawnShop::UpdateBuildButtons(UISpawnCell* cell) {
  ButtonInteraction* interaction = InteractionOf(buildButton.get());
  SaveData* save = GameManager::saveData();
  if (!interaction || !cell) return;
  // Hammers are checked before room, so a player lacking both reads the hammer message.
  if (!save || !save->HasEnoughHammers(cell->GetPrice())) {
    interaction->Set(false, true, KelvoraLocalizationText::Upper("not_enough_hammers"));
    return;
  }
  if (overlapping.empty())
    interaction->Set(true, true, "");
  else
    interaction->Set(false, true, KelvoraLocalizationText::Upper("not_enough_space"));
}

void UISpawnShop::BuyAndPlace() {
  SaveData* save = GameManager::saveData();
  // One build per visit, and only with room for it: a second click or a blocked
  // spot must not take hammers for nothing.
  if (isPlacing || !selectedCell || !save || !overlapping.empty()) return;
  const int price = selectedCell->GetPrice();
  if (!save->HasEnoughHammers(price)) return;
  // Paid before Place, which raises isPlacing in the same call, so no click can get between
  // payment and build.
  save->AddHammers(-price);
  // Down from what the counter shows: the throw's hammers may still be flying in.
  if (hammerCurrency) hammerCurrency->Spend(price, 0.5f, 0.2f);
  Place();
}

void UISpawnShop::SetBuildButtonsIdle() {
  if (ButtonInteraction* b = InteractionOf(buildButton.get())) b->Set(false, true, "");
  if (ButtonInteraction* b = InteractionOf(adBuildButton.get())) b->Set(false, true, "");
  if (exitButton) exitButton->SetInteractable(false);
  if (engine::Button* b = ButtonOf(adRewardButton.get())) b->SetInteractable(false);
}

void UISpawnShop::Place() {
  pulseTween.Kill();
  isPlacing = true;
  // Marks a paid obstacle as owed before the icons leave. Their arrival, Exit and Hide all call
  // OnHammersArrived, and whichever comes first builds it.
  placePending_ = true;
  if (selectedCell) selectedCell->SetGrayscale(true);
  SetBuildButtonsIdle();
  GameResources* resources = SceneRefs::gameResources().get();
  FlyingCurrency::FlyRectToPoint(
      resources ? resources->flyingHammer.get() : nullptr, selectedCell ? selectedCell->GetPrice() : 0,
      hammerCurrency ? hammerCurrency->Icon() : nullptr, ToViewport(holderPosition + Vector3(1, 0, 0)),
      {.onComplete = engine::WeakBind(this, &UISpawnShop::OnHammersArrived),
       .maxVisual = kMaxIcons,
       .zShift = -1,
       .staggerScale = 0});
  ExitLater();
}

void UISpawnShop::ExitLater() {
  tw::DelayedCall(kExitDelay, engine::WeakBind(this, &UISpawnShop::Exit), true).SetTarget(this);
}

void UISpawnShop::OnHammersArrived() {
  if (!placePending_) return;
  // Cleared before the build, so the later callers find nothing owed and the obstacle is placed
  // once.
  placePending_ = false;
  SpawnAt(holderPosition, true);
}

// Builds the selected obstacle at the point and, with save set, records it and raises its purchase
// counter, which moves the next one along the price list. Copies pass false since their place is
// not final until CheckIntersectionAndMove has run. Returns null when there is no template or the
// copy lacks a Spawnable.
Spawnable* UISpawnShop::SpawnAt(const Vector3& position, bool save) {
  const engine::Prefab* prefab = selectedCell ? selectedCell->GetSpawnObject() : nullptr;
  if (!prefab) return nullptr;
  LevelController* level = SceneRefs::levelController().get();
  engine::GameObject* copy =
      engine::Instantiate(*prefab, position, engine::IdentityQuaternion(), level ? level->spawnablesHolder.get() : nullptr);
  TransformExtensions::DestroyChildren(holder.get());
  if (!copy) return nullptr;
  TransformExtensions::SetLayerRecursively(copy, kBuiltLayer);
  Spawnable* spawnable = copy->GetComponent<Spawnable>();
  if (!spawnable) return nullptr;
  if (SaveData* data = save ? GameManager::saveData() : nullptr) {
    data->spawns.SaveSpawn(spawnable->GetDataToSave());
    data->spawns.IncrementSpawnCounter(spawnable->type);
  }
  PlayPlaceEffects(spawnable);
  return spawnable;
}

void UISpawnShop::PlayPlaceEffects(Spawnable* spawnable) {
  if (!spawnable) return;
  engine::Transform* frame = spawnable->GetFrameTransform();
  engine::SpriteRenderer* sprite = frame ? frame->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (placeEffect) {
    engine::GameObject* effect = engine::Instantiate(*placeEffect, SceneRefs::trashBin().get(), false);
    if (effect) {
      effect->transform()->SetPosition(frame ? frame->position() : spawnable->transform()->position());
      for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Set before Play so the burst covers the obstacle's frame; without a frame sprite the
        // effect keeps its own shape.
        if (sprite) ps->shape.scale = {sprite->size.x, sprite->size.y, 0};
        ps->Play();
      }
      engine::Ref<engine::GameObject> doomed = effect;
      tw::DelayedCall(kEffectLifetime, [doomed] {
        if (doomed) engine::Destroy(doomed.get());
      }, true);
    }
  }
  engine::Transform* t = spawnable->transform();
  tw::Scale(*t, t->localScale(), 0.15f).From(Vector3(1.2f));
  PlaySound(&Sounds::buildObject);
}

void UISpawnShop::OnWatchAdMultiBuild() { PlaceMultipleReward(); }

// Builds the original and its copies as the ad's reward without taking hammers; the use is counted
// up front against the limit checked in SetupAdButtons.
void UISpawnShop::PlaceMultipleReward() {
  if (isPlacing) return;
  if (SaveData* save = GameManager::saveData()) save->multiple_spawnables_reward_count_available += 1;
  // The copies are placed over several frames: nothing else may end the visit meanwhile.
  isPlacing = true;
  pulseTween.Kill();
  SetBuildButtonsIdle();
  // Both branches give the same total: a Mine with 3 extras yields the original plus 3 copies or,
  // when the box's point is blocked, 4 copies along the track.
  if (overlapping.empty()) {
    if (Spawnable* original = SpawnAt(holderPosition, true)) original->gameObject()->name = "original";
  } else {
    extraCount += 1;  // the copy that has no room at the box's point goes along the track
  }
  PlaceMultiple();
}

void UISpawnShop::PlaceMultiple() { engine::StartSequence(this, PlaceMultipleRoutine()); }

// Places the copies 0.2 s apart within the track less a margin at each end; 3 copies take 0.6 s,
// and the exit delay is counted from there. Each copy is checked and moved before the next is
// placed, so later ones meet its new spot.
engine::Sequence UISpawnShop::PlaceMultipleRoutine() {
  LevelController* level = SceneRefs::levelController().get();
  const float start = level ? level->initialStartOffset : 0.0f;
  const float fromX = start + kTrackMargin;
  const float toX = start + (level ? level->distanceToFinish : 0.0f) - kTrackMargin;
  for (int i = 0; i < extraCount; ++i) {
    const float x = MultiBuildX(holderPosition.x, i, fromX, toX);
    if (Spawnable* copy = SpawnAt({x, holderPosition.y, holderPosition.z}, false)) {
      copy->gameObject()->name = "obj" + std::to_string(i);
      copy->CheckIntersectionAndMove(fromX, toX, false, true);
    }
    co_await engine::Seconds(0.2f);
  }
  ExitLater();
}

void UISpawnShop::OnWatchAdHammers() { GrantAdHammers(); }

void UISpawnShop::GrantAdHammers() {
  if (engine::Button* b = ButtonOf(adRewardButton.get())) b->SetInteractable(false);
  const int reward = Kelvora::remoteConfig().watch_ad_hammer_reward;
  // Credited before the icons fly, so the build button can be judged with the new balance on the
  // next line; during a build it is left alone, since SetBuildButtonsIdle has blocked it.
  if (SaveData* save = GameManager::saveData()) save->AddHammers(reward);
  if (selectedCell && !isPlacing) UpdateBuildButtons(selectedCell.get());
  GameResources* resources = SceneRefs::gameResources().get();
  engine::Ref<UICurrency> target = hammerCurrency;
  FlyingCurrency::FlyRectToRect(
      resources ? resources->flyingHammer.get() : nullptr, reward,
      rewardHammerAmount ? rewardHammerAmount->rectTransform() : nullptr, target ? target->Icon() : nullptr,
      {.onReach =
           [target](int n) {
             if (target) target->Add(n);
           },
       .onComplete = engine::WeakBind(this, &UISpawnShop::HideAdHammersButton),
       .maxVisual = kMaxIcons,
       .zShift = -1});
}

void UISpawnShop::HideAdHammersButton() {
  auto* rect = adRewardButton ? dynamic_cast<engine::RectTransform*>(adRewardButton->transform()) : nullptr;
  // Both the end of the reward flight and Exit come here, so a button already switched off is left
  // alone.
  if (!rect || !rect->gameObject()->activeSelf()) return;
  engine::Ref<engine::GameObject> button = rect->gameObject();
  tw::AnchorPosX(*rect, -485, 0.25f).SetEase(tw::Ease::InBack).OnComplete([button] {
    if (button) button->SetActive(false);
  });
}

// Shows the skin bar and finds out whether a free skin is due. The bar is hidden when no skin is
// left to unlock; with skins enabled it slides in from 1.5 canvas widths to the right, 1620 for a
// canvas 1080 wide.
void UISpawnShop::ShowSkinProgress(float delay) {
  SaveData* save = GameManager::saveData();
  if (!unlockProgress || !save) return;
  const bool shown = save->unlocks.HasSkinsToUnlock();
  unlockProgress->gameObject()->SetActive(shown);
  if (!shown) return;
  // With the switch off the bar stands still at the saved progress.
  if (Kelvora::remoteConfig().skins_enabled != 1) {
    unlockProgress->ShowSavedProgress();
    return;
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(unlockProgress->transform())) {
    const float y = rect->anchoredPosition().y;
    rect->SetAnchoredPosition({1.5f * GameUtils::CanvasWidth(rect), y});
    tw::AnchorPosX(*rect, 0, 0.25f).SetEase(tw::Ease::OutBack, 0.5f).SetDelay(delay);
  }
  // The flag is set after this call, so the callback has to come later: run inside the call, it
  // would find skinUnlockPending false and return.
  const bool due = unlockProgress->ShowUnlockProgress(engine::WeakBind(this, &UISpawnShop::OnSkinProgressDone), delay);
  if (!due) return;
  skinUnlockPending = true;
  nextSkinId = save->unlocks.GetNextSkinToUnlock();
}

void UISpawnShop::OnSkinProgressDone() {
  if (!skinUnlockPending || !gameObject()->activeInHierarchy()) return;
  UIController* ui = SceneRefs::uiController().get();
  UISkinUnlocked* reward = ui ? ui->GetPanel<UISkinUnlocked>(PanelType::SkinUnlocked) : nullptr;
  SetPanelVisible(false);
  // Without a reward panel the visit goes on as if it had been closed, or the sheet would wait
  // off-screen for ever with its exit button off.
  if (!reward) {
    OnSkinUnlockedClosed();
    return;
  }
  reward->onClose = engine::WeakBind(this, &UISpawnShop::OnSkinUnlockedClosed);
  ui->Show(PanelType::SkinUnlocked);
  reward->Setup(nextSkinId);
}

void UISpawnShop::OnSkinUnlockedClosed() {
  if (!skinUnlockPending) return;
  // Cleared first, which lets a second close event fall through and Exit work again.
  skinUnlockPending = false;
  SetPanelVisible(true);
  // The shop may have been closed while the reward was showing.
  if (gameObject()->activeInHierarchy()) BuildShop();
}

// Makes the screen invisible and deaf to input while its object stays active, which the
// activeInHierarchy checks before BuildShop and in Exit need.
void UISpawnShop::SetPanelVisible(bool visible) {
  if (!canvasGroup) return;
  canvasGroup->interactable = visible;
  canvasGroup->alpha = visible ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = visible;
}

void UISpawnShop::Exit() {
  // Leaving is refused during an exit already running and while a skin is due, so the slide and
  // the clean-up happen once.
  if (exiting_ || skinUnlockPending || !gameObject()->activeInHierarchy()) return;
  exiting_ = true;
  pulseTween.Kill();
  HideAdHammersButton();
  // Hammers already paid always buy their obstacle, even when their icons are late.
  OnHammersArrived();
  // The holder goes after the owed build, since SpawnAt still clears the hologram through it.
  if (holder) engine::Destroy(holder->gameObject());
  else engine::Log::Info("Holder doesnt exist, what did you do?");
  holder = nullptr;
  for (const engine::Ref<Spawnable>& s : overlapping)
    if (s) s->HideIntersect();
  if (!panel) {
    Hide();
    return;
  }
  tw::AnchorPosY(*panel, kHiddenY, 0.2f)
      .SetEase(tw::Ease::InBack)
      .OnComplete(engine::WeakBind(this, &UISpawnShop::Hide));
}

}  // namespace game
