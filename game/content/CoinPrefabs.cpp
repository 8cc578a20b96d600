// The coins strung over the obstacle chunks: a chunky gold coin standing on
// its edge and spinning, a sparkle when it is picked up, and the coin groups
// the chunks carry.
#include "game/content/CoinPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/RotateMe.h"
#include "game/content/PropMeshes.h"
#include "game/core/Collectable.h"
#include "game/core/Collectables.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

constexpr const char* kCoin = "CoinCollectable";
constexpr const char* kCoinEffect = "CoinCollectEffect";
const Color kGold = Color::Hex(0xFFC93C);
const Color kGoldDark = Color::Hex(0xE09A1A);
const Color kGoldLight = Color::Hex(0xFFE787);

// Faces along ±X, so the track's camera sees the face as the coin turns.
void CoinMesh(MeshKit& k) {
  k.Cylinder({0, 0, 0}, 0.42f, 0.12f, kGoldDark, {0, 0, 90}, 18);
  k.Cylinder({0, 0, 0}, 0.34f, 0.14f, kGold, {0, 0, 90}, 18);
  for (float x : {-0.072f, 0.072f}) {
    k.Box({x, 0.0f, 0}, {0.02f, 0.36f, 0.09f}, kGoldLight);  // a raised bar on each face
    k.Box({x, 0.12f, 0}, {0.02f, 0.09f, 0.2f}, kGoldLight);
    k.Box({x, -0.12f, 0}, {0.02f, 0.09f, 0.2f}, kGoldLight);
  }
}

engine::GameObject* Coin() {
  engine::GameObject* root = engine::GameObject::Create(kCoin);
  root->SetLayer(engine::Layers::IgnoreRaycast);  // the gun's rays pass through coins
  auto* coin = root->AddComponent<Collectable>();
  coin->onCollectionEffect = PrefabRef(kCoinEffect);
  engine::GameObject* spin = AddNode(*root, "Spin");
  AddMesh(*spin, "Coin", CachedMesh("TrackCoin", CoinMesh));
  auto* turn = spin->AddComponent<RotateMe>();
  turn->rotateTo = {0, 360, 0};
  turn->time = 1.4f;
  // A still trigger: only moving bodies (the box, loose debris) set it off, never the chunk's solids.
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(0.55f);
  trigger->SetIsTrigger(true);
  return root;
}

engine::GameObject* CoinEffect() {
  engine::GameObject* root = engine::GameObject::Create(kCoinEffect);
  BurstSettings b;
  b.count = 14;
  b.lifetime = {0.3f, 0.6f};
  b.speed = {2, 4};
  b.size = {0.08f, 0.18f};
  b.coneAngle = 90;
  b.additive = true;
  engine::ParticleSystem* ps = AddBurst(*root, b);
  ps->main.playOnAwake = true;
  ps->main.startColor.mode = engine::GradientPickMode::RandomColor;
  ps->main.startColor.gradient = engine::Gradient({{kGold, 0}, {kGoldLight, 0.5f}, {palette::White, 1}}, {{1, 0}, {1, 1}});
  return root;
}

}  // namespace

void RegisterCoinPrefabs() {
  engine::Prefab::Register(kCoin, Coin);
  engine::Prefab::Register(kCoinEffect, CoinEffect);
}

engine::GameObject* AddCoinGroup(engine::GameObject& parent, const Vector3& from, const Vector3& to, int count,
                                 float lift) {
  engine::GameObject* group = AddNode(parent, "Coins");
  group->AddComponent<Collectables>();
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const Vector3 at = from + (to - from) * t + Vector3(0, lift * 4 * t * (1 - t), 0);
    AddNode(*group, "Slot" + std::to_string(i), at);
  }
  return group;
}

}  // namespace game::content
