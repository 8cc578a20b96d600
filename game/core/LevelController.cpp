/*
 * Builds the level from the saved world number and scores the throw. CreateWorld seeds the random
 * generator, sizes the ground and places the finish, and the later steps fill the track from those
 * measurements: saved obstacles, chunks, environment and multiplier tiles. CreateCrane and
 * CreatePlayer add the launcher and the player, sharing them through boxController and SceneRefs.
 * From then on Update turns the distance the launcher writes into a multiplier, and the level's
 * completion event tells the matching tile that the box stopped there.
 */
#include "game/core/LevelController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/BonusSequence.h"
#include "game/core/CameraController.h"
#include "game/core/Chunk.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/Controls.h"
#include "game/core/EnvironmentConstructor.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelFinish.h"
#include "game/core/LimitingWall.h"
#include "game/core/MTRandom.h"
#include "game/core/MultiplierVisual.h"
#include "game/core/ObstacleDiffucultyRule.h"
#include "game/core/Player.h"
#include "game/core/PrefabLists.h"
#include "game/core/SceneRefs.h"
#include "game/core/ShopSequence.h"
#include "game/core/TransformExtensions.h"
#include "game/core/ValueLimits.h"
#include "game/physics/BoxController.h"
#include "game/publishing/Kelvora.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {
namespace {
struct CoinCounter {
  int coinIndex = 0;
};

int SavedWorld() {
  SaveData* save = GameManager::saveData();
  // The save's loader holds the world to 1 and above.
  return save ? save->world : 1;
}

// Draws one template from the pool and takes it out, so nothing repeats until
// the pool is used up. The pool is the controller's own copy, never a data list.
PrefabRef TakeRandom(std::vector<PrefabRef>& pool) {
  // The pool must not be empty, as the erase below needs an element to remove. Each draw also
  // advances the shared generator, so adding or dropping one changes every later pick of the
  // level.
  PrefabRef chosen = CollectionExtensions::GetRandom(pool, SceneRefs::levelRandom().get());
  // Removes a single match, so a template listed twice can still be drawn a second time in the
  // same round.
  pool.erase(std::find(pool.begin(), pool.end(), chosen));
  return chosen;
}
}  // namespace

// The count lives in the engine context rather than in a static variable, so it belongs to
// whichever context is current.
int& LevelController::coinIndex() { return engine::Context::Current().Require<CoinCounter>().coinIndex; }

void LevelController::Awake() {
  // A second copy leaves before the lines below, so it neither replaces the registered controller
  // nor restarts its coin count.
  if (SceneRefs::levelController() && SceneRefs::levelController().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  SceneRefs::levelController() = this;
  coinIndex() = 0;
  currentFinishMultiplier = 1;
}

void LevelController::OnEnable() {
  ListenWhileEnabled(GameEvents::levelCompleted(), [this] { OnWorldCompletedHandler(); });
}

void LevelController::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the controller that is still in
  // use.
  if (SceneRefs::levelController().get() == this) SceneRefs::levelController() = nullptr;
}

void LevelController::CreateWorld() {
  const int world = SavedWorld();
  SaveData* save = GameManager::saveData();
  // A new generator on each call restarts the sequence, and it has to be in place before
  // BuildObstacles draws from it.
  SceneRefs::levelRandom() = std::make_shared<MTRandom>(static_cast<uint32_t>(world));

  GameResources* resources = SceneRefs::gameResources().get();
  std::vector<World>* table = resources ? &resources->worlds.data.worlds : nullptr;
  if (table && !table->empty()) {
    // Worlds past the end of the table stay on its last entry: with 20 entries, world 25 gives
    // index 24, clamped to 19. The obstacle list is handled differently and starts over.
    currentLevel = &(*table)[static_cast<size_t>(std::clamp(world - 1, 0, static_cast<int>(table->size()) - 1))];
  } else {
    currentLevel = &fallbackWorld_;
  }

  for (engine::Transform* t : {ground.get(), startWall.get(), endWall.get()})
    if (t) t->gameObject()->SetActive(true);
  if (finishTrigger) finishTrigger->gameObject()->SetActive(true);

  if (save && save->nextLevelSpecial)
    currentLevel->length = static_cast<float>(Kelvora::remoteConfig().special_level_length);

  const float finishSize = finishTrigger ? finishTrigger->bounds().size().x : 0;
  // With a length of 300, an offset of 50 and a finish 10 wide, the level is 360 long and the
  // trigger goes to 350. If the trigger's parent sits unscaled at the origin, distanceToFinish is
  // then 350 - 50 = 300, the length again.
  levelLength = currentLevel->length + initialStartOffset + finishSize;
  if (ground) {
    engine::Vector3 s = ground->localScale();
    // One unit of scale stands for 3 units of track, which is why the end wall multiplies the
    // scale by 3 to land at levelLength.
    ground->SetLocalScale({levelLength / 3, s.y, s.z});
    if (endWall) {
      engine::Vector3 p = endWall->localPosition();
      endWall->SetLocalPosition({ground->localScale().x * 3, p.y, p.z});
    }
  }
  if (finishTrigger) {
    engine::Transform* t = finishTrigger->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({levelLength - finishSize, p.y, p.z});
    // Read after the move, and in world space. Without a finish trigger this is not set, and a
    // distance of 0 switches off both the multiplier update and CanContinue.
    distanceToFinish = t->position().x - initialStartOffset;
  }

  // The wall appears in the early worlds up to the configured number, that one included, and not
  // in slingshot mode. It stands 2 units before the start offset.
  if (world <= Kelvora::remoteConfig().limiting_wall_level_amount && !UIGameplay::IsSlingshot()) {
    if (const engine::Prefab* wall = bulletLimitWallPrefab.get()) {
      engine::GameObject* go =
          engine::Instantiate(*wall, {initialStartOffset - 2, 0, 0}, engine::IdentityQuaternion(), nullptr);
      limitingWall_ = go ? go->GetComponent<game::LimitingWall>() : nullptr;
    }
  }

  // The steps from here on read distanceToFinish, levelLength and the trigger's new position, so
  // they have to follow the layout above.
  SpawnSavedObstacles();
  BuildObstacles();
  SetupEnvironment();
  BuildFinishMultipliers();
}

void LevelController::SpawnSavedObstacles() {
  SaveData* save = GameManager::saveData();
  GameResources* resources = SceneRefs::gameResources().get();
  if (!save) return;
  // An application update drops the obstacles placed in the current world once; what
  // was bought in the world still counts towards the next prices.
  if (save->IsVersionChanged()) save->spawns.worldSpawns.clear();
  if (!resources || !spawnablesHolder) return;
  for (const WorldSpawn& entry : save->spawns.worldSpawns) {
    const SpawnableInfo* info = resources->Spawnables.Find(static_cast<SpawnableType>(entry.objectType));
    const engine::Prefab* prefab = info ? info->spawnable.get() : nullptr;
    if (!prefab) continue;  // an obstacle type this build does not know
    engine::GameObject* go = engine::Instantiate(*prefab, spawnablesHolder.get());
    // Set in world space after parenting, so the saved X holds wherever the holder stands.
    if (go) go->transform()->SetPosition({entry.xPos, 0, 0});
  }
}

void LevelController::BuildObstacles() {
  if (!obstacles) return;
  engine::Vector3 p = obstacles->position();
  // Moving the root to the start offset lets chunk positions be counted from the start of the
  // track instead of the world's origin.
  obstacles->SetPosition({initialStartOffset, p.y, p.z});
  TransformExtensions::DestroyChildren(obstacles.get());

  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources) return;
  const LevelsData& levels = resources->Levels;
  // Tested before the world list and the special level, so a test chunk overrides both and works
  // even with no worlds listed.
  if (levels.testChunk) {
    GenerateObstacles(nullptr, true);
    return;
  }
  if (levels.worlds.empty()) return;
  const int world = SavedWorld();
  const WorldInfo info = CollectionExtensions::GetWrapped(levels.worlds, world - 1);
  // Counts the full passes through the list by integer division: with 10 entries, worlds 1 to 10
  // are lap 0 and world 23 is lap 22 / 10 = 2.
  const int lap = (world - 1) / static_cast<int>(levels.worlds.size());

  SaveData* save = GameManager::saveData();
  if (save && save->nextLevelSpecial) {
    GenerateObstaclesBonusLevel(info);
    return;
  }
  const auto& groups = info.worldObstacles.chunkGroups;
  // Each lap has its own hand-made group as long as the groups last: with 3 groups, laps 0 to 2
  // use them and lap 3 goes on to random chunks. An empty group entry still returns, leaving the
  // track without chunks.
  if (!Kelvora::remoteConfig().dynamicLevels && lap < static_cast<int>(groups.size())) {
    if (const engine::Prefab* group = CollectionExtensions::GetClamped(groups, lap).get())
      engine::Instantiate(*group, obstacles.get());
    return;
  }
  GenerateObstacles(&info, false);
}

engine::Transform* LevelController::MakeGenerated() {
  engine::GameObject* generated = engine::GameObject::Create("Generated", obstacles.get());
  generated->transform()->SetLocalPosition(engine::vec3::zero);
  return generated->transform();
}

void LevelController::PlaceChunk(const engine::Prefab& chunk, engine::Transform* generated, int i) {
  engine::GameObject* go = engine::Instantiate(chunk, generated);
  if (!go) return;
  const float spacing = SceneRefs::gameResources()->Levels.chunkSpacing;
  // Uses i + 1 so that the start itself stays free: a spacing of 30 puts the chunks at 30, 60 and
  // 90.
  go->transform()->SetLocalPosition({spacing * static_cast<float>(i + 1), 0, 0});
}

std::vector<PrefabRef> LevelController::ChunkCandidates(const ObstacleInfo& info, int world,
                                                        const std::string& rulesJson) {
  std::vector<PrefabRef> candidates = WithoutEmpty(info.chunks);
  // A missing or unreadable rule table (reported by the reader) means no rule holds.
  std::optional<ObstacleDiffucultyRules> rules = GameManager::FromJsonOrNull<ObstacleDiffucultyRules>(rulesJson);
  if (!rules) return candidates;
  for (const ObstacleDiffucultyRule& rule : rules->rules) {
    if (!rule.IsInRange(world)) continue;
    const std::vector<int> allowed = rule.GetDifficulties();
    std::vector<PrefabRef> kept;
    for (const PrefabRef& c : candidates) {
      // A chunk whose template yields no difficulty fails the filter, whatever the rule allows.
      std::optional<ChunkDifficulty> d = Chunk::TemplateDifficulty(c.get());
      if (d && std::find(allowed.begin(), allowed.end(), static_cast<int>(*d)) != allowed.end()) kept.push_back(c);
    }
    // A filter that removes every chunk falls back to the whole list (still without empty entries).
    if (!kept.empty()) candidates = std::move(kept);
    // Stops at the first rule that covers the world even if its filter kept nothing, so later
    // rules for the same world are not tried.
    break;
  }
  return candidates;
}

void LevelController::GenerateObstacles(const WorldInfo* info, bool testMode) {
  const LevelsData& levels = SceneRefs::gameResources()->Levels;
  // A spacing of 0 or less gives no chunks, which also keeps the division from running on zero.
  const int count = levels.chunkSpacing > 0 ? ValueLimits::ClampChunkCount(distanceToFinish / levels.chunkSpacing) : 0;
  engine::Transform* generated = MakeGenerated();

  std::vector<PrefabRef> candidates;
  if (!testMode && info)
    candidates = ChunkCandidates(info->worldObstacles, SavedWorld(), Kelvora::remoteConfig().obstacle_difficulties);
  std::vector<PrefabRef> pool = candidates;
  if (count <= 0) return;
  if (!testMode && (!info || candidates.empty())) return;

  for (int i = 0; i < count; ++i) {
    const engine::Prefab* chunk = nullptr;
    if (testMode) {
      chunk = levels.testChunk.get();
    } else {
      // Refilling starts a new round: 3 candidates over 7 slots are each used twice before one
      // comes a third time. The last chunk of a round may come up again as the first of the next.
      if (pool.empty()) pool = candidates;
      chunk = TakeRandom(pool).get();
    }
    if (chunk) PlaceChunk(*chunk, generated, i);
  }
}

void LevelController::GenerateObstaclesBonusLevel(const WorldInfo& info) {
  const LevelsData& levels = SceneRefs::gameResources()->Levels;
  const int count = levels.chunkSpacing > 0 ? ValueLimits::ClampChunkCount(distanceToFinish / levels.chunkSpacing) : 0;
  engine::Transform* generated = MakeGenerated();
  const std::vector<PrefabRef> bonus = WithoutEmpty(info.worldObstacles.chunksBonulLevel);
  const std::vector<PrefabRef> ordinary = WithoutEmpty(info.worldObstacles.chunks);
  // This looks at the raw list, so a bonus list holding nothing but empty entries starts with an
  // empty pool. The refill in the loop then turns to the ordinary chunks.
  std::vector<PrefabRef> pool = info.worldObstacles.chunksBonulLevel.empty() ? ordinary : bonus;
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    if (pool.empty()) pool = bonus.empty() ? ordinary : bonus;
    if (pool.empty()) return;  // neither list has a usable template
    const engine::Prefab* chunk = TakeRandom(pool).get();
    if (chunk) PlaceChunk(*chunk, generated, i);
  }
}

void LevelController::SetupEnvironment() {
  if (!environment) return;
  environment->gameObject()->SetActive(true);
  environment->Setup(initialStartOffset, levelLength);
}

float LevelController::Multiplier(int index) const {
  // The tiles take their values from here too, so the value read while the box
  // slides equals the tile's exactly.
  const float product = finisherData.multiplierIncrements * static_cast<float>(index);
  return finisherData.startMultiplier + product;
}

void LevelController::BuildFinishMultipliers() {
  multiplierVisuals.clear();
  const int n = finisherData.spawnCount;
  if (!finishTrigger || !finish || n <= 0) {
    // The maximum is set even when no tiles are built, because UpdateFinishMultiplier clamps to
    // it. A count of 0 gives the start multiplier, the same value as the lower bound.
    maxFinishMultiplier = Multiplier(std::max(n - 1, 0));
    return;
  }
  const engine::Vector3 p = finishTrigger->transform()->position();
  const float gap = finisherData.incrementGapDistance;
  engine::Transform* parent = finish->transform();
  for (int i = 0; i < n; ++i) {
    const PrefabRef& ref = i == n - 1 ? finisherData.lastVisualPrefab : finisherData.visualPrefab;
    const engine::Prefab* prefab = ref.get();
    // A skipped tile leaves no gap in multiplierVisuals, so a list index need not equal the tile
    // number; tiles are looked up by value instead.
    if (!prefab) continue;
    engine::GameObject* go =
        engine::Instantiate(*prefab, p + engine::Vector3(gap * static_cast<float>(i), 0, 0),
                            engine::IdentityQuaternion(), parent);
    MultiplierVisual* tile = go ? go->GetComponent<MultiplierVisual>() : nullptr;
    if (!tile) continue;
    tile->UpdateMultiplier(Multiplier(i));
    // The gradient is read at i / n, so 10 tiles run from 0 to 0.9 and the end colour at 1 is not
    // reached.
    tile->UpdateColor(finisherData.colorGradient.Evaluate((1.0f / static_cast<float>(n)) * static_cast<float>(i)));
    multiplierVisuals.emplace_back(tile);
    // Stretches a tile along X to fill its step up to the next one; the last tile keeps the size
    // of its template.
    if (i != n - 1) go->transform()->SetLocalScale({gap, 1, 1});
  }
  // Stands at step n, one gap beyond the start of the last tile.
  if (const engine::Prefab* blocker = finisherData.endBlockerPrefab.get())
    engine::Instantiate(*blocker, p + engine::Vector3(gap * static_cast<float>(n), 0, 0), engine::IdentityQuaternion(),
                        parent);
  maxFinishMultiplier = Multiplier(n - 1);
}

void LevelController::Update() { UpdateFinishMultiplier(); }

// Waits until the launcher reports the finish as reached, then counts whole gaps beyond it. With
// the finish at 300, a gap of 5 and a throw of 312, the steps are 2.4 and the box is on tile 2.
void LevelController::UpdateFinishMultiplier() {
  game::BoxController* launcher = boxController.get();
  if (distanceToFinish <= 0 || !launcher || !launcher->HasReachedFinish()) return;
  const float gap = finisherData.incrementGapDistance;
  if (gap <= 0) return;
  // Clamped before the cast, so a far-flung box cannot overflow the tile index.
  const float steps = std::clamp((currentDistanceThrown - distanceToFinish) / gap, -1e6f, 1e6f);
  const int k = static_cast<int>(steps);
  // Holds a box just short of the line to the start multiplier and one beyond the last tile to the
  // maximum.
  const float m = std::clamp(Multiplier(k), finisherData.startMultiplier, maxFinishMultiplier);
  // Takes over higher values only, so a box that slides back keeps the best tile it reached.
  if (m > currentFinishMultiplier) currentFinishMultiplier = m;
  if (MultiplierVisual* tile = GetMultiplierVisualFromCurrentMultiplier())
    tile->Activate(finisherData, currentFinishMultiplier >= maxFinishMultiplier);
}

MultiplierVisual* LevelController::GetMultiplierVisualFromCurrentMultiplier() const {
  for (const auto& tile : multiplierVisuals)
    if (tile && tile->Multiplier() == currentFinishMultiplier) return tile.get();
  return nullptr;
}

void LevelController::OnWorldCompletedHandler() {
  if (MultiplierVisual* tile = GetMultiplierVisualFromCurrentMultiplier()) tile->StoppedOn(finisherData);
}

engine::GameObject* LevelController::GetGround() const { return ground ? ground->gameObject() : nullptr; }

engine::Bounds LevelController::GetFinishBounds() const {
  return finishTrigger ? finishTrigger->bounds() : engine::Bounds{};
}

bool LevelController::CanContinue() const {
  SaveData* save = GameManager::saveData();
  game::BoxController* launcher = boxController.get();
  // A distance of 0 means no finish was laid out, and it would be the divisor below.
  if (!save || !launcher || distanceToFinish == 0) return false;
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  const float boxX = launcher->GetBoxWorldCenter().x;
  // Both conditions must hold, and the share of the track must be strictly above the requirement.
  // With an offset of 50, a finish at 300 and the box at 275, the share is 225 / 300 = 0.75.
  return save->level >= config.continue_min_level &&
         (boxX - initialStartOffset) / distanceToFinish > config.continue_distance_req;
}

void LevelController::CreatePlayer(bool skipLauncher) {
  // The old player goes first, so a return further down leaves the level without a player rather
  // than with two.
  if (Player* old = SceneRefs::player().get()) engine::Destroy(old->gameObject());
  GameResources* resources = SceneRefs::gameResources().get();
  SaveData* save = GameManager::saveData();
  if (!resources || !save || resources->Players.data.empty()) return;
  const int count = static_cast<int>(resources->Players.data.size());
  // A saved character outside the list (past the end, or negative) falls back to the first.
  if (save->currentPlayer >= count || save->currentPlayer < 0) save->currentPlayer = 0;
  const engine::Prefab* prefab = resources->Players.data[static_cast<size_t>(save->currentPlayer)].player.get();
  if (!prefab) return;
  engine::GameObject* go = engine::Instantiate(*prefab, transform());
  Player* player = go ? go->GetComponent<Player>() : nullptr;
  if (!player) return;
  // Shifts the template's own position instead of replacing it: an offset of 50 and an
  // offsetToObstacle of 3 move the player 47 along X.
  go->transform()->SetPosition(go->transform()->position() +
                               engine::Vector3(initialStartOffset - player->offsetToObstacle, 0, 0));
  // The scene reference, the camera and the controls may still refer to the player destroyed
  // above, so each one is pointed at the new player.
  SceneRefs::player() = player;
  if (CameraController* cameras = CameraController::Instance()) cameras->SetPlayer(go->transform());
  if (Controls* controls = SceneRefs::controls().get()) controls->player = player;
  // Hands over whatever launcher CreateCrane last stored, so one has to exist by now unless
  // skipLauncher is set.
  if (!skipLauncher) player->SetCurrentBoxController(boxController.get());
}

void LevelController::CreateCrane() {
  if (CameraController* cameras = CameraController::Instance()) cameras->FollowPlayer();
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources) return;
  const engine::Prefab* prefab = nullptr;
  if (UIGameplay::IsSlingshot()) {
    SaveData* save = GameManager::saveData();
    // With a save, this lookup may also correct the skin stored there; without one, the default
    // skin is used and nothing is written.
    const ElasticLauncherSkin* skin =
        save ? CurrentElasticSkin(resources->LauncherData, *save)
             : resources->LauncherData.GetElasticSkinByType(ElasticSkinType::Default);
    if (skin) prefab = skin->launcher.get();
  } else if (!resources->Obstacles.empty()) {
    prefab = resources->Obstacles.front().get();
  }
  if (!prefab) return;  // no launcher template for this mode
  engine::GameObject* go =
      engine::Instantiate(*prefab, {initialStartOffset, 0, 0}, engine::IdentityQuaternion(), transform());
  // Null when the template carries no BoxController; the multiplier update and CanContinue then do
  // nothing for this level.
  boxController = go ? go->GetComponent<game::BoxController>() : nullptr;
}

const ElasticLauncherSkin* LevelController::CurrentElasticSkin(const LauncherData& launchers, SaveData& save) {
  const auto saved = static_cast<ElasticSkinType>(save.currentElastic);
  if (const ElasticLauncherSkin* skin = launchers.GetElasticSkinByType(saved)) return skin;
  // A damaged save naming a skin the game lacks would build no launcher and leave
  // the level unplayable.
  const ElasticLauncherSkin* skin = launchers.GetElasticSkinByType(ElasticSkinType::Default);
  // The default skin comes before the first in the list, and with an empty list the save is left
  // as it was.
  if (!skin && !launchers.ElasticData().empty()) skin = &launchers.ElasticData().front();
  if (!skin) return nullptr;
  engine::Log::Warning("The saved slingshot skin " + std::to_string(save.currentElastic) +
                       " is not in the game; using " + std::to_string(static_cast<int>(skin->skinType)) + " instead.");
  // Written back so that the next lookup finds the skin directly and the warning is not repeated.
  save.currentElastic = static_cast<int>(skin->skinType);
  return skin;
}

float LevelController::GetHoleXPos() const { return bonusSequence ? bonusSequence->GetHoleWorldPosX() : 0.0f; }

void LevelController::InitShopSequence() {
  // The finish is hidden even when the scene has no shop sequence to show.
  if (finish) finish->Hide();
  if (!shopSequence) return;
  shopSequence->gameObject()->SetActive(true);
  Player* player = SceneRefs::player().get();
  // Without a player the start offset stands in, so at the default of 50 the truck is sent to 57.
  const float x = player ? player->transform()->position().x : initialStartOffset;
  shopSequence->TruckArrive(x + 7);
  if (CameraController* cameras = CameraController::Instance()) {
    cameras->SetPlayerOffset({-2.4f, 0.98f, -3.36f}, {2.13f, -0.77f, 0}, 0);
    cameras->FollowPlayer();
  }
}

}  // namespace game
