// The thrown boxes ("Box_Cardboard", "Box_WithDoors" and one per box skin), the tracer the guns fire
// ("BulletTrail") and the puff a box leaves when it goes ("BoxExplosion").
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/content/AudioContent.h"
#include "game/content/BoxPrefabs.h"
#include "game/content/BoxSkinTextures.h"
#include "game/content/PropMeshes.h"
#include "game/core/NamedMeshes.h"
#include "game/physics/Box.h"
#include "game/physics/BoxTrailOverDistance.h"
#include "game/physics/BoxWithDoors.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

const Color kCardboard = Color::Hex(0xD9A066);
const Color kCardboardDark = Color::Hex(0xB57B45);
const Color kTape = Color::Hex(0xF2E3C6);

void CardboardMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.04f, kCardboard);
  k.Box({0, s * 0.5f + 0.005f, 0}, {s * 1.01f, 0.02f, 0.22f}, kTape);   // tape over the lid
  k.Box({0, 0, s * 0.5f + 0.005f}, {s * 1.01f, 0.22f, 0.02f}, kTape);   // and round the front
  k.Box({0, 0, -s * 0.5f - 0.005f}, {s * 1.01f, 0.22f, 0.02f}, kTape);  // and the back
  k.Box({-s * 0.25f, -s * 0.2f, s * 0.5f + 0.012f}, {0.22f, 0.16f, 0.01f}, kCardboardDark);  // label
}

// The box skins' looks: each fills the same cube, so every skin flies alike.
// Trims stand a hair proud of the faces so they never fight the body's depth.
constexpr float kProud = 0.012f;

// Bands of `color` along the twelve edges of the cube.
void EdgeFrame(MeshKit& k, float s, float w, const Color& color) {
  const float h = s * 0.5f - w * 0.5f + kProud;
  for (int a = -1; a <= 1; a += 2)
    for (int b = -1; b <= 1; b += 2) {
      k.Box({0, a * h, b * h}, {s + kProud * 2, w, w}, color);
      k.Box({a * h, 0, b * h}, {w, s + kProud * 2, w}, color);
      k.Box({a * h, b * h, 0}, {w, w, s + kProud * 2}, color);
    }
}

void WoodenCrateMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.Box({0, 0, 0}, {s, s, s}, palette::Wood);
  for (int i = -1; i <= 1; i += 2) {  // plank seams on the four sides
    const float y = i * s * 0.17f;
    k.Box({0, y, 0}, {s + kProud, 0.025f, s + kProud}, palette::DarkWood);
  }
  EdgeFrame(k, s, 0.16f, Color::Hex(0xA8703D));
  for (int side = -1; side <= 1; side += 2) {  // a diagonal brace front and back
    k.Box({0, 0, side * (s * 0.5f + kProud)}, {s * 1.22f, 0.14f, 0.03f}, Color::Hex(0xA8703D), {0, 0, 45.0f * side});
    k.Box({side * (s * 0.5f + kProud), 0, 0}, {0.03f, 0.14f, s * 1.22f}, Color::Hex(0xA8703D), {45.0f * side, 0, 0});
  }
}

void GiftMesh(MeshKit& k) {
  const float s = kBoxSize;
  const Color ribbon = palette::Yellow;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.05f, palette::Red);
  k.Box({0, 0, 0}, {s + kProud * 2, s + kProud * 2, 0.24f}, ribbon);
  k.Box({0, 0, 0}, {0.24f, s + kProud * 2, s + kProud * 2}, ribbon);
  k.Torus({-0.17f, s * 0.5f + 0.12f, 0}, 0.13f, 0.055f, ribbon, {0, 0, 70});  // the bow's loops
  k.Torus({0.17f, s * 0.5f + 0.12f, 0}, 0.13f, 0.055f, ribbon, {0, 0, -70});
  k.Sphere({0, s * 0.5f + 0.05f, 0}, 0.09f, Color::Hex(0xF2B705));
}

void MetalMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.03f, palette::Metal);
  EdgeFrame(k, s, 0.14f, Color::Hex(0x6C7683));
  const float f = s * 0.5f + kProud;
  for (int a = -1; a <= 1; a += 2)  // rivets at the corners of each side face
    for (int b = -1; b <= 1; b += 2) {
      const float u = a * s * 0.32f, v = b * s * 0.32f;
      k.Sphere({u, v, f}, 0.045f, palette::DarkMetal);
      k.Sphere({u, v, -f}, 0.045f, palette::DarkMetal);
      k.Sphere({f, u, v}, 0.045f, palette::DarkMetal);
      k.Sphere({-f, u, v}, 0.045f, palette::DarkMetal);
      k.Sphere({u, f, v}, 0.045f, palette::DarkMetal);
    }
  k.Box({0, s * 0.12f, f}, {s * 0.4f, 0.08f, 0.02f}, Color::Hex(0xFFC93C));  // a hazard strip
}

void WatermelonMesh(MeshKit& k) {
  const float s = kBoxSize;
  const Color dark = Color::Hex(0x2E8B3E);
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.18f, Color::Hex(0x67C23A));
  for (int i = -2; i <= 2; ++i) {  // stripes running over the sides and the top
    const float x = i * s * 0.21f;
    k.Box({x, 0, 0}, {0.09f, s * 0.9f, s + kProud * 2}, dark);
    k.Box({x, s * 0.5f + kProud * 0.5f, 0}, {0.09f, 0.02f, s * 0.9f}, dark);
  }
  k.Cylinder({0, s * 0.5f + 0.06f, 0}, 0.035f, 0.14f, Color::Hex(0x7A5230));  // the stalk
}

void GoldMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.08f, Color::Hex(0xFFC21A));
  EdgeFrame(k, s, 0.12f, Color::Hex(0xFFE067));
  const float f = s * 0.5f + kProud;
  k.Sphere({0, 0, f}, 0.16f, Color::Hex(0x3EC1D3), {1, 1, 0.45f}, 8, 4);  // gems on the sides
  k.Sphere({0, 0, -f}, 0.16f, Color::Hex(0xF15BB5), {1, 1, 0.45f}, 8, 4);
  k.Sphere({f, 0, 0}, 0.16f, Color::Hex(0x9B5DE5), {0.45f, 1, 1}, 8, 4);
  k.Sphere({-f, 0, 0}, 0.16f, Color::Hex(0x6BCB77), {0.45f, 1, 1}, 8, 4);
}

void TntMesh(MeshKit& k) {
  const float s = kBoxSize;
  const float r = s * 0.25f;
  for (int i = 0; i < 2; ++i)  // four sticks of dynamite
    for (int j = 0; j < 2; ++j)
      k.Cylinder({(i - 0.5f) * s * 0.5f, 0, (j - 0.5f) * s * 0.5f}, r * 0.98f, s * 0.96f, Color::Hex(0xE63946), {0, 0, 0},
                 14);
  for (int y = -1; y <= 1; y += 2)  // black straps round the bundle
    k.RoundBox({0, y * s * 0.24f, 0}, {s + kProud, 0.12f, s + kProud}, 0.05f, palette::Black);
  k.Box({0, 0, s * 0.5f + kProud}, {s * 0.5f, 0.2f, 0.02f}, palette::Yellow);  // the label
  k.Segment({0, s * 0.48f, 0}, {0.1f, s * 0.5f + 0.22f, 0.05f}, 0.03f, Color::Hex(0xEEE3C9));  // the fuse
  k.Sphere({0.1f, s * 0.5f + 0.24f, 0.05f}, 0.05f, palette::Orange);
}

void IceMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.12f, Color::Hex(0xA8E6FF));
  const float f = s * 0.5f + kProud;
  const Color frost = Color::Hex(0xE9F9FF);
  k.Box({-0.2f, 0.25f, f}, {0.3f, 0.06f, 0.02f}, frost, {0, 0, 35});  // glints on the faces
  k.Box({0.12f, -0.2f, f}, {0.18f, 0.05f, 0.02f}, frost, {0, 0, 35});
  k.Box({f, 0.22f, 0.15f}, {0.02f, 0.06f, 0.3f}, frost, {35, 0, 0});
  k.Box({-f, -0.15f, -0.1f}, {0.02f, 0.05f, 0.22f}, frost, {35, 0, 0});
  for (int i = -1; i <= 1; ++i)  // icicles off the top edge
    k.Cone({i * 0.32f, s * 0.5f, f - 0.05f}, 0.06f, 0.18f, frost, {180, 0, 0}, 6);
  k.RoundBox({0, s * 0.5f, 0}, {s * 0.96f, 0.05f, s * 0.96f}, 0.02f, Color::White());  // snow on top
}

void PuzzleCubeMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.RoundBox({0, 0, 0}, {s, s, s}, 0.06f, palette::Black);
  const Color faces[6] = {palette::Red, palette::Orange, palette::Blue, palette::Green, palette::White, palette::Yellow};
  const float f = s * 0.5f + kProud * 0.5f;
  const float step = s / 3.0f, tile = step * 0.84f;
  for (int u = -1; u <= 1; ++u)
    for (int v = -1; v <= 1; ++v) {
      const float a = u * step, b = v * step;
      k.RoundBox({a, b, f}, {tile, tile, 0.02f}, 0.03f, faces[0]);
      k.RoundBox({a, b, -f}, {tile, tile, 0.02f}, 0.03f, faces[1]);
      k.RoundBox({f, a, b}, {0.02f, tile, tile}, 0.03f, faces[2]);
      k.RoundBox({-f, a, b}, {0.02f, tile, tile}, 0.03f, faces[3]);
      k.RoundBox({a, f, b}, {tile, 0.02f, tile}, 0.03f, faces[4]);
      k.RoundBox({a, -f, b}, {tile, 0.02f, tile}, 0.03f, faces[5]);
    }
}

void TreasureMesh(MeshKit& k) {
  const float s = kBoxSize;
  const Color gold = Color::Hex(0xFFC21A);
  k.Box({0, -s * 0.12f, 0}, {s, s * 0.76f, s}, Color::Hex(0x9B5E34));  // the chest
  k.Cylinder({0, s * 0.26f, 0}, s * 0.5f, s, Color::Hex(0xB06C3C), {90, 0, 0}, 16);  // its round lid
  for (int i = -1; i <= 1; i += 2) {  // gold bands over chest and lid
    k.Box({i * s * 0.32f, -s * 0.12f, 0}, {0.1f, s * 0.76f + kProud * 2, s + kProud * 2}, gold);
    k.Cylinder({i * s * 0.32f, s * 0.26f, 0}, s * 0.5f + kProud, 0.1f, gold, {0, 0, 90}, 16);
  }
  k.Box({0, s * 0.26f, s * 0.5f + kProud}, {0.22f, 0.26f, 0.04f}, gold);  // the lock
  k.Box({0, s * 0.22f, s * 0.5f + kProud * 3}, {0.06f, 0.1f, 0.02f}, palette::Black);
}

void DoorMesh(MeshKit& k) {
  const float s = kBoxSize;
  k.Box({0, 0, 0}, {s * 0.98f, 0.05f, s * 0.98f}, kCardboardDark);
}

// The whoosh behind a box that has flown far since it last touched the ground.
BoxTrailOverDistance* AddTrail(engine::GameObject& holder) {
  engine::GameObject* trailRoot = AddNode(holder, "Trail");
  auto* trail = trailRoot->AddComponent<BoxTrailOverDistance>();
  const float from[2] = {4, 12};
  const float width[2] = {0.35f, 0.7f};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* piece = AddNode(*trailRoot, i == 0 ? "Short" : "Long");
    auto* r = piece->AddComponent<engine::TrailRenderer>();
    r->time = i == 0 ? 0.25f : 0.45f;
    r->startWidth = width[i];
    r->SetSharedMaterial(engine::Material::Create(engine::ShaderKind::AlphaParticles));
    r->colorGradient = engine::Gradient({{palette::White, 0}, {palette::Yellow, 1}}, {{0.8f, 0}, {0, 1}});
    trail->delayedArray.push_back({piece, from[i]});
  }
  return trail;
}

// Dust kicked up at a landing after a flight of at least `distance`.
BoxCollisionEffects LandingDust(engine::GameObject& box, float distance, int count) {
  engine::GameObject* at = AddNode(box, "LandingDust");
  BurstSettings b;
  b.count = count;
  b.lifetime = {0.4f, 0.8f};
  b.speed = {2, 4};
  b.size = {0.25f, 0.5f};
  b.coneAngle = 70;
  b.coneRadius = 0.5f;
  engine::ParticleSystem* ps = AddBurst(*at, b);
  ps->main.startColor = engine::MinMaxGradient(Color::Hex(0xE9DCC3));
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  return {ps, distance};
}

// The common body of a box: rigid body, collider, visual holder, trail, sounds.
template <class TBox>
TBox* BoxBody(engine::GameObject& root, const char* meshName = "BoxCardboard",
              void (*look)(MeshKit&) = CardboardMesh) {
  root.SetLayer(engine::Layers::Box);
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetSize({kBoxSize, kBoxSize, kBoxSize});
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(5);
  body->angularDrag = 0.05f;
  engine::GameObject* holder = AddNode(root, "Visual");
  AddMesh(*holder, "Mesh", CachedMesh(meshName, look));
  auto* box = root.AddComponent<TBox>();
  box->visualHolder = holder->transform();
  box->boxTrail = AddTrail(*holder);
  box->collisionEffects.push_back(LandingDust(root, 6, 12));
  box->collisionEffects.push_back(LandingDust(root, 20, 28));
  box->boxDisappearEffect = PrefabRef(kBoxExplosion);
  AddObjectSounds(root);
  return box;
}

engine::GameObject* Cardboard() {
  engine::GameObject* root = engine::GameObject::Create("Box_Cardboard");
  BoxBody<Box>(*root)->useRopeType = BoxController::RopeType::Stiff;
  return root;
}

// The box skins beyond the plain cardboard one, by template name.
struct SkinBox {
  const char* name;
  void (*look)(MeshKit&);
};
constexpr SkinBox kSkinBoxes[] = {
    {"Box_WoodenCrate", WoodenCrateMesh}, {"Box_Gift", GiftMesh},     {"Box_Metal", MetalMesh},
    {"Box_Watermelon", WatermelonMesh},   {"Box_Gold", GoldMesh},     {"Box_TNT", TntMesh},
    {"Box_Ice", IceMesh},                 {"Box_PuzzleCube", PuzzleCubeMesh}, {"Box_Treasure", TreasureMesh},
};

engine::GameObject* SkinnedBox(const SkinBox& skin) {
  engine::GameObject* root = engine::GameObject::Create(skin.name);
  BoxBody<Box>(*root, skin.name, skin.look)->useRopeType = BoxController::RopeType::Stiff;
  return root;
}

// A door panel on the box that stays put until the launch switches its gravity on.
// Closed, the square panel is turned a quarter about its normal (it looks the same):
// the contents spill once it has swung away from that by more than the box's threshold.
engine::Transform* Door(engine::GameObject& root, const char* name, float y) {
  engine::GameObject* door = AddNode(root, name, {0, y, 0});
  engine::GameObject* panel = AddNode(*door, "Panel");
  panel->transform()->SetLocalEulerAngles({0, 90, 0});
  AddMesh(*panel, "Mesh", CachedMesh("BoxDoor", DoorMesh));
  panel->SetLayer(engine::Layers::Debris);
  panel->AddComponent<engine::BoxCollider>()->SetSize({kBoxSize * 0.98f, 0.05f, kBoxSize * 0.98f});
  auto* body = panel->AddComponent<engine::Rigidbody>();
  body->SetMass(0.3f);
  body->SetUseGravity(false);
  body->SetIsKinematic(false);
  return door->transform();
}

engine::ParticleSystem* Contents(engine::GameObject& at, const Color& color) {
  BurstSettings b;
  b.count = 24;
  b.lifetime = {1.0f, 1.6f};
  b.speed = {2, 4};
  b.size = {0.12f, 0.22f};
  b.coneAngle = 35;
  engine::ParticleSystem* ps = AddBurst(at, b);
  ps->main.gravityModifier = 1;
  ps->main.startColor = engine::MinMaxGradient(color);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  return ps;
}

engine::GameObject* WithDoors() {
  engine::GameObject* root = engine::GameObject::Create("Box_WithDoors");
  auto* box = BoxBody<BoxWithDoors>(*root);
  box->useRopeType = BoxController::RopeType::Simple;
  box->upperDoor = Door(*root, "UpperDoor", kBoxSize * 0.5f + 0.03f);
  box->bottomDoor = Door(*root, "BottomDoor", -kBoxSize * 0.5f - 0.03f);
  box->upperContents.push_back(Contents(*box->upperDoor->gameObject(), palette::Yellow));
  box->lowerContents.push_back(Contents(*box->bottomDoor->gameObject(), palette::Pink));
  return root;
}

engine::GameObject* BulletTrail() {
  engine::GameObject* root = engine::GameObject::Create(kBulletTrail);
  AddMesh(*root, "Tracer", CachedMesh("BulletTracer", [](MeshKit& k) {
            k.Box({0, 0, -0.35f}, {0.04f, 0.04f, 0.7f}, Color::Hex(0xFFE9A0));
          }));
  root->SetActive(false);
  return root;
}

engine::GameObject* Explosion() {
  engine::GameObject* root = engine::GameObject::Create(kBoxExplosion);
  BurstSettings b;
  b.count = 36;
  b.lifetime = {0.5f, 1.0f};
  b.speed = {3, 7};
  b.size = {0.3f, 0.7f};
  b.coneAngle = 80;
  b.coneRadius = 0.5f;
  engine::ParticleSystem* ps = AddBurst(*root, b);
  ps->main.playOnAwake = true;
  ps->main.startColor.mode = engine::GradientPickMode::RandomColor;
  ps->main.startColor.gradient =
      engine::Gradient({{kCardboard, 0}, {palette::Orange, 0.5f}, {palette::White, 1}}, {{1, 0}, {1, 1}});
  return root;
}

}  // namespace

void RegisterBoxPrefabs() {
  // The meshes a box skin without a model of its own wears (named by the resources table):
  // the cardboard box for the first skin, a plain cube for a skin's texture on the others.
  NamedMeshes::RegisterMesh("box_plain", [] { return CachedMesh("BoxCardboard", CardboardMesh); });
  NamedMeshes::RegisterMesh("box_skinned", [] {
    return CachedMesh("BoxSkinned", [](MeshKit& k) { k.RoundBox({0, 0, 0}, Vector3(kBoxSize), 0.04f, palette::White); });
  });
  RegisterBoxSkinTextures();
  engine::Prefab::Register("Box_Cardboard", Cardboard);
  engine::Prefab::Register("Box_WithDoors", WithDoors);
  for (const SkinBox& skin : kSkinBoxes) engine::Prefab::Register(skin.name, [&skin] { return SkinnedBox(skin); });
  engine::Prefab::Register(kBulletTrail, BulletTrail);
  engine::Prefab::Register(kBoxExplosion, Explosion);
}

}  // namespace game::content
