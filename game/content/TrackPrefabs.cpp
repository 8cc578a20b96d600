// The track of the game scene and its finish: the tiled road, the walls at both
// ends, the finish trigger with the finish gantry, the multiplier tiles, the
// end blocker and the see-through limiting wall of the first worlds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PropMeshes.h"
#include "game/content/SurfaceMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/core/EnvironmentConstructor.h"
#include "game/core/LevelController.h"
#include "game/core/LevelFinish.h"
#include "game/core/LimitingWall.h"
#include "game/core/MultiplierVisual.h"
#include "game/core/ScaleTiling.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;
constexpr float W = kTrackHalfWidth;
constexpr int kGroundLayer = engine::Layers::Ground;
constexpr float kVergeWidth = 60;
constexpr float kSignVerge = 3.5f;  // how far beyond the road's edge the tiles' signs stand

// The tile's own material: white, so the grey and the active colour show true.
std::shared_ptr<engine::Material> TileMaterial() {
  static auto m = engine::Material::Create(engine::ShaderKind::Lit, Color::White());
  return m;
}

// Confetti thrown up from a point: a burst of bright squares falling back.
engine::ParticleSystem* Confetti(engine::GameObject& at, float speed) {
  BurstSettings b;
  b.count = 40;
  b.lifetime = {1.2f, 2.0f};
  b.speed = {speed * 0.7f, speed};
  b.size = {0.18f, 0.32f};
  b.coneAngle = 25;
  b.coneRadius = 0.4f;
  engine::ParticleSystem* ps = AddBurst(at, b);
  ps->main.startRotation = engine::MinMaxCurve(0, 360);
  ps->main.gravityModifier = 0.7f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.startColor.mode = engine::GradientPickMode::RandomColor;
  ps->main.startColor.gradient = engine::Gradient(
      {{palette::Red, 0}, {palette::Yellow, 0.25f}, {palette::Teal, 0.5f}, {palette::Blue, 0.75f}, {palette::Pink, 1}},
      {{1, 0}, {1, 1}});
  return ps;
}

// A board on the verge beside the tile's start, facing back down the track, so the
// row of signs reads from far away; it stands well off the road, out from behind
// the distance meter that rides above the box. Its text is the tile's label.
engine::TextMesh* TileSign(engine::GameObject& tile) {
  engine::GameObject* post = AddNode(tile, "Sign", {0, 0, W + kSignVerge});
  AddMesh(*post, "Board", CachedMesh("TileSign", [](MeshKit& k) {
            k.Box({0.02f, 0.9f, 0}, {0.03f, 1.8f, 0.12f}, palette::DarkMetal);
            k.RoundBox({0.0f, 2.0f, -0.2f}, {0.02f, 0.9f, 1.6f}, 0.01f, palette::White);
          }));
  engine::GameObject* text = AddNode(*post, "SignText", {-0.015f, 2.0f, -0.2f}, {0, 90, 0});
  auto* sign = text->AddComponent<engine::TextMesh>();
  SizeText(*sign, 0.7f);
  sign->bold = true;
  sign->color = palette::Black;
  return sign;
}

// A tile's surface over X [0, length]: the coloured slab and a white start line.
engine::GameObject* Tile(const std::string& name, float length) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* visual = root->AddComponent<MultiplierVisual>();
  const std::string slab = name + "_Slab";
  visual->meshRenderer = AddMesh(*root, "Slab", CachedMesh(slab, [&](MeshKit& k) {
                                   k.Box({length * 0.5f, 0.02f, 0}, {length, 0.04f, 2 * W - 0.2f}, palette::White);
                                 }),
                                 {0, 0, 0}, {0, 0, 0}, TileMaterial());
  AddMesh(*root, "Line", CachedMesh(name + "_Line", [&](MeshKit& k) {
            k.Box({0.04f * length, 0.045f, 0}, {0.08f * length, 0.02f, 2 * W - 0.2f}, palette::White);
          }));
  visual->multiplierText = TileSign(*root);
  for (float z : {-W + 0.6f, W - 0.6f}) {
    engine::GameObject* cannon = AddNode(*root, "Confetti", {0.5f * length, 0.1f, z}, {-90, 0, 0});
    visual->confettiCannons.emplace_back(Confetti(*cannon, 9));
  }
  return root;
}

engine::GameObject* EndBlocker() {
  engine::GameObject* root = engine::GameObject::Create(kFinishEndBlocker);
  root->SetLayer(kGroundLayer);
  AddMesh(*root, "Blocker", CachedMesh(kFinishEndBlocker, [](MeshKit& k) {
            k.RoundBox({1, 2.5f, 0}, {2, 5, 2 * W + 1}, 0.2f, palette::Red);
            for (int i = 0; i < 7; ++i)
              k.Box({-0.02f, 2.5f, -W + 0.9f + 1.8f * static_cast<float>(i)}, {0.06f, 4.6f, 0.8f}, palette::White);
            k.Box({1, 5.1f, 0}, {2.2f, 0.25f, 2 * W + 1.2f}, palette::Yellow);
          }));
  AddSolid(*root, "Collider", kGroundLayer, {1, 2.5f, 0}, {2, 5, 2 * W + 1});
  return root;
}

engine::GameObject* LimitWall() {
  engine::GameObject* root = engine::GameObject::Create(kLimitWall);
  auto* wall = root->AddComponent<LimitingWall>();
  auto glass = engine::Material::Create(engine::ShaderKind::Transparent, Color(1, 0, 0, 0.3f));
  wall->meshes.emplace_back(AddMesh(*root, "Glass", CachedMesh(kLimitWall, [](MeshKit& k) {
                                      k.Box({0, 0.95f, 0}, {0.08f, 1.9f, 2.4f}, palette::White);
                                    }),
                                    {0, 0, 0}, {0, 0, 0}, glass));
  AddMesh(*root, "Frame", CachedMesh("BulletLimitWallFrame", [](MeshKit& k) {
            k.Box({0, 1.95f, 0}, {0.14f, 0.1f, 2.5f}, palette::White);
            for (float z : {-1.2f, 1.2f}) k.Box({0, 1.0f, z}, {0.14f, 2.0f, 0.14f}, palette::White);
          }));
  auto label = [&](const char* name, const std::string& words, const Color& c) {
    engine::GameObject* go = AddNode(*root, name, {-0.08f, 1.6f, 0}, {0, 90, 0});
    auto* text = go->AddComponent<engine::TextMesh>();
    text->text = words;
    SizeText(*text, 0.26f);
    text->bold = true;
    text->color = c;
    return go;
  };
  wall->shootText = label("ShootText", localized_labels::WorldWords("shoot", "SHOOT!"), palette::White);
  wall->dontShootText =
      label("DontShootText", localized_labels::WorldWords("no_clear_shot", "NO CLEAR SHOT"), palette::White);
  return root;
}

// The road: 3 units along X per unit of scale, on the ground layer, tiled from
// the road atlas band of the world.
engine::GameObject* Road(engine::Transform* parent) {
  engine::GameObject* ground = engine::GameObject::Create("Ground", parent);
  ground->SetLayer(kGroundLayer);
  auto mesh = CachedMesh("Road", [](MeshKit& k) {
    const float band = 1.0f / static_cast<float>(kRoadBands);
    k.Ground({0, 0, -W}, {3, 0, W}, {0, band * 0.04f}, {1, band * 0.96f});
  }, true);
  engine::MeshRenderer::AddTo(*ground, mesh, TexturedMaterial(kRoadTexture));
  auto* collider = ground->AddComponent<engine::BoxCollider>();
  collider->SetCenter({1.5f, -0.5f, 0});
  // Far wider than the road: a box knocked off the side lands on the verge and
  // stops there instead of falling for ever.
  collider->SetSize({3, 1, 2 * W + kVergeWidth * 2});
  auto* tiling = ground->AddComponent<ScaleTiling>();
  tiling->alwaysUpdate = true;  // scaled and offset by the level after its first frame
  tiling->useGlobalTexOffset = true;
  return ground;
}

engine::GameObject* EndWall(const char* name, engine::Transform* parent, float facing) {
  engine::GameObject* wall = engine::GameObject::Create(name, parent);
  wall->SetLayer(kGroundLayer);
  AddMesh(*wall, "Mesh", CachedMesh(std::string("Track") + name, [facing](MeshKit& k) {
            k.Box({facing * 0.5f, 1.5f, 0}, {1, 3, 2 * W + 2}, Color::Hex(0xB9BEC6));
            k.Box({facing * 0.5f, 3.1f, 0}, {1.1f, 0.2f, 2 * W + 2.1f}, palette::Yellow);
          }));
  AddSolid(*wall, "Collider", kGroundLayer, {facing * 0.5f, 1.5f, 0}, {1, 3, 2 * W + 2});
  return wall;
}

// The finish gantry at the start of the tiles, with its confetti and flags.
LevelFinish* FinishGantry(engine::GameObject& trigger) {
  engine::GameObject* root = AddNode(trigger, "Finish");
  root->SetLayer(0);
  auto* finish = root->AddComponent<LevelFinish>();
  AddMesh(*root, "Posts", CachedMesh("FinishPosts", [](MeshKit& k) {
            for (float z : {-W - 0.6f, W + 0.6f}) k.Box({0, 3.5f, z}, {0.6f, 7, 0.6f}, palette::White);
          }));
  finish->finishRenderer = AddMesh(*root, "Banner", CachedMesh("FinishBanner", [](MeshKit& k) {
                                     k.Box({0, 6.6f, 0}, {0.5f, 1.4f, 2 * W + 1.8f}, palette::White);
                                     for (int row = 0; row < 2; ++row)
                                       for (int i = 0; i < 14; ++i)
                                         if ((i + row) % 2 == 0)
                                           k.Box({-0.26f, 6.25f + 0.7f * static_cast<float>(row),
                                                  -W - 0.55f + 0.95f * static_cast<float>(i)},
                                                 {0.04f, 0.68f, 0.93f}, palette::Black);
                                   }),
                                   {0, 0, 0}, {0, 0, 0}, engine::Material::Create(engine::ShaderKind::Lit));
  engine::GameObject* flags = AddNode(*root, "Flags", {0, 7.3f, 0});
  AddMesh(*flags, "Mesh", CachedMesh("FinishFlags", [](MeshKit& k) {
            for (float z : {-W - 0.6f, W + 0.6f}) {
              k.Cylinder({0, 0.8f, z}, 0.05f, 1.6f, palette::DarkMetal, {0, 0, 0}, 6);
              k.Box({0, 1.3f, z - 0.45f * (z > 0 ? 1 : -1)}, {0.04f, 0.6f, 0.9f}, palette::Red);
            }
          }));
  finish->flagHolder = flags->transform();
  for (int side = 0; side < 2; ++side) {
    engine::GameObject* c = AddNode(*root, side == 0 ? "ConfettiLeft" : "ConfettiRight",
                                    {0, 0.5f, side == 0 ? W : -W}, {-60, 0, 0});
    engine::ParticleSystem* ps = Confetti(*c, 12);
    ps->main.playOnAwake = true;
    c->SetActive(false);
    (side == 0 ? finish->confettiLeft : finish->confettiRight) = c;
  }
  return finish;
}

void FinisherSettings(LevelFinisherData& data) {
  data.visualPrefab = PrefabRef(kFinishTile);
  data.lastVisualPrefab = PrefabRef(kFinishTileLast);
  data.endBlockerPrefab = PrefabRef(kFinishEndBlocker);
  data.colorGradient = engine::Gradient({{Color::Hex(0x6BCB77), 0}, {Color::Hex(0x3EC1D3), 0.25f},
                                         {Color::Hex(0x4D96FF), 0.5f}, {Color::Hex(0x9B5DE5), 0.75f},
                                         {Color::Hex(0xF15BB5), 1}},
                                        {{1, 0}, {1, 1}});
}

}  // namespace

void RegisterTrackPrefabs() {
  engine::Prefab::Register(kFinishTile, [] { return Tile(kFinishTile, 1); });
  engine::Prefab::Register(kFinishTileLast, [] { return Tile(kFinishTileLast, 10); });
  engine::Prefab::Register(kFinishEndBlocker, [] { return EndBlocker(); });
  engine::Prefab::Register(kLimitWall, [] { return LimitWall(); });
}

LevelController* BuildTrack() {
  engine::GameObject* root = engine::GameObject::Create("LevelController");
  auto* level = root->AddComponent<LevelController>();
  FinisherSettings(level->finisherData);
  level->bulletLimitWallPrefab = PrefabRef(kLimitWall);

  engine::GameObject* ground = Road(root->transform());
  engine::GameObject* start = EndWall("StartWall", root->transform(), -1);
  engine::GameObject* end = EndWall("EndWall", root->transform(), 1);

  // The trigger covers the whole row of tiles, so its near face is where they begin,
  // and the whole width of the ground: beyond the line, the verges are the finish zone too.
  const float zone = level->finisherData.incrementGapDistance * static_cast<float>(level->finisherData.spawnCount);
  engine::GameObject* trigger = engine::GameObject::Create("FinishTrigger", root->transform());
  trigger->SetLayer(engine::Layers::IgnoreRaycast);
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetCenter({zone * 0.5f, 5, 0});
  box->SetSize({zone, 10, 2 * W + kVergeWidth * 2});
  level->finish = FinishGantry(*trigger);

  engine::GameObject* obstacles = engine::GameObject::Create("Obstacles", root->transform());
  engine::GameObject* spawnables = engine::GameObject::Create("Spawnables", root->transform());
  engine::GameObject* env = engine::GameObject::Create("Environment", root->transform());
  auto* constructor = env->AddComponent<EnvironmentConstructor>();
  constructor->leftSide = engine::GameObject::Create("LeftSide", env->transform())->transform();
  constructor->rightSide = engine::GameObject::Create("RightSide", env->transform())->transform();
  constructor->envGround = engine::GameObject::Create("EnvGround", env->transform())->transform();

  level->ground = ground->transform();
  level->startWall = start->transform();
  level->endWall = end->transform();
  level->finishTrigger = box;
  level->obstacles = obstacles->transform();
  level->spawnablesHolder = spawnables->transform();
  level->environment = constructor;
  // The level's pieces wait for the world to be laid out.
  for (engine::GameObject* go : {ground, start, end, trigger, env}) go->SetActive(false);
  return level;
}

}  // namespace game::content
