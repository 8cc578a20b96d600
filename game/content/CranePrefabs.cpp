// The crane at the launch point: a yellow lattice mast beside the track, a jib
// reaching over the road and a hook hanging above the launch point. The rope
// and the box hang from "Hook".
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/Billboard.h"
#include "game/content/BoxPrefabs.h"
#include "game/content/LauncherMeter.h"
#include "game/content/PropMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/physics/CraneLauncher.h"
#include "game/physics/HealthBar.h"
#include "game/physics/Rope.h"
#include "game/physics/RopeHook.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

const Color kCraneYellow = Color::Hex(0xFFC233);
const Color kCraneDark = Color::Hex(0x3A3F47);
// The mast stands off to the side of the launch point at z = 0, and the main jib reaches back over
// it to z = -1.6.
constexpr float kMastZ = 3.2f;
constexpr float kTop = 10.0f;  // jib height
constexpr float kHookY = 8.2f;
// Centre of the hanging box. Rope length, health bar and distance meter are placed from this
// height and kHookY, so moving either one shifts them along.
constexpr float kBoxY = 5.0f;

// A square lattice column from y0 to y1 centred at (x, z).
void Lattice(MeshKit& k, float x, float z, float y0, float y1, float half) {
  // The corners go round the square in order, so (i + 1) % 4 is the neighbour across one face and
  // the braces never cut through the middle.
  const Vector3 corners[4] = {{x - half, 0, z - half}, {x + half, 0, z - half}, {x + half, 0, z + half},
                              {x - half, 0, z + half}};
  for (const Vector3& c : corners) k.Segment(c + Vector3(0, y0, 0), c + Vector3(0, y1, 0), 0.1f, kCraneYellow);
  const float step = 1.0f;
  // Only whole one-unit bays are braced, and the small tolerance keeps a last exact bay from being
  // lost to rounding. From 0.5 to 10 this gives nine bays, ending at 9.5.
  for (float y = y0; y + step <= y1 + 1e-3f; y += step)
    for (int i = 0; i < 4; ++i) {
      const Vector3 a = corners[i] + Vector3(0, y, 0), b = corners[(i + 1) % 4] + Vector3(0, y + step, 0);
      k.Segment(a, b, 0.05f, kCraneYellow);
    }
}

// A triangular jib along z from z0 to z1 at height y.
void Jib(MeshKit& k, float z0, float z1, float y) {
  const float h = 0.7f, w = 0.35f;
  k.Segment({-w, y, z0}, {-w, y, z1}, 0.09f, kCraneYellow);
  k.Segment({w, y, z0}, {w, y, z1}, 0.09f, kCraneYellow);
  k.Segment({0, y + h, z0}, {0, y + h, z1}, 0.09f, kCraneYellow);
  // Lets the same loop build a jib in either direction: the counter-jib runs towards +Z and the
  // main jib towards -Z.
  const float dir = z1 > z0 ? 1.0f : -1.0f;
  // Stops once half a unit or less remains. The main jib, from 2.8 to -1.6, gets four bays and
  // keeps a plain 0.4 tip.
  for (float z = z0; dir * (z1 - z) > 0.5f; z += dir * 1.0f) {
    k.Segment({-w, y, z}, {0, y + h, z + dir * 0.5f}, 0.045f, kCraneYellow);
    k.Segment({w, y, z}, {0, y + h, z + dir * 0.5f}, 0.045f, kCraneYellow);
    k.Segment({-w, y, z}, {w, y, z + dir}, 0.04f, kCraneYellow);
  }
}

// Built in the crane root's space with real heights. The pad and the mast have separate box
// colliders in RegisterCranePrefabs, which must follow any change of shape here.
void CraneMesh(MeshKit& k) {
  // Foot: a concrete pad with hazard stripes.
  k.Box({0, 0.25f, kMastZ}, {2.2f, 0.5f, 2.2f}, Color::Hex(0xB9BEC6));
  // The stripes sit at x -0.825, -0.275, 0.275 and 0.825 on the pad's edge facing the road, raised
  // slightly above its top at 0.5.
  for (int i = 0; i < 4; ++i)
    k.Box({-0.825f + 0.55f * static_cast<float>(i), 0.51f, kMastZ - 1.1f}, {0.28f, 0.03f, 0.06f}, kCraneDark);
  Lattice(k, 0, kMastZ, 0.5f, kTop, 0.4f);
  // Cab, slewing ring and counter-jib with its weight.
  k.Cylinder({0, kTop + 0.1f, kMastZ}, 0.6f, 0.2f, kCraneDark, {0, 0, 0}, 12);
  k.RoundBox({0.75f, kTop - 0.55f, kMastZ - 0.1f}, {0.7f, 0.8f, 0.9f}, 0.08f, kCraneYellow);
  k.Box({0.98f, kTop - 0.45f, kMastZ - 0.1f}, {0.26f, 0.4f, 0.7f}, Color::Hex(0x9ED8F5));  // cab window
  Jib(k, kMastZ + 0.4f, kMastZ + 3.6f, kTop + 0.2f);
  k.Box({0, kTop - 0.2f, kMastZ + 3.1f}, {0.9f, 0.9f, 1.0f}, Color::Hex(0x8C939C));
  Jib(k, kMastZ - 0.4f, -1.6f, kTop + 0.2f);
  // Both cables start above the mast and end at kTop + 0.9, the height of the jibs' upper chord
  // (0.2 for the base plus 0.7 for the triangle).
  k.Segment({0, kTop + 1.6f, kMastZ}, {0, kTop + 0.9f, -1.2f}, 0.03f, kCraneDark);  // stay cables
  k.Segment({0, kTop + 1.6f, kMastZ}, {0, kTop + 0.9f, kMastZ + 3.4f}, 0.03f, kCraneDark);
}

// Also in root space, unlike the hook, so it stays with the crane when the Hook node moves.
void TrolleyMesh(MeshKit& k) {
  k.Box({0, kTop, 0}, {0.9f, 0.25f, 0.6f}, kCraneDark);
  // The cable ends at kHookY + 0.35, inside the hook block, which spans 0.1 to 0.4 above kHookY,
  // so no gap shows.
  k.Segment({0, kTop - 0.1f, 0}, {0, kHookY + 0.35f, 0}, 0.035f, kCraneDark, true);
  k.Box({0, kHookY + 0.25f, 0}, {0.34f, 0.3f, 0.22f}, Color::Hex(0xE8553D));  // hook block
}

// Modelled around the Hook node's own origin, because that node has a body and can travel. The
// turn about Z stands the ring upright.
void HookMesh(MeshKit& k) {
  k.Torus({0, -0.12f, 0}, 0.13f, 0.04f, kCraneDark, {0, 0, 90});
  k.Segment({0, 0.1f, 0}, {0, 0.0f, 0}, 0.05f, kCraneDark, true);
}

// How each rope kind on the crane is drawn; every kind spans the same drop from
// the trolley's anchor to the top of the box.
struct RopeLook {
  BoxController::RopeType type;
  const char* name;
  float thickness, spacing;
  Color color;
  // Corners of the tube's cross-section: 3 gives the cloth a flat-sided strip, 10 makes the
  // sausage look round.
  int sides;
};
// The rope drops from 8.2 to the box top at 5.6, a length of 2.6, which this spacing divides into
// ten steps.
constexpr float kRopeSpacing = 0.26f;
// Filled by position. The last entry reads kCraneDark, which must stay defined above it, since
// globals in one file are initialised from top to bottom.
const RopeLook kRopeLooks[] = {
    {BoxController::RopeType::Simple, "Rope_Simple", 0.07f, kRopeSpacing, Color::Hex(0xC8A46E), 6},
    {BoxController::RopeType::Chain, "Rope_Chain", 0.09f, 0.18f, Color::Hex(0x9AA3AD), 4},
    {BoxController::RopeType::Sausage, "Rope_Sausage", 0.14f, 0.3f, Color::Hex(0xD9735B), 10},
    {BoxController::RopeType::Wire, "Rope_Wire", 0.035f, kRopeSpacing, Color::Hex(0xD5DBE1), 5},
    {BoxController::RopeType::Cloth, "Rope_Cloth", 0.1f, kRopeSpacing, Color::Hex(0x4D96FF), 3},
    {BoxController::RopeType::Pinata, "Rope_Pinata", 0.08f, kRopeSpacing, Color::Hex(0xF15BB5), 6},
    {BoxController::RopeType::Stiff, "Rope", 0.06f, kRopeSpacing, kCraneDark, 6},
};

// One rope from the trolley's anchor down to the top of the box: simulated on the
// track's plane while the box hangs, drawn as a tube.
Rope* AddRope(engine::GameObject& solverObject, engine::Transform* anchor, const RopeLook& look) {
  // Each rope is its own object under the solver: a blueprint gives its rest shape, two
  // attachments hold its ends, and a renderer draws it.
  engine::GameObject* ropeObject = AddNode(solverObject, look.name);
  auto bp = std::make_shared<engine::RopeBlueprint>();
  // The lower end meets the top face of the box: 5.0 plus half of 1.2 is 5.6.
  const Vector3 top(0, kHookY, 0), bottom(0, kBoxY + kBoxSize * 0.5f, 0);
  engine::RopeControlPoint start;
  start.name = "start";
  start.position = top;
  start.outTangent = Vector3(0, -1, 0);
  start.inTangent = Vector3(0, 1, 0);
  // Copying the start keeps the vertical tangents, so the path between the two points is a
  // straight line; only name and position differ.
  engine::RopeControlPoint end = start;
  end.name = "end";
  end.position = bottom;
  bp->path.AddControlPoint(start);
  bp->path.AddControlPoint(end);
  bp->thickness = look.thickness;
  bp->particleSpacing = look.spacing;
  // Needs the finished path, thickness and spacing, and has to run before groups() is read below,
  // where the first group is the top end and the last the bottom.
  bp->Generate();
  ropeObject->AddComponent<engine::ParticleRope>()->SetBlueprint(bp);
  auto* marker = ropeObject->AddComponent<Rope>();
  marker->ropeType = look.type;
  auto* pin = ropeObject->AddComponent<engine::RopeAttachment>();
  pin->SetTarget(anchor);
  pin->SetParticleGroup(bp->groups().front());
  // The lower end gets no target here, because the prefab has only an empty BoxPosition and no box
  // to tie to.
  auto* hold = ropeObject->AddComponent<engine::RopeAttachment>();
  hold->SetAttachmentType(engine::RopeAttachmentType::Dynamic);
  hold->SetParticleGroup(bp->groups().back());
  auto* renderer = ropeObject->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(engine::Material::Create(engine::ShaderKind::Lit, look.color));
  ropeObject->AddComponent<engine::RopeRenderer>()->sides = look.sides;
  return marker;
}

// Every rope kind under one solver; the crane shows the one its box asks for.
void AddRopes(engine::GameObject& root, CraneLauncher& launcher, engine::Transform* anchor) {
  engine::GameObject* solverObject = AddNode(root, "RopeSolver");
  // The planar mode is set on the solver and not on a rope, so it covers all the kinds at once.
  solverObject->AddComponent<engine::RopeSolver>()->parameters.mode = engine::RopeSolverMode::Mode2D;
  for (const RopeLook& look : kRopeLooks) {
    Rope* rope = AddRope(*solverObject, anchor, look);
    launcher.ropes.push_back(rope);
    // The stiff rope is the launcher's initial one. Without a Stiff entry in the table, this code
    // would leave launcher.rope unset.
    if (look.type == BoxController::RopeType::Stiff) launcher.rope = rope->particleRope();
  }
}

// Sparks off the hook while the held box swings fast: a steady stream, on while its object is.
engine::ParticleSystem* HookSparks(engine::GameObject& hook) {
  // A child of the hook, so the source of the sparks moves with it.
  engine::GameObject* at = AddNode(hook, "HookSparks", {0, -0.15f, 0});
  BurstSettings b;
  b.lifetime = {0.15f, 0.35f};
  b.speed = {2, 4.5f};
  b.size = {0.03f, 0.07f};
  b.coneAngle = 75;
  b.additive = true;
  engine::ParticleSystem* ps = AddBurst(*at, b);
  ps->main.loop = true;
  ps->main.playOnAwake = true;
  ps->main.gravityModifier = 1;
  // Sparks already thrown stay behind in the world and do not swing along with the hook.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.startColor = engine::MinMaxGradient(Color::Hex(0xFFE08A), Color::Hex(0xFF8A2B));
  // AddBurst prepares a single burst; clearing it and setting a rate turns it into a stream. At 45
  // a second and at most 0.35 s of life, about 16 sparks exist at once.
  ps->emission.SetBursts({});
  ps->emission.rateOverTime = 45;
  // Starts switched off. Because the system loops and plays on awake, activating the object is
  // enough to start it.
  at->SetActive(false);
  return ps;
}

constexpr float kBarHeight = 2.2f;
constexpr const char* kHealthSegment = "CraneHealthSegment";

engine::SpriteRenderer* BarSprite(engine::GameObject& parent, const char* name, const Vector3& at,
                                  const engine::Vector2& size, const Color& color) {
  engine::GameObject* go = AddNode(parent, name, at);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->size = size;
  sprite->color = color;
  return sprite;
}

// An upright hit-point bar beside the hanging box: a dark case, a red fill that
// sinks from the top with every hit, white separators, one per hit point, and
// a tag with the points left riding at the fill's edge.
HealthBar* AddHealthBar(engine::GameObject& root) {
  // Sprites are layered by local z, smaller being nearer the viewer: rim 0.01, case 0, fill -0.01,
  // shine -0.015, tag -0.03 and text -0.04. Keep new pieces within that order.
  engine::GameObject* holder = AddNode(root, "HealthBar", {0, kBoxY + 0.2f, -1.8f});
  auto* health = holder->AddComponent<HealthBar>();
  holder->AddComponent<Billboard>()->flipped = true;
  engine::SpriteRenderer* back = BarSprite(*holder, "Bar", {0, 0, 0}, {0.42f, kBarHeight}, kCraneDark);
  BarSprite(*holder, "Rim", {0, 0, 0.01f}, {0.5f, kBarHeight + 0.16f}, palette::White);
  // The origin is at the bar's bottom and the children are raised by half the height, so scaling
  // this node in Y lowers the top of the fill while its bottom stays put.
  engine::GameObject* mask = AddNode(*holder, "Mask", {0, -kBarHeight / 2, -0.01f});
  BarSprite(*mask, "Fill", {0, kBarHeight / 2, 0}, {0.3f, kBarHeight - 0.08f}, Color::Hex(0xF2545B));
  BarSprite(*mask, "Shine", {-0.07f, kBarHeight / 2, -0.005f}, {0.06f, kBarHeight - 0.16f}, Color::Hex(0xFF9A9E));
  // Starts level with the top of the bar, the position for full hit points.
  engine::GameObject* indicator = AddNode(*holder, "Indicator", {0, kBarHeight / 2, -0.03f});
  BarSprite(*indicator, "Tag", {-0.52f, 0, 0}, {0.56f, 0.36f}, palette::White);
  BarSprite(*indicator, "Notch", {-0.24f, 0, 0}, {0.12f, 0.12f}, palette::White);
  engine::GameObject* label = AddNode(*indicator, "Points", {-0.52f, 0, -0.01f});
  auto* text = label->AddComponent<engine::TextMesh>();
  SizeText(*text, 0.26f);
  text->bold = true;
  text->color = kCraneDark;
  BurstSettings b;
  b.count = 6;
  b.lifetime = {0.2f, 0.35f};
  b.speed = {0.8f, 1.6f};
  b.size = {0.05f, 0.1f};
  b.coneAngle = 80;
  AddBurst(*indicator, b)->main.startColor = engine::MinMaxGradient(palette::Yellow);
  // HealthBar works through these references, so the node names above are free to change but the
  // hierarchy under Mask and Indicator is not.
  health->bar = back->transform();
  health->maskParent = mask->transform();
  health->hpIndicator = indicator->transform();
  health->hpText = text;
  health->hpBarSegment = PrefabRef(kHealthSegment);
  return health;
}

engine::GameObject* HealthSegment() {
  engine::GameObject* root = engine::GameObject::Create(kHealthSegment);
  auto* line = root->AddComponent<engine::SpriteRenderer>();
  line->size = {0.34f, 0.035f};
  line->color = kCraneDark;
  // Between the shine at -0.015 and the tag at -0.03, so a separator shows over the fill but
  // passes under the tag.
  root->transform()->SetLocalPosition({0, 0, -0.02f});
  return root;
}

// A small burst: smoke where a bullet strikes, sparks where the rope parts.
engine::ParticleSystem* Puff(engine::GameObject& at, int count, const Color& color) {
  BurstSettings b;
  b.count = count;
  b.lifetime = {0.25f, 0.5f};
  b.speed = {1, 3};
  b.size = {0.12f, 0.3f};
  b.coneAngle = 60;
  engine::ParticleSystem* ps = AddBurst(at, b);
  ps->main.startColor = engine::MinMaxGradient(color);
  // The cloud hangs where it burst even if the node it came from moves on, as the hook does.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  return ps;
}

}  // namespace

void RegisterCranePrefabs() {
  RegisterBoxPrefabs();
  // The health bar refers to this prefab by name, so the same constant is used for both.
  engine::Prefab::Register(kHealthSegment, HealthSegment);
  engine::Prefab::Register("CraneLauncher", [] {
    engine::GameObject* root = engine::GameObject::Create("CraneLauncher");
    auto* launcher = root->AddComponent<CraneLauncher>();
    AddMesh(*root, "Crane", CachedMesh("Crane", CraneMesh));
    AddMesh(*root, "Trolley", CachedMesh("CraneTrolley", TrolleyMesh));
    // Anchor and hook start at the same point but stay separate: ropes are pinned to the anchor,
    // which has no body, so the hook can leave without dragging their upper ends.
    engine::GameObject* anchor = AddNode(*root, "RopeAnchor", {0, kHookY, 0});
    engine::GameObject* hook = AddNode(*root, "Hook", {0, kHookY, 0});
    AddMesh(*hook, "HookMesh", CachedMesh("CraneHook", HookMesh));
    auto* hookBody = hook->AddComponent<engine::Rigidbody>();
    // Physics does not pull the hook down while it is kinematic; it stays where its transform puts
    // it until that is switched.
    hookBody->SetIsKinematic(true);
    auto* hookTrigger = hook->AddComponent<engine::SphereCollider>();
    hookTrigger->SetRadius(0.2f);
    // As a trigger it reports what it touches without pushing the box or the rope aside.
    hookTrigger->SetIsTrigger(true);
    // The hook strikes the road after the release: a burst of sparks.
    hook->AddComponent<RopeHook>()->hookHitParticles = Puff(*AddNode(*hook, "HookHit"), 16, Color::Hex(0xFFC65C));
    engine::GameObject* boxPosition = AddNode(*root, "BoxPosition", {0, kBoxY, 0});
    launcher->boxPosition = boxPosition->transform();
    launcher->anchor = anchor->transform();
    launcher->ropeHook = hook->transform();
    // Needs the anchor created above, and fills both launcher.ropes and launcher.rope.
    AddRopes(*root, *launcher, anchor->transform());
    launcher->hookSparks = HookSparks(*hook);
    AddDistanceMeter(*launcher, *root, {0, kBoxY + 2.2f, -0.8f});
    launcher->distanceMeterOffset = {0, 1.9f, -0.4f};
    launcher->boxSmoke = Puff(*AddNode(*root, "BoxSmoke"), 8, Color::Hex(0xE6E6E6));
    launcher->detatchEffect = Puff(*anchor, 14, Color::Hex(0xFFD23F));
    AddHealthBar(*root);
    // Matches the drawn pad exactly and is on the ground layer, so it counts as something to land
    // on.
    AddSolid(*root, "Foot", engine::Layers::Ground, {0, 0.25f, kMastZ}, {2.2f, 0.5f, 2.2f});
    // Spans y 1 to 10 and is slightly wider than the 0.8 lattice. It is on the default layer, so
    // touching the mast does not count as reaching the ground.
    engine::GameObject* mast = AddSolid(*root, "Mast", engine::Layers::Default, {0, 5.5f, kMastZ}, {0.9f, 9.0f, 0.9f});
    // Only the mast is handed over; the foot's collider is not part of what the launcher can
    // control through this field.
    launcher->craneCollider = mast->GetComponent<engine::Collider>();
    return root;
  });
}

}  // namespace game::content
