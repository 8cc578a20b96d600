#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/LauncherData.h"
#include "game/core/LevelFinisherData.h"
#include "game/core/PrefabRef.h"
#include "game/core/WorldData.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BonusSequence;
class BoxController;
class EnvironmentConstructor;
class LevelFinish;
class LimitingWall;
class MultiplierVisual;
class ShopSequence;
struct ObstacleInfo;
struct SaveData;
struct WorldInfo;

// Lays out the current world along +X, creates the player and the launcher, and
// turns the box's distance into the finish multiplier, which never falls in a
// level. Every random choice of the layout comes from a generator seeded with
// the world number, drawn in a fixed order, so a world repeats on every reload.
// The scene has one; a second copy removes itself.
class LevelController : public engine::Behaviour {
 public:
  // Written by the launcher.
  float longestDistanceThrown = 0;
  float currentDistanceThrown = 0;
  float lastThrowDistance = 0;
  int boxesSpawned = 0;
  float currentFinishMultiplier = 1;

  // Set in the scene.
  engine::Ref<engine::BoxCollider> finishTrigger;
  engine::Ref<engine::Transform> ground, startWall, endWall;
  engine::Ref<LevelFinish> finish;
  engine::Ref<engine::Transform> obstacles;
  PrefabRef bulletLimitWallPrefab;
  engine::Ref<EnvironmentConstructor> environment;
  LevelFinisherData finisherData;
  engine::Ref<engine::Transform> spawnablesHolder;
  engine::Ref<BonusSequence> bonusSequence;
  engine::Ref<ShopSequence> shopSequence;

  float initialStartOffset = 50;
  float maxFinishMultiplier = 1;
  float distanceToFinish = 0;
  float levelLength = 0;
  World* currentLevel = nullptr;  // the worlds table's entry of this level
  engine::Ref<game::BoxController> boxController;
  std::vector<engine::Ref<MultiplierVisual>> multiplierVisuals;

  // Running number of coin slots in this level.
  static int& coinIndex();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  void CreateWorld();
  void CreatePlayer(bool skipLauncher);
  void CreateCrane();

  void SpawnSavedObstacles();
  void BuildObstacles();
  // `info` null in test mode (the test chunk all along the track).
  void GenerateObstacles(const WorldInfo* info, bool testMode);
  void GenerateObstaclesBonusLevel(const WorldInfo& info);
  void SetupEnvironment();
  void BuildFinishMultipliers();
  void UpdateFinishMultiplier();

  // The chunk templates a world may draw from: a copy of its chunk list without
  // empty entries, kept to the difficulties of the first remote rule that holds
  // the world (all of it when none does, or when the filter leaves nothing).
  static std::vector<PrefabRef> ChunkCandidates(const ObstacleInfo& info, int world, const std::string& rulesJson);

  World* GetCurrentLevel() const { return currentLevel; }
  float GetInitialStartOffset() const { return initialStartOffset; }
  float GetLevelLength() const { return levelLength; }
  float GetDistanceToFinish() const { return distanceToFinish; }
  engine::GameObject* GetGround() const;
  engine::Bounds GetFinishBounds() const;
  bool ReachedFinish() const { return currentDistanceThrown >= distanceToFinish; }
  bool IsLastMultiplier() const { return currentFinishMultiplier >= maxFinishMultiplier; }
  MultiplierVisual* GetMultiplierVisualFromCurrentMultiplier() const;
  void SaveLastThrownDistance() { lastThrowDistance = currentDistanceThrown; }
  bool CanContinue() const;
  // The middle of the bonus piece's hole along X (0 without the piece).
  float GetHoleXPos() const;
  // Hides the finish flag, drives the shop truck up beside the player and turns the camera to it.
  void InitShopSequence();
  game::LimitingWall* LimitingWall() const { return limitingWall_.get(); }
  game::BoxController* BoxController() const { return boxController.get(); }

 private:
  void OnWorldCompletedHandler();
  engine::Transform* MakeGenerated();
  void PlaceChunk(const engine::Prefab& chunk, engine::Transform* generated, int i);
  float Multiplier(int index) const;
  // The slingshot skin the save names, or, when the game has no such skin, the
  // default one (else the first), which the save then names instead.
  static const ElasticLauncherSkin* CurrentElasticSkin(const LauncherData& launchers, SaveData& save);

  World fallbackWorld_;
  engine::Ref<game::LimitingWall> limitingWall_;
};

}  // namespace game
