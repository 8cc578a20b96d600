#pragma once
// The game scene with build mode at hand: opens the obstacle shop over a box
// parked where a test wants it, and stand-in obstacle templates for any type
// the content has not registered.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScriptedAdMediation.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/physics/Spawnable.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UISpawnCell.h"
#include "game/ui/screens/UISpawnShop.h"
#include "support/GameHarness.h"

namespace build_mode_test {

using namespace game;

// An obstacle with a look (its first child) and a frame four units wide.
inline engine::GameObject* StandInObstacle(const std::string& name, SpawnableType type) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<Spawnable>()->type = type;
  engine::GameObject* look = engine::GameObject::Create("Look", root->transform());
  engine::MeshRenderer::AddTo(*look, engine::Primitives::Box({1, 1, 1}), nullptr);
  engine::GameObject* frame = engine::GameObject::Create(Spawnable::kFrameName, look->transform());
  frame->AddComponent<engine::SpriteRenderer>()->size = {4, 1};
  return root;
}

inline void RegisterStandIns() {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources) return;
  for (auto& [type, info] : resources->Spawnables) {
    const std::string name = info.spawnable.name();
    const SpawnableType t = type;
    if (!engine::Prefab::Find(name)) engine::Prefab::Register(name, [name, t] { return StandInObstacle(name, t); });
  }
}

class BuildMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(h.StepUntilPlaying(), 0);
    RegisterStandIns();
    save = GameManager::saveData();
    level = SceneRefs::levelController().get();
    ui = SceneRefs::uiController().get();
    shop = ui->GetPanel<UISpawnShop>(PanelType::SpawnShop);
    ASSERT_NE(shop, nullptr);
  }

  // Holds the box still at track x `x` (the throw itself is never released).
  void ParkBoxAt(float x) {
    BoxController* launcher = level->BoxController();
    ASSERT_NE(launcher, nullptr);
    engine::Rigidbody* body = launcher->GetBoxRigidbody();
    body->SetIsKinematic(true);
    body->SetPosition({x, 0.6f, 0});
    launcher->boxVisual->SetPosition({x, 0.6f, 0});
  }

  // Opens build mode as the debug menu does and waits for the sheet to slide in
  // with its first offer selected.
  void Open() {
    closed = false;
    shop->onClose = [this] { closed = true; };
    ui->Show(PanelType::SpawnShop);
    ASSERT_TRUE(h.StepUntil([this] { return shop->selectedCell && shop->panel->anchoredPosition().y >= UISpawnShop::kShownY - 1; }, 300));
  }

  // The offers still standing.
  std::vector<UISpawnCell*> Cells() const {
    std::vector<UISpawnCell*> out;
    for (auto& c : shop->cells)
      if (c && !c->IsDropped()) out.push_back(c.get());
    return out;
  }

  std::vector<Spawnable*> Built() const {
    std::vector<Spawnable*> out;
    for (engine::Transform* t : level->spawnablesHolder->children())
      if (auto* s = t->GetComponent<Spawnable>(); s && !t->gameObject()->IsDestroyPending()) out.push_back(s);
    return out;
  }

  testing_support::GameHarness h;
  SaveData* save = nullptr;
  LevelController* level = nullptr;
  UIController* ui = nullptr;
  UISpawnShop* shop = nullptr;
  bool closed = false;
};

// Build mode with scripted ads: every rewarded ad loads at once and, once shown,
// grants its reward and closes a few frames later.
class BuildModeWithAds : public BuildMode {
 protected:
  void SetUp() override {
    using engine::AdCallback;
    using engine::AdOperation;
    using engine::AdStep;
    ads.On(AdOperation::InitializeSdk, {AdStep(1, AdCallback::SdkInitialized)});
    ads.On(AdOperation::LoadRewardedAd, {AdStep(1, AdCallback::RewardedLoaded)});
    ads.On(AdOperation::LoadInterstitial, {AdStep(1, AdCallback::InterstitialLoaded)});
    ads.On(AdOperation::ShowRewardedAd, {AdStep(1, AdCallback::RewardedDisplayed),
                                          AdStep(2, AdCallback::RewardedReceivedReward),
                                          AdStep(3, AdCallback::RewardedHidden)});
    h.context().SetService<engine::AdMediation>(&ads);
    BuildMode::SetUp();
  }

  engine::ScriptedAdMediation ads;
};

}  // namespace build_mode_test
