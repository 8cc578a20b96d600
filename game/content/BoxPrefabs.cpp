// The thrown boxes ("Box_Cardboard", "Box_WithDoors"), the tracer the guns fire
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
#include "game/content/PropMeshes.h"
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
TBox* BoxBody(engine::GameObject& root) {
  root.SetLayer(engine::Layers::Box);
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetSize({kBoxSize, kBoxSize, kBoxSize});
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(5);
  body->angularDrag = 0.05f;
  engine::GameObject* holder = AddNode(root, "Visual");
  AddMesh(*holder, "Mesh", CachedMesh("BoxCardboard", CardboardMesh));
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

// A door panel on the box that stays put until the launch switches its gravity on.
engine::Transform* Door(engine::GameObject& root, const char* name, float y) {
  engine::GameObject* door = AddNode(root, name, {0, y, 0});
  engine::GameObject* panel = AddNode(*door, "Panel");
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
  engine::Prefab::Register("Box_Cardboard", Cardboard);
  engine::Prefab::Register("Box_WithDoors", WithDoors);
  engine::Prefab::Register(kBulletTrail, BulletTrail);
  engine::Prefab::Register(kBoxExplosion, Explosion);
}

}  // namespace game::content
