/*
 * Presents one obstacle offer and reports clicks on it through onSelect. Enabling binds the click
 * and gives the cell its own material; Setup then fills in the template, texts and price or drops
 * the cell, and hammer changes re-evaluate affordability against that price.
 */
#include "game/ui/screens/UISpawnCell.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Sprites.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/KelvoraLocalizationText.h"

namespace game {

void UISpawnCell::OnEnable() {
  BindButton();
  ListenWhileEnabled(GameEvents::hammersChanged(), [this] { RefreshAffordable(); });
}

void UISpawnCell::OnDisable() {
  // The handle belongs to this enable period; removing it keeps a cell that is enabled again from
  // reporting each click twice.
  if (engine::Button* button = GetComponent<engine::Button>()) button->onClick->RemoveListener(clickHandle_);
  clickHandle_ = 0;
}

void UISpawnCell::BindButton() {
  // The listener is kept by the button, so it checks through a Ref that the cell still exists.
  engine::Ref<UISpawnCell> self = this;
  if (engine::Button* button = GetComponent<engine::Button>()) {
    clickHandle_ = button->onClick->AddListener([self] {
      if (self && self->onSelect) self->onSelect(self.get());
    });
  }
  // The cell's own copy, so greying one cell leaves the others coloured.
  grayscaleMat = grayscaleMat ? std::make_shared<engine::Material>(*grayscaleMat)
                              : engine::Material::Create(engine::ShaderKind::Unlit);
  effectAmountId = engine::Shader::PropertyToID(kEffectAmount);
  // The images share the one material, so a single float in SetGrayscale greys them together.
  for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->material = grayscaleMat;
}

bool UISpawnCell::Setup(SpawnableType spawnableType, bool free) {
  type = spawnableType;
  GameResources* resources = SceneRefs::gameResources().get();
  const SpawnableInfo* info = resources ? resources->Spawnables.Find(spawnableType) : nullptr;
  spawnable = info ? info->spawnable.get() : nullptr;
  if (!spawnable) {
    Drop();
    return false;
  }
  if (icon) icon->sprite = engine::Sprites::Find(info->icon);
  if (nameText) nameText->text = KelvoraLocalizationText::NameText("obstacle", info->name, TextTransformation::ToUpper);

  isFree = free;
  if (defaultLabel) defaultLabel->SetActive(!free);
  if (freeLabel) freeLabel->SetActive(free);
  const std::vector<int>* prices = resources->SpawnPrice ? resources->SpawnPrice->GetPrices(spawnableType) : nullptr;
  if (!prices || prices->empty()) {
    Drop();
    return false;
  }
  SaveData* save = GameManager::saveData();
  const int bought = save ? std::max(0, save->spawns.GetSpawnCounter(spawnableType)) : 0;
  // The price follows how many were bought and stays at the last entry: with prices 5, 10, 15, one
  // purchase gives 10 and seven give index min(7, 2) = 2, so 15.
  price = (*prices)[static_cast<size_t>(std::min(bought, static_cast<int>(prices->size()) - 1))];
  if (priceText) priceText->text = std::to_string(price);
  if (price == 0) {
    engine::Log::Info(engine::Format("MISSING PRICE FOR SPAWNABLE: {0}", info->name));
    Drop();
    return false;
  }
  return true;
}

void UISpawnCell::Drop() {
  // Set before the destroy request, since the object can still be met until the end of the frame
  // and callers must skip it through IsDropped.
  dropped_ = true;
  engine::Destroy(gameObject());
}

void UISpawnCell::SetSelected() {
  if (selectedState) selectedState->SetActive(true);
}

void UISpawnCell::SetDeselected() {
  if (selectedState) selectedState->SetActive(false);
}

void UISpawnCell::SetGrayscale(bool on) {
  if (grayscaleMat) grayscaleMat->SetFloat(effectAmountId, on ? 1.0f : 0.0f);
}

void UISpawnCell::RefreshAffordable() {
  SaveData* save = GameManager::saveData();
  // Without a save the cell counts as not affordable: grey and not clickable.
  const bool affordable = save && save->HasEnoughHammers(price);
  SetGrayscale(!affordable);
  if (engine::Button* button = GetComponent<engine::Button>()) button->SetInteractable(affordable);
}

}  // namespace game
