// The placeable obstacles. Each template is a root holding the obstacle's
// behaviour and trigger, whose first child "Model" carries everything the shop
// shows as the hologram: the look and the white "Frame" outline on the road
// that marks how far the obstacle reaches.
#include "game/content/ObstaclePrefabs.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorBlendTree.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "game/audio/Random_Anim_Generator.h"
#include "game/audio/RotateMe.h"
#include "game/audio/TextureOffset.h"
#include "game/content/PropMeshes.h"
#include "game/core/NamedTextures.h"
#include "game/core/TransformExtensions.h"
#include "game/physics/Conveyor.h"
#include "game/physics/ConveyorTiling.h"
#include "game/physics/Drone.h"
#include "game/physics/Mine.h"
#include "game/physics/Rocket.h"
#include "game/physics/Trampoline.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

// These names tie the registration at the end of the file to the lookups in AddFrame and
// ConveyorTemplate.
constexpr const char* kFrameTexture = "obstacle_frame";
constexpr const char* kBeltTexture = "conveyor_belt";
// The belt's texture: chevrons across u in [0, kBeltU), plain white beyond, where
// the belt's rails and rollers sample so the scrolling leaves them alone.
constexpr float kBeltU = 0.8f;
// On the 64 texel wide belt texture the white columns are 51 to 63. This value lands at about 60,
// far enough from the chevrons and from the wrapping edge that filtering picks up neither.
constexpr float kPlainU = 0.94f;
constexpr float kFrameDepth = 2.6f;  // the outline's extent across the road

const Color kHazard = Color::Hex(0xFFC531);
const Color kRubber = Color::Hex(0x2E3138);
const Color kSteel = Color::Hex(0x6E7885);

// ---- textures --------------------------------------------------------------

std::shared_ptr<engine::Texture2D> Finish(int w, int h, const std::vector<uint8_t>& px) {
  auto t = std::make_shared<engine::Texture2D>(w, h);
  // SetPixels gets a bare pointer without a length, so px must hold w * h * 4 bytes. Both callers
  // size it that way.
  t->SetPixels(px.data());
  t->Apply();
  return t;
}

// Writes one RGBA texel; i counts texels, not bytes. The channels must lie in 0 to 1 since nothing
// is clamped, and the cast cuts the fraction off: an alpha of 0.55 gives 140.25 and is stored as
// 140.
void Put(std::vector<uint8_t>& px, int i, const Color& c) {
  px[i * 4 + 0] = static_cast<uint8_t>(c.r * 255);
  px[i * 4 + 1] = static_cast<uint8_t>(c.g * 255);
  px[i * 4 + 2] = static_cast<uint8_t>(c.b * 255);
  px[i * 4 + 3] = static_cast<uint8_t>(c.a * 255);
}

// A rounded white outline with dashes and a faint fill: the placement mark.
std::shared_ptr<engine::Texture2D> MakeFrame() {
  const int w = 128, h = 64;
  const float r = 14, line = 5;
  std::vector<uint8_t> px(w * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // cx and cy tell how far the texel's centre lies beyond the inner core whose corners are the
      // centres of the rounding arcs; along a straight side one of them is zero. At texel (0, 0)
      // both are 13.5, their length is 19.1 and edge is -5.1, so the corner stays clear.
      const float cx = std::fmax(std::fabs(x + 0.5f - w * 0.5f) - (w * 0.5f - r), 0.0f);
      const float cy = std::fmax(std::fabs(y + 0.5f - h * 0.5f) - (h * 0.5f - r), 0.0f);
      const float edge = r - std::sqrt(cx * cx + cy * cy);  // distance inside the rounded rectangle
      float a = 0;
      // The outer half of the line is solid. The inner half alternates in 10 texel checks between
      // 0.95 and 0.55, which gives the dashes.
      if (edge >= 0 && edge < line) a = ((x / 10 + y / 10) % 2 == 0 || edge < line * 0.5f) ? 0.95f : 0.55f;
      else if (edge >= line) a = 0.12f;
      // Clear texels are written as white with zero alpha, not left black, so filtering along the
      // outline doesn't blend in a dark fringe.
      Put(px, y * w + x, Color(1, 1, 1, a));
    }
  return Finish(w, h, px);
}

// Dark rubber with bright chevrons pointing along v (the belt's run).
std::shared_ptr<engine::Texture2D> MakeBelt() {
  const int w = 64, h = 64;
  std::vector<uint8_t> px(w * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      Color c = Color::White();
      if (u < kBeltU) {
        // Zero in the middle of the belt and 0.5 at its sides.
        const float across = std::fabs(u / kBeltU - 0.5f);
        // The pattern repeats every 0.5 in v, so two chevrons fit the texture and it wraps without
        // a seam while scrolling. A stripe that starts at v = 0.5 in the middle starts at 0.05 at
        // the sides, so the tip leads towards rising v. The first 0.2 of each repeat is bright.
        const float phase = std::fmod(v + across * 0.9f + 1.0f, 0.5f);
        const bool edge = u < 0.06f || u > kBeltU - 0.06f;
        c = edge ? Color::Hex(0x1D1F24) : (phase < 0.2f ? kHazard : kRubber);
      }
      Put(px, y * w + x, c);
    }
  return Finish(w, h, px);
}

// ---- shared pieces ---------------------------------------------------------

// The white outline on the road, `width` units along the track.
engine::SpriteRenderer* AddFrame(engine::GameObject& model, float width, float x = 0) {
  // Turned 90 degrees about x, the sprite lies flat and its height runs across the road. The 0.03
  // lift keeps it from flickering against the road surface.
  engine::GameObject* frame = AddNode(model, Spawnable::kFrameName, {x, 0.03f, 0}, {90, 0, 0});
  auto* sprite = frame->AddComponent<engine::SpriteRenderer>();
  sprite->size = {width, kFrameDepth};
  sprite->texture = NamedTextures::Find(kFrameTexture);
  sprite->castShadows = false;
  return sprite;
}

engine::GameObject* MakeRoot(const char* name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  return root;
}

// A kinematic body so triggers on moving children report to the root.
void AddCarrier(engine::GameObject& root) {
  // Only the rocket and the drone get one, since they are the templates with a part that travels
  // away from the root.
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
}

engine::BoxCollider* AddTrigger(engine::GameObject& at, const Vector3& center, const Vector3& size) {
  auto* trigger = at.AddComponent<engine::BoxCollider>();
  trigger->SetCenter(center);
  trigger->SetSize(size);
  trigger->SetIsTrigger(true);
  return trigger;
}

engine::ParticleSystem* Burst(engine::GameObject& at, int count, const Color& a, const Color& b, float speed,
                              float size, bool additive) {
  // Wraps AddBurst and spreads the values downwards: speed 9 gives 3.6 to 9, and size 0.9 gives
  // 0.45 to 0.9. Each particle takes a random colour between a and b. It doesn't start by itself
  // unless the caller sets playOnAwake.
  BurstSettings s;
  s.count = count;
  s.lifetime = {0.4f, 0.9f};
  s.speed = {speed * 0.4f, speed};
  s.size = {size * 0.5f, size};
  s.coneAngle = 75;
  s.coneRadius = 0.4f;
  s.additive = additive;
  engine::ParticleSystem* ps = AddBurst(at, s);
  ps->main.startColor.mode = engine::GradientPickMode::RandomColor;
  ps->main.startColor.gradient = engine::Gradient({{a, 0}, {b, 1}}, {{1, 0}, {1, 1}});
  // In world space, particles already in the air stay where they are when the emitter moves on.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->sizeOverLifetime.enabled = true;
  return ps;
}

// Fire, sparks and smoke; plays as soon as it is made.
engine::GameObject* Explosion() {
  // Used in two ways: registered as a prefab of its own, and built directly as a child of the
  // rocket. The -90 degree turns point each cone's axis straight up.
  engine::GameObject* root = engine::GameObject::Create(kObstacleExplosion);
  engine::GameObject* fire = AddNode(*root, "Fire", {0, 0, 0}, {-90, 0, 0});
  Burst(*fire, 30, palette::Yellow, palette::Orange, 9, 0.9f, true)->main.playOnAwake = true;
  engine::GameObject* smoke = AddNode(*root, "Smoke", {0, 0.2f, 0}, {-90, 0, 0});
  engine::ParticleSystem* puff = Burst(*smoke, 16, Color::Hex(0x5B6270), Color::Hex(0xB8BEC7), 4, 1.4f, false);
  // Replaces the 0.4 to 0.9 seconds set by Burst, so the smoke lingers after the fire is gone.
  puff->main.startLifetime = engine::MinMaxCurve(0.8f, 1.4f);
  puff->main.playOnAwake = true;
  engine::GameObject* bits = AddNode(*root, "Sparks", {0, 0, 0}, {-90, 0, 0});
  engine::ParticleSystem* sparks = Burst(*bits, 24, palette::White, palette::Yellow, 14, 0.25f, true);
  sparks->main.gravityModifier = 1.5f;
  sparks->main.playOnAwake = true;
  return root;
}

// ---- mine ------------------------------------------------------------------

void MineMesh(MeshKit& k) {
  k.Cylinder({0, 0.12f, 0}, 0.62f, 0.24f, palette::DarkMetal, {0, 0, 0}, 12);
  k.Cylinder({0, 0.25f, 0}, 0.52f, 0.04f, kHazard, {0, 0, 0}, 12);
  for (int i = 0; i < 6; ++i) {
    const float a = i * engine::Mathf::PI / 3;
    // A positive turn about y carries +x towards -z, so the yaw is -a to make the block face
    // outwards. For i = 1, a is 60 degrees, the block sits at x 0.26, z 0.45 and is turned by -60.
    k.Box({std::cos(a) * 0.52f, 0.26f, std::sin(a) * 0.52f}, {0.14f, 0.05f, 0.14f}, palette::Black, {0, -a * engine::Mathf::Rad2Deg, 0});
  }
  k.Sphere({0, 0.28f, 0}, 0.34f, palette::DarkMetal, {1, 0.55f, 1});
  k.Cylinder({0, 0.46f, 0}, 0.1f, 0.08f, palette::Red, {0, 0, 0}, 8);
  for (int i = 0; i < 4; ++i) {
    // The 0.785 is an eighth of a turn, which puts the spikes on the diagonals. The tilt below
    // leans each one outwards: at 45 degrees it is about 24.7 around x and -24.7 around z.
    const float a = i * engine::Mathf::PI / 2 + 0.785f;
    k.Cone({std::cos(a) * 0.3f, 0.36f, std::sin(a) * 0.3f}, 0.05f, 0.14f, kSteel,
           {std::sin(a) * 35, 0, -std::cos(a) * 35});
  }
}

engine::GameObject* MineTemplate() {
  engine::GameObject* root = MakeRoot(kMinePrefab);
  AddTrigger(*root, {0, 0.4f, 0}, {1.3f, 0.8f, 1.3f});
  auto* mine = root->AddComponent<Mine>();
  mine->type = SpawnableType::Mine;
  // The explosion is referred to by its prefab name, so it has to be registered under that name.
  mine->particles.emplace_back(kObstacleExplosion);
  engine::GameObject* model = AddNode(*root, "Model");
  AddMesh(*model, "Body", CachedMesh("ObstacleMine", MineMesh));
  engine::GameObject* light = AddNode(*model, "Light", {0, 0.52f, 0});
  // The lamp has a node and an unlit material of its own, so scene lighting doesn't dim it and
  // changing its material leaves the shared prop material alone.
  AddMesh(*light, "Glow", CachedMesh("ObstacleMineGlow", [](MeshKit& k) {
            k.Sphere({0, 0, 0}, 0.07f, Color::Hex(0xFF3B3B));
          }),
          {0, 0, 0}, {0, 0, 0}, engine::Material::Create(engine::ShaderKind::Unlit, Color::Hex(0xFF5050)));
  mine->frameSprite = AddFrame(*model, 2.0f);
  return root;
}

// ---- conveyor --------------------------------------------------------------

constexpr float kBeltBase = 0.8825092f;  // belt length at the shortest step
// The difference between the two lengths, about 4.609, is how far the blend shape in BeltMesh
// moves the right end. The shorter one also sizes the trigger.
constexpr float kBeltFull = 5.491755f;   // and at the longest
constexpr float kBeltHalfWidth = 0.95f;
constexpr float kBeltTop = 0.3f;

// The conveyor starts at x = 0 and runs along +x, so stretching can hold the left end on the root.
// Every part keeps its vertices near one end or the other: the left roller stops at 0.12 and the
// right one begins at 0.76, with the split at 0.44. A vertex near the middle would make that split
// arbitrary.
void ConveyorFrameMesh(MeshKit& k) {
  const float len = kBeltBase, mid = len * 0.5f;
  // The belt itself comes first, in plain white: its vertices keep their uvs.
  k.b.matrix = engine::Matrix4x4(1.0f);
  // BeltMesh recognises the belt by this pure white. Another part in pure white would be taken for
  // belt and keep its own uvs.
  k.b.color = Color::White();
  const Vector3 up{0, 1, 0};
  // Written vertex by vertex because the kit's shapes take no uvs. Here u runs across the belt, up
  // to kBeltU, and v runs along it from 0 to 1.
  uint32_t a = k.b.AddVertex({0, kBeltTop, -kBeltHalfWidth}, up, {0, 0});
  uint32_t b = k.b.AddVertex({0, kBeltTop, kBeltHalfWidth}, up, {kBeltU, 0});
  uint32_t c = k.b.AddVertex({len, kBeltTop, kBeltHalfWidth}, up, {kBeltU, 1});
  uint32_t d = k.b.AddVertex({len, kBeltTop, -kBeltHalfWidth}, up, {0, 1});
  k.b.AddTriangleFacing(a, b, c, up);
  k.b.AddTriangleFacing(a, c, d, up);
  // Base, rails with hazard tops, rollers at both ends and feet.
  k.Box({mid, 0.13f, 0}, {len + 0.2f, 0.26f, kBeltHalfWidth * 2 + 0.1f}, palette::DarkMetal);
  for (float z : {-1.0f, 1.0f}) {
    k.Box({mid, 0.24f, z * (kBeltHalfWidth + 0.1f)}, {len + 0.5f, 0.34f, 0.16f}, kSteel);
    k.Box({mid, 0.42f, z * (kBeltHalfWidth + 0.1f)}, {len + 0.5f, 0.04f, 0.18f}, kHazard);
  }
  for (float x : {0.0f, len}) {
    k.Cylinder({x, 0.2f, 0}, 0.12f, kBeltHalfWidth * 2 + 0.34f, palette::Metal, {90, 0, 0}, 8);
    k.Cylinder({x, 0.2f, 0}, 0.06f, kBeltHalfWidth * 2 + 0.44f, kHazard, {90, 0, 0}, 6);
  }
}

// The belt's mesh with one blend shape that carries its right end from the
// shortest length to the longest.
std::shared_ptr<engine::Mesh> BeltMesh() {
  std::shared_ptr<engine::Mesh> mesh = CachedMesh("ObstacleConveyorBelt", ConveyorFrameMesh);
  // The cache hands out the same mesh each time, so the shape is added on the first call only.
  // Without this check each further call would append another one.
  if (mesh->blendShapeCount() > 0) return mesh;
  std::vector<engine::Vector2> uvs = mesh->uv();
  // Grown to one entry per vertex so that the loop can write any index, even if the mesh came with
  // fewer uvs.
  uvs.resize(mesh->vertices().size());
  const std::vector<Color>& colors = mesh->colors();
  std::vector<Vector3> stretch(mesh->vertices().size(), Vector3(0));
  for (size_t i = 0; i < mesh->vertices().size(); ++i) {
    const bool belt = i < colors.size() && colors[i].r > 0.999f && colors[i].g > 0.999f && colors[i].b > 0.999f;
    // All other parts collapse to one point in the white strip. The scrolling moves v only, so
    // they never slide onto the chevrons.
    if (!belt) uvs[i] = {kPlainU, 0.5f};
    // Only the right half moves. At full weight the end goes from 0.8825 to 5.4918, and at half
    // weight it stands at about 3.187.
    if (mesh->vertices()[i].x > kBeltBase * 0.5f) stretch[i].x = kBeltFull - kBeltBase;
  }
  mesh->SetUVs(std::move(uvs));
  mesh->AddBlendShapeFrame("Stretch", std::move(stretch));
  mesh->MarkChanged();
  return mesh;
}

engine::ParticleSystem* Sparks(engine::GameObject& holder, const char* name, float z) {
  // The z argument goes into the x slot on purpose. The holder is turned 90 degrees about y, so
  // its local x points along the root's -z: a value of 1.05 puts the sparks over the rail at z =
  // -1.05.
  engine::GameObject* at = AddNode(holder, name, {z, 0.45f, 0}, {0, 0, 0});
  auto* ps = at->AddComponent<engine::ParticleSystem>();
  // The system loops but stays quiet until something starts it.
  ps->main.playOnAwake = false;
  ps->main.loop = true;
  ps->main.startLifetime = engine::MinMaxCurve(0.2f, 0.45f);
  ps->main.startSpeed = engine::MinMaxCurve(2, 4.5f);
  ps->main.startSize = engine::MinMaxCurve(0.05f, 0.12f);
  ps->main.gravityModifier = 1.2f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.startColor.mode = engine::GradientPickMode::RandomColor;
  ps->main.startColor.gradient = engine::Gradient({{palette::Yellow, 0}, {palette::Orange, 1}}, {{1, 0}, {1, 1}});
  ps->emission.rateOverTime = engine::MinMaxCurve(10);
  ps->shape.shapeType = engine::ParticleSystemShapeType::Box;
  ps->shape.rotation = {-90, 0, 0};
  ps->shape.scale = {0.1f, 0.1f, 1};
  ps->shape.angle = 30;
  ps->SetSharedMaterial(engine::Material::Create(engine::ShaderKind::AdditiveParticles));
  return ps;
}

engine::GameObject* ConveyorTemplate() {
  engine::GameObject* root = MakeRoot(kConveyorPrefab);
  // Centred half a belt length along x because the belt begins at the root rather than around it.
  // The size matches the unstretched belt.
  AddTrigger(*root, {kBeltBase * 0.5f, 0.6f, 0}, {kBeltBase, 0.8f, kBeltHalfWidth * 2 + 0.3f});
  auto* conveyor = root->AddComponent<Conveyor>();
  conveyor->type = SpawnableType::Conveyor;
  conveyor->speed = 8;
  // Carried along, a body keeps none of the belt's speed: the push alone sends the
  // 5 kg box on, and it must leave it clear of the conveyor's own reach, where
  // the next obstacle can be built.
  conveyor->boxMoveForce = 20;
  engine::GameObject* model = AddNode(*root, "Model");
  engine::GameObject* belt = AddNode(*model, "Belt");
  auto* skin = belt->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(BeltMesh());
  skin->SetSharedMaterial(TexturedMaterial(kBeltTexture));
  // The tiling keeps the texture to the belt's length; the scrolling is the
  // shared scroller's, added after so its offset is the one drawn.
  belt->AddComponent<ConveyorTiling>()->scrollSpeed = 0;
  auto* scroll = belt->AddComponent<TextureOffset>();
  scroll->offset = {0, -1};
  scroll->speed = 1.2f;
  // The outline spans x from about -0.19 to 1.06, leaving roughly 0.18 free beyond each end of the
  // shortest belt.
  conveyor->frameSprite = AddFrame(*model, 1.25f, 0.434f);
  // The sparks run along both rails: the holder's z axis lies along the track.
  engine::GameObject* holder = AddNode(*model, "SparksHolder", {0.436f, 0, 0}, {0, 90, 0});
  conveyor->sparksHolder = holder->transform();
  conveyor->sparksLeft = Sparks(*holder, "SparksLeft", kBeltHalfWidth + 0.1f);
  conveyor->sparksRight = Sparks(*holder, "SparksRight", -kBeltHalfWidth - 0.1f);
  return root;
}

// ---- rocket ----------------------------------------------------------------

// Leans forward: it flies along its own up axis, up and down the track.
constexpr float kRocketLean = -35;

void RocketMesh(MeshKit& k) {
  k.Cylinder({0, 0.9f, 0}, 0.3f, 1.3f, palette::White, {0, 0, 0}, 10);
  k.Cylinder({0, 1.3f, 0}, 0.31f, 0.12f, palette::Red, {0, 0, 0}, 10);
  // A cylinder is centred on its point while a cone stands on it. The body's top is 0.9 + 0.65 =
  // 1.55, which is where the nose begins.
  k.Cone({0, 1.55f, 0}, 0.31f, 0.6f, palette::Red, {0, 0, 0}, 10);
  k.Cylinder({0, 1.05f, -0.28f}, 0.11f, 0.05f, palette::Teal, {90, 0, 0}, 8);  // porthole
  k.Cylinder({0, 0.2f, 0}, 0.2f, 0.2f, palette::DarkMetal, {0, 0, 0}, 8);      // nozzle
  for (int i = 0; i < 3; ++i) {
    // The step is a third of a turn, giving three evenly spaced fins. The yaw of -a turns each
    // fin's long side outwards, as with the mine's blocks.
    const float a = i * 2.0944f;
    k.Box({std::cos(a) * 0.33f, 0.42f, std::sin(a) * 0.33f}, {0.26f, 0.5f, 0.05f}, palette::Red,
          {0, -a * engine::Mathf::Rad2Deg, 0});
  }
}

void PadMesh(MeshKit& k) {
  k.Cylinder({0, 0.06f, 0}, 0.75f, 0.12f, palette::DarkMetal, {0, 0, 0}, 10);
  k.Cylinder({0, 0.13f, 0}, 0.6f, 0.03f, kHazard, {0, 0, 0}, 10);
}

void ButtonMesh(MeshKit& k) {
  k.Box({0, 0.12f, 0}, {0.36f, 0.24f, 0.36f}, palette::DarkMetal);
  k.Cylinder({0, 0.27f, 0}, 0.13f, 0.08f, palette::Red, {0, 0, 0}, 10);
  k.Torus({0.0f, 0.05f, -0.5f}, 0.22f, 0.05f, palette::Wood, {0, 0, 0});  // the coiled rope
  k.Torus({0.0f, 0.12f, -0.5f}, 0.2f, 0.05f, palette::Wood, {0, 30, 0});
}

void FlameMesh(MeshKit& k) {
  // The negative height turns the cone over: its base stays at the origin and the tip hangs at y =
  // -0.8.
  k.Cone({0, 0, 0}, 0.2f, -0.8f, palette::Orange, {0, 0, 0}, 8);
  k.Cone({0, 0, 0}, 0.12f, -0.55f, palette::Yellow, {0, 0, 0}, 8);
}

engine::GameObject* RocketTemplate() {
  engine::GameObject* root = MakeRoot(kRocketPrefab);
  AddCarrier(*root);
  AddTrigger(*root, {0, 0.9f, 0}, {1.4f, 1.8f, 1.6f});
  auto* rocket = root->AddComponent<Rocket>();
  rocket->type = SpawnableType::Rocket;
  rocket->startFlySpeed = 12;
  engine::GameObject* model = AddNode(*root, "Model");
  AddMesh(*model, "Pad", CachedMesh("ObstacleRocketPad", PadMesh));
  // Pad and body are separate nodes, so the body can lean and fly off while the pad stays on the
  // road. The negative angle about z tips the nose towards +x.
  engine::GameObject* body = AddNode(*model, "Rocket", {0, 0.15f, 0}, {0, 0, kRocketLean});
  AddMesh(*body, "Body", CachedMesh("ObstacleRocket", RocketMesh));
  rocket->rocket = body->transform();
  engine::GameObject* fire = AddNode(*body, "FuelFire", {0, 0.12f, 0});
  AddMesh(*fire, "Flame", CachedMesh("ObstacleRocketFlame", FlameMesh), {0, 0, 0}, {0, 0, 0},
          engine::Material::Create(engine::ShaderKind::Unlit, Color::White()));
  // Placed under FuelFire so that one switch covers both flame and exhaust. The 90 degree turn
  // aims the cone down, out of the nozzle.
  engine::GameObject* trailAt = AddNode(*fire, "Exhaust", {0, -0.3f, 0}, {90, 0, 0});
  // Burst is used here for its colours, sizes and world space only. The count is zero, and the
  // lines below turn the one-shot into a steady stream of 40 particles a second.
  engine::ParticleSystem* exhaust = Burst(*trailAt, 0, palette::Yellow, Color::Hex(0xC8CDD4), 4, 0.6f, false);
  exhaust->main.loop = true;
  exhaust->main.playOnAwake = true;
  exhaust->emission.rateOverTime = engine::MinMaxCurve(40);
  exhaust->emission.bursts.clear();
  // Off until launch. The exhaust is set to play on awake, so activating this node is enough to
  // start it.
  fire->SetActive(false);
  rocket->fuelFire = fire;
  engine::GameObject* button = AddNode(*model, "ButtonAndRope", {0.55f, 0, 0.45f});
  AddMesh(*button, "Button", CachedMesh("ObstacleRocketButton", ButtonMesh));
  rocket->buttonAndRope = button;
  rocket->frameSprite = AddFrame(*model, 2.2f);

  // The towing rope: a template the rocket copies between itself and the box.
  engine::GameObject* solverObject = AddNode(*root, "RopeSolver");
  solverObject->AddComponent<engine::RopeSolver>()->parameters.mode = engine::RopeSolverMode::Mode2D;
  engine::GameObject* ropeObject = AddNode(*solverObject, "TowRope");
  auto* rope = ropeObject->AddComponent<engine::ParticleRope>();
  rope->maxCompression = 0.2f;
  auto* look = ropeObject->AddComponent<engine::MeshRenderer>();
  look->SetSharedMaterial(engine::Material::Create(engine::ShaderKind::Lit, palette::Wood));
  auto* tube = ropeObject->AddComponent<engine::RopeRenderer>();
  tube->sides = 6;
  tube->radiusScale = 0.12f;
  // The template itself stays inactive, so it is neither simulated nor drawn; a copy has to be
  // activated.
  ropeObject->SetActive(false);
  rocket->rope = rope;

  engine::GameObject* blast = Explosion();
  blast->name = "Explosion";
  // With false the blast keeps its local pose instead of its world pose, and the next line then
  // sets it one unit above the root.
  blast->transform()->SetParent(root->transform(), false);
  blast->transform()->SetLocalPosition({0, 1, 0});
  // All three of its particle systems play on awake, so it has to wait inactive until the rocket
  // blows up.
  blast->SetActive(false);
  rocket->explosion = blast;
  return root;
}

// ---- drone -----------------------------------------------------------------

constexpr float kDroneStartY = 1.3f;

void DroneMesh(MeshKit& k) {
  k.RoundBox({0, 0, 0}, {0.7f, 0.28f, 0.7f}, 0.1f, palette::Purple);
  k.Sphere({0, -0.12f, 0}, 0.2f, palette::DarkMetal, {1, 0.7f, 1});
  k.Sphere({0.3f, 0.02f, 0}, 0.08f, palette::Red);  // the eye looks down the track
  for (int i = 0; i < 4; ++i) {
    // Four arms at 45, 135, 225 and 315 degrees, each 0.62 long. DroneTemplate repeats this angle
    // and radius to set the rotors over the motors, so both must change together.
    const float a = 0.785f + i * 1.5708f;
    const Vector3 tip{std::cos(a) * 0.62f, 0.05f, std::sin(a) * 0.62f};
    k.Segment({0, 0.05f, 0}, tip, 0.08f, palette::DarkMetal);
    k.Cylinder(tip + Vector3(0, 0.06f, 0), 0.07f, 0.12f, kSteel, {0, 0, 0}, 8);
  }
}

void RotorMesh(MeshKit& k) {
  k.Box({0, 0, 0}, {0.56f, 0.02f, 0.08f}, palette::White);
  k.Box({0, 0, 0}, {0.08f, 0.02f, 0.56f}, palette::White);
}

void DroneBaseMesh(MeshKit& k) {
  k.Cylinder({0, 0.05f, 0}, 0.55f, 0.1f, palette::DarkMetal, {0, 0, 0}, 8);
  k.Box({0, 0.11f, 0}, {0.5f, 0.03f, 0.1f}, kHazard);
  k.Box({0, 0.11f, 0}, {0.1f, 0.03f, 0.5f}, kHazard);
  k.Cylinder({0, 0.17f, 0}, 0.08f, 0.1f, kSteel, {0, 0, 0}, 6);  // the tether's winch
}

engine::GameObject* DroneTemplate() {
  engine::GameObject* root = MakeRoot(kDronePrefab);
  // The hit sphere sits on the flying child, and this body on the root is what lets its trigger
  // events reach the Drone component there.
  AddCarrier(*root);
  engine::GameObject* model = AddNode(*root, "Model");
  AddMesh(*model, "Base", CachedMesh("ObstacleDroneBase", DroneBaseMesh));
  auto* drone = root->AddComponent<Drone>();
  drone->type = SpawnableType::Drone;
  drone->particles.emplace_back(kObstacleExplosion);
  drone->frameSprite = AddFrame(*model, 2.2f);

  engine::GameObject* flyer = AddNode(*model, "Drone", {0, kDroneStartY, 0});
  AddMesh(*flyer, "Body", CachedMesh("ObstacleDrone", DroneMesh));
  for (int i = 0; i < 4; ++i) {
    const float a = 0.785f + i * 1.5708f;
    engine::GameObject* rotor = AddNode(*flyer, "Rotor", {std::cos(a) * 0.62f, 0.14f, std::sin(a) * 0.62f});
    AddMesh(*rotor, "Blades", CachedMesh("ObstacleDroneRotor", RotorMesh));
    auto* spin = rotor->AddComponent<RotateMe>();
    spin->rotateFrom = {0, 0, 0};
    // Neighbouring rotors turn opposite ways. A full turn ends in the pose it began with, so a
    // repeat shows no jump.
    spin->rotateTo = {0, i % 2 ? 360.0f : -360.0f, 0};
    spin->time = 0.25f;
  }
  auto* hit = flyer->AddComponent<engine::SphereCollider>();
  // Covers the arms and their motors, which reach 0.62 + 0.07 = 0.69 from the centre.
  hit->SetRadius(0.75f);
  hit->SetIsTrigger(true);
  drone->drone = flyer->transform();

  // The tether hangs from the drone as far as the drone may climb; below the road it is hidden.
  engine::GameObject* tether = AddNode(*flyer, "Tether", {0, -0.15f, 0}, {180, 0, 0});
  auto* line = tether->AddComponent<engine::LineRenderer>();
  // Points in local space let the line follow the drone without being set again.
  line->useWorldSpace = false;
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {0, 3, 0});
  line->startWidth = line->endWidth = 0.05f;
  line->SetColors(palette::DarkMetal, palette::DarkMetal);
  line->castShadows = false;
  drone->_lineRenderer = line;
  return root;
}

// ---- trampoline ------------------------------------------------------------

void TrampolineFrameMesh(MeshKit& k) {
  k.Torus({0, 0.42f, 0}, 0.85f, 0.09f, palette::Blue, {0, 0, 0});
  for (int i = 0; i < 6; ++i) {
    const float a = i * 1.0472f;
    const Vector3 top{std::cos(a) * 0.85f, 0.4f, std::sin(a) * 0.85f};
    k.Segment(top, {top.x * 1.1f, 0.0f, top.z * 1.1f}, 0.07f, palette::DarkMetal);
    // The spring is laid along x first and then yawed outwards. It spans a radius of about 0.66 to
    // 0.80, across the pad's rim at 0.74.
    k.Cylinder({top.x * 0.86f, 0.42f, top.z * 0.86f}, 0.03f, 0.14f, kSteel, {0, -a * engine::Mathf::Rad2Deg, 90}, 6);
  }
}

void TrampolinePadMesh(MeshKit& k) {
  // Modelled around its own origin, because the animation moves and scales the Pad node that
  // carries it.
  k.Cylinder({0, 0, 0}, 0.74f, 0.04f, palette::Black, {0, 0, 0}, 12);
  k.Cylinder({0, 0.022f, 0}, 0.4f, 0.01f, palette::Pink, {0, 0, 0}, 12);
}

std::shared_ptr<engine::AnimatorController> TrampolineController() {
  // Built on the first call and then shared by every trampoline, so a change to it affects all of
  // them.
  static std::shared_ptr<engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(Trampoline::kBounceTrigger);
    auto idle = std::make_shared<engine::AnimationClip>("TrampolineIdle", true);
    // The path is relative to the Animator's object, so Model must have a child named Pad. The
    // 0.42 must match that node's height and both ends of the bounce curve. Idle writes the same
    // properties as the bounce, which puts the pad back to rest afterwards.
    idle->SetCurve("Pad", engine::AnimatedProperty::LocalPositionY, engine::AnimationCurve::Constant(0, 1, 0.42f));
    idle->SetCurve("Pad", engine::AnimatedProperty::LocalScaleX, engine::AnimationCurve::Constant(0, 1, 1));
    idle->SetCurve("Pad", engine::AnimatedProperty::LocalScaleZ, engine::AnimationCurve::Constant(0, 1, 1));
    // The pad's dip, from a firm bounce (0) to a deep wobbly one (1); every
    // bounce picks its own mix.
    auto bounceClip = [](const char* name, float dip, float wobble) {
      // For the firm bounce, with dip 0.2 and wobble 0.02, the pad goes 0.42, 0.22, 0.52, 0.40,
      // 0.43, 0.42. The deep one goes down to 0.10, which is still above the road.
      auto bounce = std::make_shared<engine::AnimationClip>(name, false);
      bounce->SetCurve("Pad", engine::AnimatedProperty::LocalPositionY,
                       engine::AnimationCurve::Polyline({{0, 0.42f}, {0.08f, 0.42f - dip}, {0.2f, 0.42f + dip * 0.5f},
                                                         {0.32f, 0.42f - wobble}, {0.42f, 0.42f + wobble * 0.5f},
                                                         {0.5f, 0.42f}}));
      // The pad narrows as it sinks and widens on the rebound. The deep bounce gives 0.904 and
      // about 1.074, so the rim reaches 0.79 at most and stays inside the ring's 0.85.
      const float squeeze = 1 - dip * 0.3f, stretch = 1 + dip * 0.23f;
      for (auto axis : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleZ})
        bounce->SetCurve("Pad", axis, engine::AnimationCurve::Polyline({{0, 1}, {0.08f, squeeze}, {0.2f, stretch}, {0.5f, 1}}));
      return bounce;
    };
    auto bounces = std::make_shared<engine::AnimatorBlendTree>("Random_Float");
    bounces->AddChild(bounceClip("TrampolineBounce", 0.2f, 0.02f), 0);
    bounces->AddChild(bounceClip("TrampolineBounceDeep", 0.32f, 0.07f), 1);
    // The name must equal the one given to the blend tree, since that is how the mix finds its
    // value.
    c->AddFloat("Random_Float");
    c->AddState("Idle", idle);
    auto vary = std::make_shared<Random_Anim_Generator>();
    vary->useEnterState = true;
    c->AddBlendTreeState("Bounce", bounces).behaviours.push_back(vary);
    // Zero duration, because the pad is at its lowest after only 0.08 seconds and a blend would
    // swallow the dip.
    c->AddAnyStateTransition("Bounce").If(Trampoline::kBounceTrigger).Duration(0);
    // Leaves once the clip has played through. Its last pose equals Idle's, so the short blend is
    // not visible.
    c->AddTransition("Bounce", "Idle").ExitTime(1).Duration(0.05f);
    return c;
  }();
  return shared;
}

engine::GameObject* TrampolineTemplate() {
  engine::GameObject* root = MakeRoot(kTrampolinePrefab);
  AddTrigger(*root, {0, 0.6f, 0}, {1.9f, 0.7f, 1.9f});
  auto* trampoline = root->AddComponent<Trampoline>();
  trampoline->type = SpawnableType::Trampoline;
  engine::GameObject* model = AddNode(*root, "Model");
  AddMesh(*model, "Ring", CachedMesh("ObstacleTrampoline", TrampolineFrameMesh));
  engine::GameObject* pad = AddNode(*model, "Pad", {0, 0.42f, 0});
  AddMesh(*pad, "Surface", CachedMesh("ObstacleTrampolinePad", TrampolinePadMesh));
  // The Animator goes on Model, not on the root, because the clips look for Pad directly beneath
  // it.
  model->AddComponent<engine::Animator>()->SetController(TrampolineController());
  trampoline->frameSprite = AddFrame(*model, 2.5f);
  engine::GameObject* effect = AddNode(*root, "BounceEffect", {0, 0.5f, 0}, {-90, 0, 0});
  engine::ParticleSystem* stars = Burst(*effect, 18, palette::Pink, palette::Yellow, 6, 0.3f, true);
  stars->main.gravityModifier = 0.8f;
  trampoline->bounceEffect = stars;
  return root;
}

// Built obstacles share one layer, whether made by the shop or from the save.
engine::GameObject* OnObstacleLayer(engine::GameObject* root) {
  // AddNode and AddMesh copy the parent's layer only at creation, when the root is still on its
  // default one. The finished tree therefore has to be walked as a whole.
  TransformExtensions::SetLayerRecursively(root, kPlacedObstacleLayer);
  return root;
}

}  // namespace

// Has to run before the first obstacle is made. The templates look their textures up by name while
// they are being built, so the textures are registered first. The explosion alone skips the
// obstacle layer.
void RegisterObstaclePrefabs() {
  NamedTextures::Register(kFrameTexture, MakeFrame);
  NamedTextures::Register(kBeltTexture, MakeBelt);
  engine::Prefab::Register(kObstacleExplosion, Explosion);
  engine::Prefab::Register(kMinePrefab, [] { return OnObstacleLayer(MineTemplate()); });
  engine::Prefab::Register(kConveyorPrefab, [] { return OnObstacleLayer(ConveyorTemplate()); });
  engine::Prefab::Register(kRocketPrefab, [] { return OnObstacleLayer(RocketTemplate()); });
  engine::Prefab::Register(kDronePrefab, [] { return OnObstacleLayer(DroneTemplate()); });
  engine::Prefab::Register(kTrampolinePrefab, [] { return OnObstacleLayer(TrampolineTemplate()); });
}

}  // namespace game::content
