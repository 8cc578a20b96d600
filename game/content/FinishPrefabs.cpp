// The pieces at the far end of the finish row: the slot machine with its three
// reels on the last tile, the final explosion trigger in front of it with loose
// prize pots around, the bounce lane of trampolines down the row, and the two
// scene pieces that wait unused for their callers (the bonus piece with a hole
// and the weapon-shop truck).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/AnimationActions.h"
#include "game/audio/CollisionParticleEffects.h"
#include "game/audio/EffectClear.h"
#include "game/content/ObstaclePrefabs.h"
#include "game/content/PropMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/core/BonusSequence.h"
#include "game/core/DataAssets.h"
#include "game/core/FinalExplosion.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/LevelFinisherData.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/ShopSequence.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Spawnable.h"
#include "game/physics/SpawnableType.h"
#include "game/ui/screens/SlotMachine.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Prop = engine::AnimatedProperty;
constexpr float W = kTrackHalfWidth;

// Where the machine and the explosion stand on the 10-unit last tile.
constexpr float kMachineX = 8.4f;
constexpr float kExplosionX = 4.6f;
constexpr float kMachineScale = 0.62f;
// The bounce lane: trampolines down the middle of the row, from just past the
// finish line to the last tile. A box that keeps coming down on a pad gains
// speed with every bounce and can hop all the way to the machine; one that lands
// between pads or drifts off the middle rolls out on the tiles. The spacing sets
// how often a finish rides it out: at this one about one finish in four on the
// crane and one in three on the slingshot (every 5 units it was two in three,
// every 7.5 one in ten).
constexpr float kLaneStart = 2.5f;  // past the finish line
constexpr float kLaneSpacing = 6.25f;
// The machine: front face at local x = -1, reels in a window above the base.
constexpr float kReelY = 2.5f;
constexpr float kReelRadius = 0.72f;
constexpr float kReelWidth = 1.0f;
constexpr float kReelSpacing = 1.16f;
constexpr float kReelDepth = -0.34f;  // reel axis along X, just behind the front

const Color kCabinet = Color::Hex(0xE8384F);
const Color kCabinetDark = Color::Hex(0xB4233A);
const Color kTrim = Color::Hex(0xFFC93C);
const Color kMarquee = Color::Hex(0x7B3FE4);
const Color kWindow = Color::Hex(0x2B2140);
const Color kCoin = Color::Hex(0xFFC21A);
const Color kCoinFace = Color::Hex(0xFFE067);

const SlotMachineData& SlotTable() {
  static const SlotMachineData table = [] {
    SlotMachineData d;
    DataAssets::Load("SlotMachineData", d);
    return d;
  }();
  return table;
}

// Shapes on one face of a reel: drawn facing +Z at the face's centre, then
// turned with the face about the reel's axis (every turn here is about X, so
// the face's angle simply adds to the shape's own).
struct FaceKit {
  MeshKit& k;
  float angle;
  engine::Quaternion turn = engine::Euler(-angle, 0, 0);

  Vector3 At(const Vector3& p) const { return turn * (p + Vector3(0, 0, kReelRadius)); }
  void Box(const Vector3& p, const Vector3& size, const Color& c) const { k.Box(At(p), size, c, {-angle, 0, 0}); }
  void RoundBox(const Vector3& p, const Vector3& size, float r, const Color& c) const {
    k.RoundBox(At(p), size, r, c, {-angle, 0, 0});
  }
  void Disc(const Vector3& p, float radius, float height, const Color& c) const {
    k.Cylinder(At(p), radius, height, c, {90 - angle, 0, 0}, 18);
  }
  void Ball(const Vector3& p, float radius, const Color& c) const { k.Sphere(At(p), radius, c); }
};

void CoinIcon(const FaceKit& f) {
  for (const Vector3& at : {Vector3(-0.13f, -0.06f, 0.05f), Vector3(0.13f, 0.07f, 0.09f)}) {
    f.Disc(at, 0.17f, 0.06f, kCoin);
    f.Disc(at + Vector3(0, 0, 0.035f), 0.12f, 0.02f, kCoinFace);
  }
}

void BoxIcon(const FaceKit& f) {
  f.RoundBox({0, 0, 0.12f}, {0.34f, 0.34f, 0.2f}, 0.03f, palette::Wood);
  f.Box({0, 0, 0.225f}, {0.08f, 0.36f, 0.02f}, Color::Hex(0xF0D7A8));
  f.Box({0, 0.1f, 0.225f}, {0.36f, 0.05f, 0.02f}, palette::DarkWood);
}

void GunIcon(const FaceKit& f) {
  f.Box({0.02f, 0.04f, 0.06f}, {0.42f, 0.1f, 0.06f}, palette::DarkMetal);
  f.Box({-0.26f, 0.06f, 0.06f}, {0.16f, 0.04f, 0.05f}, palette::Black);
  f.Box({0.1f, -0.08f, 0.06f}, {0.08f, 0.16f, 0.06f}, palette::Black);
  f.Box({-0.04f, -0.07f, 0.06f}, {0.07f, 0.12f, 0.06f}, palette::Orange);
  f.Box({0.22f, 0.02f, 0.06f}, {0.1f, 0.12f, 0.06f}, palette::Wood);
}

void CharacterIcon(const FaceKit& f) {
  f.RoundBox({0, -0.12f, 0.05f}, {0.26f, 0.16f, 0.08f}, 0.04f, palette::Blue);
  f.Ball({0, 0.07f, 0.08f}, 0.11f, palette::Skin);
  f.Box({0, 0.15f, 0.1f}, {0.22f, 0.05f, 0.1f}, palette::Green);
  for (float x : {-0.04f, 0.04f}) f.Box({x, 0.08f, 0.19f}, {0.025f, 0.035f, 0.01f}, palette::Black);
}

// One reel: a dark drum with a white panel per slot, each showing its prize.
// Faces sit at minus their slot's angle, so turning the reel by that angle brings
// the face round to the front.
void Reel(MeshKit& k) {
  k.Cylinder({0, 0, 0}, kReelRadius - 0.04f, kReelWidth - 0.02f, kWindow, {0, 0, 90}, 16);
  const float side = 2 * kReelRadius * 0.4142f;  // an octagon's side over its apothem
  for (const SlotMachineData::Slot& slot : SlotTable().slots) {
    const FaceKit f{k, static_cast<float>(slot.angle)};
    f.Box({0, 0, -0.02f}, {kReelWidth, side - 0.03f, 0.05f}, palette::White);
    switch (slot.reward) {
      case SlotRewardType::Coins: CoinIcon(f); break;
      case SlotRewardType::BoxSkin: BoxIcon(f); break;
      case SlotRewardType::Gun: GunIcon(f); break;
      case SlotRewardType::Character: CharacterIcon(f); break;
      case SlotRewardType::None: break;
    }
  }
  for (float x : {-kReelWidth * 0.5f, kReelWidth * 0.5f})
    k.Cylinder({x, 0, 0}, kReelRadius + 0.02f, 0.04f, kTrim, {0, 0, 90}, 16);
}

void Cabinet(MeshKit& k) {
  const float top = kReelY + kReelRadius + 0.12f, bottom = kReelY - kReelRadius - 0.12f;
  k.RoundBox({0, bottom * 0.5f, 0}, {2, bottom, 4.2f}, 0.12f, kCabinet);      // base
  k.RoundBox({0.2f, kReelY, 0}, {1.6f, top - bottom, 4.0f}, 0.05f, kWindow);  // behind the reels
  for (float z : {-1.95f, 1.95f}) k.RoundBox({0, kReelY, z}, {2, top - bottom, 0.3f}, 0.06f, kCabinet);
  k.RoundBox({0, top + 0.35f, 0}, {2, 0.7f, 4.2f}, 0.12f, kCabinet);           // above the window
  // Gold frame round the window and a tray under it.
  k.Box({-1.02f, top, 0}, {0.08f, 0.1f, 3.7f}, kTrim);
  k.Box({-1.02f, bottom, 0}, {0.08f, 0.1f, 3.7f}, kTrim);
  for (float z : {-1.82f, 1.82f}) k.Box({-1.02f, kReelY, z}, {0.08f, top - bottom + 0.1f, 0.1f}, kTrim);
  for (float z : {-0.58f, 0.58f}) k.Box({-0.9f, kReelY, z}, {0.06f, top - bottom, 0.05f}, kTrim);
  k.RoundBox({-1.1f, 0.75f, 0}, {0.5f, 0.18f, 2.6f}, 0.06f, kCabinetDark);
  k.Box({-1.01f, 1.3f, 0}, {0.04f, 0.12f, 0.7f}, palette::Black);              // coin slot
  k.Box({-1.02f, 0.35f, 0}, {0.04f, 0.08f, 3.9f}, kTrim);
  // The marquee: a purple crown with a row of bulbs.
  const float m = top + 0.7f;
  k.RoundBox({0, m + 0.55f, 0}, {1.8f, 1.1f, 4.4f}, 0.25f, kMarquee);
  k.Box({0, m + 0.05f, 0}, {1.9f, 0.1f, 4.5f}, kTrim);
  for (int i = 0; i < 9; ++i)
    k.Sphere({-0.92f, m + 1.02f, -1.9f + 0.475f * static_cast<float>(i)}, 0.09f, palette::Yellow);
  k.Sphere({0, m + 1.2f, 0}, 0.32f, kTrim, {1, 1, 0.3f}, 14, 8);
}

// The body squashes in height and bulges in width by half as much; the lever turns about Z.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, std::initializer_list<engine::Vector2> squash,
                                            std::initializer_list<engine::Vector2> lever) {
  auto clip = std::make_shared<engine::AnimationClip>(name, name == "Idle");
  clip->SetCurve("Body", Prop::LocalScaleY, engine::AnimationCurve::Polyline(squash));
  engine::AnimationCurve width;
  for (const engine::Vector2& p : squash) width.AddKey(p.x, 1 + (1 - p.y) * 0.5f);
  clip->SetCurve("Body", Prop::LocalScaleZ, width);
  clip->SetCurve("Lever", Prop::LocalEulerZ, engine::AnimationCurve::Polyline(lever));
  return clip;
}

// The machine's animation events, by the index of its AnimationActions entry.
enum MachineAction { kLeverStreakOn = 0, kLeverStreakOff = 1, kCoinShower = 2 };

engine::AnimationEvent CallAction(MachineAction action, float time) {
  return {time, "CallEvent", [action](engine::Animator& animator) {
            if (auto* actions = animator.GetComponent<AnimationActions>()) actions->CallEvent(action);
          }};
}

// Idle, the lever pull, the bump of a hit and the two reward hops. The pull
// streaks the lever's knob; the big hop, at its top, showers coins.
std::shared_ptr<engine::AnimatorController> MachineController() {
  static std::shared_ptr<engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "SlotMachine";
    for (const char* t : {"Hit", "Idle", "Activate", "BigReward", "SmallReward"}) c->AddTrigger(t);
    c->AddState("Idle", Clip("Idle", {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}));
    auto activate = Clip("Activate", {{0, 1}, {0.25f, 0.96f}, {0.7f, 1}}, {{0, 0}, {0.25f, -65}, {0.45f, -65}, {0.7f, 0}});
    activate->AddEvent(CallAction(kLeverStreakOn, 0.02f));
    activate->AddEvent(CallAction(kLeverStreakOff, 0.7f));
    c->AddState("Activate", activate);
    c->AddState("Hit", Clip("Hit", {{0, 1}, {0.08f, 0.9f}, {0.2f, 1.05f}, {0.35f, 1}}, {{0, 0}, {0.35f, 0}}));
    auto big = Clip("BigReward", {{0, 1}, {0.15f, 0.88f}, {0.35f, 1.12f}, {0.55f, 0.94f}, {0.8f, 1.06f}, {1.2f, 1}},
                    {{0, 0}, {1.2f, 0}});
    big->AddEvent(CallAction(kCoinShower, 0.35f));
    c->AddState("BigReward", big);
    c->AddState("SmallReward", Clip("SmallReward", {{0, 1}, {0.12f, 0.94f}, {0.3f, 1.05f}, {0.6f, 1}},
                                    {{0, 0}, {0.6f, 0}}));
    for (const char* s : {"Hit", "Activate", "BigReward", "SmallReward"}) {
      c->AddAnyStateTransition(s).If(s).Duration(0.05f);
      c->AddTransition(s, "Idle").ExitTime(1).Duration(0.1f);
    }
    c->AddAnyStateTransition("Idle").If("Idle").Duration(0.05f);
    return c;
  }();
  return shared;
}

engine::ParticleSystem* Sparks(GameObject& at, int count, float speed, const Color& a, const Color& b) {
  BurstSettings s;
  s.count = count;
  s.lifetime = {0.5f, 1.1f};
  s.speed = {speed * 0.5f, speed};
  s.size = {0.12f, 0.3f};
  s.coneAngle = 70;
  s.coneRadius = 0.3f;
  s.additive = true;
  engine::ParticleSystem* ps = AddBurst(at, s);
  ps->main.gravityModifier = 0.6f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.startColor = engine::MinMaxGradient(a, b);
  return ps;
}

GameObject* BuildSlotMachine(GameObject& tile) {
  GameObject* root = AddNode(tile, "SlotMachine", {kMachineX, 0, 0});
  // Sized to the slot camera's portrait view.
  root->transform()->SetLocalScale(Vector3(kMachineScale));
  auto* machine = root->AddComponent<SlotMachine>();
  machine->data = SlotTable();
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->SetCenter({0, 2.3f, 0});
  collider->SetSize({2, 4.6f, 4.2f});

  GameObject* body = AddNode(*root, "Body");
  AddMesh(*body, "Cabinet", CachedMesh("SlotCabinet", Cabinet));
  GameObject* sign = AddNode(*body, "Sign", {-0.93f, kReelY + kReelRadius + 1.38f, 0}, {0, 90, 0});
  auto* text = sign->AddComponent<engine::TextMesh>();
  text->text = localized_labels::WorldWords("jackpot", "JACKPOT");
  SizeText(*text, 0.62f);
  text->rasterScale = 2;
  text->bold = true;
  text->color = palette::White;

  // The reels' frame turns their own x axis across the machine and their +Z to the front.
  GameObject* reels = AddNode(*body, "Reels", {kReelDepth, kReelY, 0}, {0, -90, 0});
  auto reelMesh = CachedMesh("SlotReel", Reel);
  for (int i = 0; i < 3; ++i) {
    GameObject* reel = AddNode(*reels, "Reel" + std::to_string(i), {kReelSpacing * static_cast<float>(i - 1), 0, 0});
    AddMesh(*reel, "Mesh", reelMesh);
    machine->slotTransforms.emplace_back(reel->transform());
  }

  GameObject* lever = AddNode(*root, "Lever", {0, 2.1f, -2.15f});
  AddMesh(*lever, "Arm", CachedMesh("SlotLever", [](MeshKit& k) {
            k.Cylinder({0, 0, -0.1f}, 0.22f, 0.2f, palette::DarkMetal, {90, 0, 0}, 12);
            k.Cylinder({0, 0.75f, -0.15f}, 0.06f, 1.5f, palette::Metal, {0, 0, 0}, 8);
            k.Sphere({0, 1.55f, -0.15f}, 0.22f, palette::Red, {1, 1, 1}, 12, 8);
          }));

  GameObject* knob = AddNode(*lever, "Knob", {0, 1.55f, -0.15f});
  auto* streak = knob->AddComponent<engine::TrailRenderer>();
  streak->time = 0.2f;
  streak->startWidth = 0.35f;
  streak->minVertexDistance = 0.05f;
  streak->emitting = false;
  streak->colorGradient = engine::Gradient({{palette::White, 0}, {palette::Red, 1}}, {{0.8f, 0}, {0, 1}});

  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetController(MachineController());
  machine->animator = animator;
  GameObject* hit = AddNode(*root, "HitParticle", {-1.2f, 2.5f, 0}, {0, -90, 0});
  machine->hitParticle = Sparks(*hit, 30, 6, palette::Yellow, kTrim);
  GameObject* top = AddNode(*root, "CoinShower", {-0.6f, 4.8f, 0}, {-90, 0, 0});
  engine::ParticleSystem* shower = Sparks(*top, 24, 5, kCoin, kCoinFace);

  auto* effects = root->AddComponent<EffectClear>();
  effects->trailRenderer = streak;
  effects->particleSystem = shower;
  auto* actions = root->AddComponent<AnimationActions>();
  engine::Ref<EffectClear> fx = effects;
  engine::Ref<engine::ParticleSystem> coins = shower;
  actions->actions = {{{[fx] {
                        if (fx) fx->Emit();
                      }}},
                      {{[fx] {
                        if (fx) fx->Clear();
                      }}},
                      {{[coins] {
                        if (coins) coins->Play();
                      }}}};
  return root;
}

// A pot of coins that bursts with the explosion, or a crate it throws about.
void ScatterPieces(GameObject& tile) {
  auto pot = CachedMesh("PrizePot", [](MeshKit& k) {
    k.Cylinder({0, 0.35f, 0}, 0.42f, 0.7f, palette::DarkMetal, {0, 0, 0}, 12);
    k.Cylinder({0, 0.72f, 0}, 0.46f, 0.08f, palette::Metal, {0, 0, 0}, 12);
    for (int i = 0; i < 5; ++i)
      k.Cylinder({-0.2f + 0.1f * static_cast<float>(i), 0.8f + 0.04f * static_cast<float>(i % 2),
                  0.15f - 0.07f * static_cast<float>(i)},
                 0.16f, 0.05f, kCoin, {static_cast<float>(i * 13), 0, 10}, 12);
  });
  auto crate = CachedMesh("PrizeCrate", [](MeshKit& k) {
    k.RoundBox({0, 0, 0}, {0.9f, 0.9f, 0.9f}, 0.06f, palette::Wood);
    k.Box({0, 0, 0}, {0.94f, 0.14f, 0.94f}, palette::DarkWood);
    k.Box({0, 0, 0}, {0.14f, 0.94f, 0.94f}, palette::DarkWood);
  });
  struct Piece {
    Vector3 at;
    bool pot;
  };
  const Piece pieces[] = {{{kExplosionX + 1.6f, 0, -3.6f}, true},  {{kExplosionX + 1.4f, 0, 3.4f}, true},
                          {{kExplosionX + 2.4f, 0.45f, -1.9f}, false}, {{kExplosionX + 2.2f, 0.45f, 2.0f}, false},
                          {{kExplosionX + 2.3f, 1.36f, 2.0f}, false}, {{kExplosionX + 0.4f, 0, -4.6f}, true}};
  int n = 0;
  for (const Piece& p : pieces) {
    GameObject* go = AddNode(tile, p.pot ? "PrizePot" : "PrizeCrate", p.at, {0, 23.0f * static_cast<float>(n++), 0});
    go->SetLayer(FinalExplosion::kScatterLayer);
    AddMesh(*go, "Mesh", p.pot ? pot : crate);
    auto* box = go->AddComponent<engine::BoxCollider>();
    if (p.pot) {
      go->tag = FinalExplosion::kExplodableTag;
      box->SetCenter({0, 0.4f, 0});
      box->SetSize({0.9f, 0.8f, 0.9f});
      continue;
    }
    box->SetSize({0.9f, 0.9f, 0.9f});
    go->AddComponent<engine::Rigidbody>()->SetMass(1);
    // A crate thrown by the blast puffs dust where it lands.
    BurstSettings dust;
    dust.count = 8;
    dust.lifetime = {0.4f, 0.8f};
    dust.speed = {0.8f, 1.8f};
    dust.size = {0.25f, 0.5f};
    dust.coneAngle = 80;
    engine::ParticleSystem* puff = AddBurst(*AddNode(tile, "CrateDust", p.at, {-90, 0, 0}), dust);
    puff->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    puff->main.startColor = engine::MinMaxGradient(Color::Hex(0xD9C7A6), Color::Hex(0xB8A684));
    auto* landing = go->AddComponent<CollisionParticleEffects>();
    landing->hitEffect = puff;
    landing->layerMask = engine::LayerMask::Of(engine::Layers::Ground);
  }
}

GameObject* BuildFinalExplosion(GameObject& tile) {
  GameObject* root = AddNode(tile, "FinalExplosion", {kExplosionX, 0, 0});
  auto* trigger = root->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetCenter({1.4f, 3, 0});
  trigger->SetSize({2.8f, 6, 2 * W});
  auto* explosion = root->AddComponent<FinalExplosion>();
  GameObject* burst = AddNode(*root, "Explosion", {1, 0.5f, 0}, {-90, 0, 0});
  Sparks(*burst, 70, 11, palette::Orange, palette::Yellow);
  GameObject* coins = AddNode(*burst, "Coins");
  engine::ParticleSystem* shower = Sparks(*coins, 40, 9, kCoin, kCoinFace);
  shower->main.gravityModifier = 1.2f;
  shower->main.startSize = engine::MinMaxCurve(0.25f, 0.4f);
  explosion->explosion = burst;
  ScatterPieces(tile);
  return root;
}

// The lane stands from the world in which the player gets trampolines: the
// finish row then shows off the pad the shop has just started to sell.
bool HasTrampolines() {
  const SaveData* save = GameManager::saveData();
  if (!save) return false;
  const bool* unlocked = save->unlocks.spawnUnlocks.Find(SpawnableType::Trampoline);
  return unlocked && *unlocked;
}

// Pads along the row, placed back from the last tile, which stands one row's
// length past the finish line.
void BuildBounceLane(GameObject& tile) {
  const engine::Prefab* pad = engine::Prefab::Find(kTrampolinePrefab);
  if (!pad || !HasTrampolines()) return;
  // The level lays the row it builds this tile for; a tile built on its own takes the defaults.
  const LevelController* level = SceneRefs::levelController().get();
  const LevelFinisherData defaults;
  const LevelFinisherData& row = level ? level->finisherData : defaults;
  const float lastTile = row.incrementGapDistance * static_cast<float>(row.spawnCount - 1);
  GameObject* lane = AddNode(tile, "BounceLane", {-lastTile, 0, 0});
  for (float x = kLaneStart; x < lastTile; x += kLaneSpacing) {
    GameObject* go = pad->Build();
    if (!go) continue;
    go->name = "BouncePad";
    go->transform()->SetParent(lane->transform(), false);
    go->transform()->SetLocalPosition({x, 0, 0});
    // The white outline marks where a bought obstacle may stand; the row's own pads have none.
    if (engine::Transform* frame = TransformExtensions::FindDeepChild(go->transform(), Spawnable::kFrameName))
      frame->gameObject()->SetActive(false);
  }
}

// The bonus piece: front, sunken hole and back, each a 3-unit slab per unit of
// scale with borders either side that scale in height.
BonusSequence* BuildBonusSequence(engine::Transform* parent) {
  GameObject* root = GameObject::Create("BonusSequence", parent);
  auto* bonus = root->AddComponent<BonusSequence>();
  auto slab = CachedMesh("BonusSlab", [](MeshKit& k) { k.Box({1.5f, -0.25f, 0}, {3, 0.5f, 1}, palette::Teal); });
  auto border = CachedMesh("BonusBorder", [](MeshKit& k) {
    for (float z : {-0.55f, 0.55f}) k.Box({1.5f, 1.5f, z}, {3, 3, 0.1f}, palette::White);
  });
  auto piece = [&](const char* name, engine::Ref<engine::Transform>& node, engine::Ref<engine::Transform>& borders) {
    GameObject* go = AddNode(*root, name);
    go->SetLayer(engine::Layers::Ground);
    AddMesh(*go, "Slab", slab);
    AddSolid(*go, "Collider", engine::Layers::Ground, {1.5f, -0.25f, 0}, {3, 0.5f, 1});
    GameObject* b = AddNode(*go, "Borders");
    AddMesh(*b, "Mesh", border);
    node = go->transform();
    borders = b->transform();
  };
  piece("Front", bonus->front, bonus->frontBorders);
  piece("Hole", bonus->hole, bonus->holeBorders);
  piece("Back", bonus->back, bonus->backBorders);
  bonus->Build();
  return bonus;
}

// The shop truck: a cab, a box body whose back doors swing open, and wheels.
ShopSequence* BuildShopSequence(engine::Transform* parent) {
  GameObject* root = GameObject::Create("ShopSequence", parent);
  auto* shop = root->AddComponent<ShopSequence>();
  GameObject* truck = AddNode(*root, "Truck", {0, 0, 4.5f});
  AddMesh(*truck, "Body", CachedMesh("ShopTruck", [](MeshKit& k) {
            k.RoundBox({0.4f, 1.9f, 0}, {4.2f, 2.6f, 2.4f}, 0.12f, palette::White);
            k.Box({0.4f, 1.9f, -1.22f}, {3.6f, 0.5f, 0.04f}, palette::Orange);
            k.RoundBox({3.4f, 1.35f, 0}, {1.7f, 1.7f, 2.3f}, 0.2f, palette::Orange);
            k.Box({4.0f, 1.75f, 0}, {0.5f, 0.6f, 2.1f}, Color::Hex(0x9FD8FF));
            k.Box({1.6f, 0.5f, 0}, {5.6f, 0.3f, 2.2f}, palette::DarkMetal);
            for (float x : {-0.8f, 3.4f})
              for (float z : {-1.15f, 1.15f}) k.Cylinder({x, 0.45f, z}, 0.45f, 0.3f, palette::Tire, {90, 0, 0}, 14);
          }));
  auto door = CachedMesh("ShopTruckDoor", [](MeshKit& k) {
    k.Box({0, 1.25f, 0.6f}, {0.08f, 2.5f, 1.2f}, palette::White);
    k.Box({-0.05f, 1.25f, 0.95f}, {0.04f, 0.6f, 0.1f}, palette::DarkMetal);
  });
  GameObject* left = AddNode(*truck, "LeftDoor", {-1.72f, 0.65f, -1.2f});
  AddMesh(*left, "Mesh", door);
  GameObject* right = AddNode(*truck, "RightDoor", {-1.72f, 0.65f, 1.2f}, {0, 180, 0});
  AddMesh(*right, "Mesh", door);
  truck->SetActive(false);
  shop->truck = truck->transform();
  shop->leftDoor = left->transform();
  shop->rightDoor = right->transform();
  return shop;
}

}  // namespace

void RegisterFinishPrefabs() {
  const engine::Prefab* last = engine::Prefab::Find(kFinishTileLast);
  if (!last) return;
  // The last tile as the track builds it, with the machine and the explosion on it.
  const engine::Prefab tile = *last;
  engine::Prefab::Register(kFinishTileLast, [tile] {
    GameObject* root = tile.Build();
    if (!root) return root;
    BuildSlotMachine(*root);
    BuildFinalExplosion(*root);
    BuildBounceLane(*root);
    return root;
  });
}

void BuildFinishPieces() {
  LevelController* level = engine::FindObjectOfType<LevelController>(true);
  if (!level) return;
  BonusSequence* bonus = BuildBonusSequence(level->transform());
  bonus->gameObject()->SetActive(false);
  level->bonusSequence = bonus;
  ShopSequence* shop = BuildShopSequence(level->transform());
  shop->gameObject()->SetActive(false);
  level->shopSequence = shop;
}

}  // namespace game::content
