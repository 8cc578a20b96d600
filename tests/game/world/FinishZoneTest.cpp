/*
 * Tests the end of a throw: the final explosion, the multiplier tiles with the slot machine, the
 * trampoline lane, the bonus piece and the shop truck. The fixture steps a booted game until it is
 * playing and keeps pointers to that scene's level and explosion. Tests either push the real box
 * into the explosion's trigger and step until the effect shows, or call a handler directly to
 * choose exactly what sets it off. Both pointers belong to the scene that was loaded in SetUp, so
 * a test that restarts the scene has to fetch them again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/JsonRecord.h"
#include "engine/render/ParticleSystem.h"
#include "support/ScriptedPublisherLibrary.h"
#include "game/core/BonusSequence.h"
#include "game/core/FinalExplosion.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelFinisherData.h"
#include "game/core/LevelController.h"
#include "game/core/LevelFinish.h"
#include "game/core/MultiplierVisual.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"
#include "game/core/ShopSequence.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/Spawnable.h"
#include "game/physics/Trampoline.h"
#include "game/core/SaveData.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIPanel.h"
#include "game/ui/screens/SlotMachine.h"
#include "support/EventCounter.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

class FinishZone : public ::testing::Test {
 protected:
  void SetUp() override {
    // A negative result means that play never began. A failed ASSERT in SetUp keeps the test body
    // from running, so the tests can use level and explosion without checking them.
    ASSERT_GE(h.StepUntilPlaying(), 0);
    level = SceneRefs::levelController().get();
    explosion = engine::FindObjectOfType<FinalExplosion>(true);
    ASSERT_NE(explosion, nullptr);
  }
  engine::ScriptedPublisherLibrary library;  // outlives the harness that is told to use it
  // Members are destroyed in reverse order, so the harness goes first while the library it points
  // to still exists. Swapping the two declarations would break that.
  testing_support::GameHarness h;
  LevelController* level = nullptr;
  FinalExplosion* explosion = nullptr;
};

// The box that reaches the end of the row blows up, and the throw ends a second
// later on the last multiplier, which spins the slot machine.
TEST_F(FinishZone, TheFinalExplosionStopsTheBoxAndTheSlotMachineSpins) {
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  testing_support::EventCounter spins(GameEvents::lastMultiplierReached());
  // The crane has to let go of the box first; then its speed is cleared and it is set down close
  // to the explosion, so that it enters the trigger whatever it was doing before.
  crane->Detach();
  engine::GameObject* box = crane->GetBoxRigidbody()->gameObject();
  crane->GetBoxRigidbody()->SetVelocity({0, 0, 0});
  crane->GetBoxRigidbody()->SetPosition(explosion->transform()->position() + engine::Vector3(1.4f, 1.5f, 0));
  ASSERT_TRUE(h.StepUntil([&] { return !box->activeSelf(); }, 120)) << "the box vanishes in the trigger";
  // The box vanishes at once but the throw is not over yet. The 90 steps allowed next are 1.5 s,
  // enough for the delay of one second.
  EXPECT_FALSE(crane->stopped());
  ASSERT_TRUE(h.StepUntil([&] { return crane->stopped(); }, 90));
  EXPECT_TRUE(level->IsLastMultiplier());
  EXPECT_EQ(spins, 1);
  EXPECT_TRUE(engine::FindObjectOfType<SlotMachine>(true)->spinning);
}

// The box reaching the final explosion reports the x5 event for the saved world, at stage 0.
TEST_F(FinishZone, TheXFiveEventCarriesTheSavedWorldAtStageZero) {
  h.context().SetService<engine::PublisherLibrary>(&library);
  GameManager::saveData()->world = 6;
  // World and level get different numbers so that the event's "level" field shows its source: it
  // must read 6, the world, and not 40.
  GameManager::saveData()->level = 40;
  auto* crane = dynamic_cast<CraneLauncher*>(level->BoxController());
  ASSERT_NE(crane, nullptr);
  crane->Detach();
  crane->GetBoxRigidbody()->SetVelocity({0, 0, 0});
  crane->GetBoxRigidbody()->SetPosition(explosion->transform()->position() + engine::Vector3(1.4f, 1.5f, 0));
  // Filters the recorded calls anew on each use, so it can serve as the condition to wait on. The
  // first argument is the event's name, the second its JSON text.
  auto x5 = [&] {
    std::vector<engine::ScriptedPublisherLibrary::Call> out;
    for (const auto& c : library.CallsOf("SendEvent"))
      if (!c.args.empty() && c.args[0] == "event_x5_reached") out.push_back(c);
    return out;
  };
  ASSERT_TRUE(h.StepUntil([&] { return !x5().empty(); }, 120));
  const auto record = engine::json::Parse(x5()[0].args.at(1));
  EXPECT_EQ(record["level"], 6);
  EXPECT_EQ(record["stage"], 0);
  EXPECT_EQ(record["context"], "X5 modifier reached");
  // A failed ASSERT above skips this line; the harness then still holds the pointer, which is why
  // the library has to outlive it.
  h.context().SetService<engine::PublisherLibrary>(nullptr);
}

// The tile the world ends on bursts once more, on the first frame after it is told;
// a tile without a blink time never does.
TEST_F(FinishZone, TheTileTheWorldEndsOnBurstsOnceOnTheNextFrame) {
  ASSERT_GE(level->multiplierVisuals.size(), 4u);
  MultiplierVisual* tile = level->multiplierVisuals[3].get();
  ASSERT_FALSE(tile->confettiCannons.empty());
  auto bursting = [](MultiplierVisual* t) {
    for (const auto& c : t->confettiCannons)
      if (c && c->isPlaying()) return true;
    return false;
  };
  // The tile is chosen by comparing multipliers, so the level is given this tile's own value
  // before the event is raised.
  level->currentFinishMultiplier = tile->Multiplier();
  GameEvents::levelCompleted().Invoke();
  // Invoke runs its handlers at once, so this proves that the burst waits for the next frame and
  // is not started inside the event.
  EXPECT_FALSE(bursting(tile));
  h.Step(1);
  EXPECT_TRUE(bursting(tile));
  EXPECT_FALSE(bursting(level->multiplierVisuals[2].get()));

  MultiplierVisual* other = level->multiplierVisuals[1].get();
  LevelFinisherData still;
  still.blinkTime = 0;
  other->StoppedOn(still);
  h.Step(5);
  EXPECT_FALSE(bursting(other));
}

TEST_F(FinishZone, OnlyTheBoxSetsItOffAndExplodablePiecesGo) {
  h.Step();
  const engine::Vector3 centre = explosion->transform()->position() + engine::Vector3(1, 0.5f, 0);
  // Builds a piece 1 unit from the blast's centre. Layer, tag and body vary one at a time, to show
  // which of them decides its fate.
  auto piece = [&](int layer, const char* tag, bool body) {
    engine::GameObject* go = engine::GameObject::Create("Piece");
    go->SetLayer(layer);
    go->tag = tag;
    go->transform()->SetPosition(centre + engine::Vector3(0, 0, 1));
    go->AddComponent<engine::BoxCollider>();
    // The body must not be kinematic, or the blast could not give it any speed.
    if (body) go->AddComponent<engine::Rigidbody>()->SetIsKinematic(false);
    return engine::Ref<engine::GameObject>(go);
  };
  engine::Ref<engine::GameObject> pot = piece(FinalExplosion::kScatterLayer, FinalExplosion::kExplodableTag, false);
  engine::Ref<engine::GameObject> crate = piece(FinalExplosion::kScatterLayer, "Untagged", true);
  engine::Ref<engine::GameObject> other = piece(0, FinalExplosion::kExplodableTag, false);
  h.Step();

  engine::Ref<engine::GameObject> stranger = piece(0, "Untagged", false);
  // Calling the trigger directly makes this collider the sole cause. The stranger comes first,
  // because the box's blast would destroy the pot that has to survive here.
  explosion->OnTriggerEnter(*stranger->GetComponent<engine::BoxCollider>());
  h.Step();
  EXPECT_TRUE(stranger->activeSelf()) << "not the box's layer: ignored";
  EXPECT_TRUE(pot);

  engine::Ref<engine::GameObject> box = piece(FinalExplosion::kBoxLayer, "Untagged", false);
  explosion->OnTriggerEnter(*box->GetComponent<engine::BoxCollider>());
  h.Step();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(pot) << "an explodable piece without a body is destroyed";
  EXPECT_TRUE(crate);
  // The crate shares the pot's layer but has a body and no explodable tag, so it is pushed instead
  // of destroyed.
  EXPECT_GT(glm::length(crate->GetComponent<engine::Rigidbody>()->velocity()), 1.0f) << "thrown by the blast";
  EXPECT_TRUE(other) << "other layers are left alone";
}

TEST_F(FinishZone, TheLastTileKnowsItsSlotMachine) {
  ASSERT_FALSE(level->multiplierVisuals.empty());
  MultiplierVisual* last = level->multiplierVisuals.back().get();
  MultiplierVisual* first = level->multiplierVisuals.front().get();
  // The second argument marks the last tile. With false there is no slot machine to find; with
  // true the tile must find one among its own descendants.
  first->Activate(level->finisherData, false);
  EXPECT_EQ(first->slotMachine(), nullptr);
  last->Activate(level->finisherData, true);
  ASSERT_NE(last->slotMachine(), nullptr);
  EXPECT_TRUE(last->slotMachine()->transform()->IsChildOf(*last->transform()));
}

// The trampolines that stand in the finish row, in the order of the row.
std::vector<Trampoline*> RowPads(LevelController& level) {
  // The pads keep the order in which the engine finds them, without sorting. The lane test relies
  // on that order and checks it through the positive, even spacing.
  std::vector<Trampoline*> pads;
  for (Trampoline* t : engine::FindObjectsOfType<Trampoline>())
    if (t->transform()->IsChildOf(*level.finish->transform())) pads.push_back(t);
  return pads;
}

// Until the player has trampolines the row is bare; from then on a lane of them runs
// down the middle of the tiles, from just past the line to the last tile, so a box
// that keeps landing on them can hop on to the machine.
TEST_F(FinishZone, FromTheTrampolinesWorldALaneOfThemRunsDownTheRow) {
  EXPECT_TRUE(RowPads(*level).empty()) << "world 1";
  SaveData* save = GameManager::saveData();
  save->world = 3;
  // The unlocks are set up again after the world number changes, and the scene is restarted
  // afterwards so that the row is built from the new state.
  save->unlocks.Init();
  GameManager::RestartScene();
  h.Step();
  ASSERT_GE(h.StepUntilPlaying(), 0);
  // The restart made a new level controller. `explosion` still belongs to the old scene and must
  // not be used in the rest of this test.
  level = SceneRefs::levelController().get();
  const std::vector<Trampoline*> pads = RowPads(*level);
  ASSERT_GE(pads.size(), 10u);
  const float line = level->GetFinishBounds().min().x;
  const float lastTile = level->multiplierVisuals.back()->transform()->position().x;
  const auto x = [&](size_t i) { return pads[i]->transform()->position().x; };
  const float spacing = x(1) - x(0);
  ASSERT_GT(spacing, 0);
  EXPECT_GT(x(0), line);
  // Together with the check above, this puts the first pad after the line but less than one
  // spacing away, so no further pad would fit in front of it.
  EXPECT_LT(x(0) - line, spacing) << "the lane starts just past the line";
  EXPECT_LT(x(pads.size() - 1), lastTile);
  // The last pad stands before the last tile, and one more spacing would reach or pass it, so the
  // lane has no gap at its end.
  EXPECT_GE(x(pads.size() - 1) + spacing, lastTile) << "and runs on to the last tile";
  for (size_t i = 0; i < pads.size(); ++i) {
    if (i > 0) {
      EXPECT_NEAR(x(i) - x(i - 1), spacing, 1e-3f) << "evenly spaced, pad " << i;
    }
    EXPECT_FLOAT_EQ(pads[i]->transform()->position().z, 0);
    engine::Transform* frame = pads[i]->GetFrameTransform();
    // A pad without a frame passes as well; what matters is that no outline is visible.
    EXPECT_FALSE(frame && frame->gameObject()->activeInHierarchy()) << "no placement outline";
  }
}

TEST_F(FinishZone, TheBonusPieceLaysOutItsHole) {
  BonusSequence* bonus = level->bonusSequence.get();
  ASSERT_NE(bonus, nullptr);
  struct Case {
    float holePos;
    // The expected values fit a piece 40 long with a hole 2 wide and parts 3 long at scale 1. The
    // hole starts at min(40 * holePos, 40 - 2): 0.5 gives 20, so the front is 20 / 3, the back
    // starts at 22 and has 18 / 3 left. At 1 the start is held at 38 and the back shrinks to 0.
    float frontX, holeX, backX, backScale;
  } cases[] = {{0, 0, 0, 2, 38.0f / 3}, {0.5f, 20.0f / 3, 20, 22, 18.0f / 3}, {1, 38.0f / 3, 38, 40, 0}};
  for (const Case& c : cases) {
    bonus->holePos = c.holePos;
    bonus->Build();
    EXPECT_NEAR(bonus->front->localScale().x, c.frontX, 1e-4f) << c.holePos;
    EXPECT_NEAR(bonus->hole->localPosition().x, c.holeX, 1e-4f) << c.holePos;
    EXPECT_NEAR(bonus->hole->localPosition().y, -5, 1e-4f);
    EXPECT_NEAR(bonus->back->localPosition().x, c.backX, 1e-4f) << c.holePos;
    EXPECT_NEAR(bonus->back->localScale().x, c.backScale, 1e-4f) << c.holePos;
    EXPECT_NEAR(bonus->frontBorders->localScale().y, 10.0f / 3, 1e-4f);
    EXPECT_NEAR(bonus->holeBorders->localScale().y, 5.0f / 3, 1e-4f);
    // The hole's node marks its near edge, so its middle lies half the width of 2, that is 1,
    // further on.
    EXPECT_NEAR(level->GetHoleXPos(), bonus->hole->position().x + 1, 1e-4f);
  }
  // 40 - 60 would put the start at -20; it is held at 0, so the front gets no length rather than a
  // negative scale.
  bonus->holeWidth = 60;  // wider than the piece: the hole starts at its front
  bonus->Build();
  EXPECT_NEAR(bonus->front->localScale().x, 0, 1e-6f);
}

TEST_F(FinishZone, TheShopTruckDrivesUpAndItsShopEndsTheRun) {
  ASSERT_NE(level->shopSequence.get(), nullptr);
  // The counters are attached before the sequence starts, so they would also catch an event raised
  // too early or twice.
  testing_support::EventCounter failed(GameEvents::levelFailed());
  testing_support::EventCounter celebrated(GameEvents::finishCelebration());
  level->InitShopSequence();
  UIController* ui = SceneRefs::uiController().get();
  UIPanel* shop = ui->GetPanel<UIPanel>(PanelType::WeaponShop);
  ASSERT_TRUE(h.StepUntil([&] { return shop->gameObject()->activeSelf(); }, 400));
  const float playerX = SceneRefs::player()->transform()->position().x;
  EXPECT_NEAR(level->shopSequence->truck->position().x, playerX + 7, 0.05f);
  EXPECT_TRUE(level->shopSequence->truck->gameObject()->activeInHierarchy());
  // No step follows, so hiding the panel must raise both events right away.
  ui->Hide(PanelType::WeaponShop);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(celebrated, 1);
}

}  // namespace
