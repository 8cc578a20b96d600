// The slingshot at the launch point ("ElasticLauncher"): a frame with two tips
// astride the road, an elastic band from each tip to a side of the box, and the
// box held between them ("Box_Slingshot"). The frame wears one of five looks
// (the slingshot skins), each also a screen preview ("SlingshotPreview_<Skin>").
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "engine/ui/TextMesh.h"
#include "game/content/BoxPrefabs.h"
#include "game/content/LauncherMeter.h"
#include "game/content/PropMeshes.h"
#include "game/content/SlingshotPrefabs.h"
#include "game/core/NamedMeshes.h"
#include "game/physics/Box.h"
#include "game/physics/BoxConnectors.h"
#include "game/physics/ElasticLauncher.h"
#include "game/physics/Rope.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kRestY = 3.9f;   // the box's rest point, between the tips
constexpr float kTipY = 4.15f;   // where the bands are tied
constexpr float kTipZ = 1.75f;   // tips either side of the road's centre
constexpr float kCamBack = 4.0f; // where a character would stand

struct SkinLook {
  const char* name;  // the skin's suffix in the data tables
  void (*build)(MeshKit&);
};

// The classic: a forked branch of varnished wood on a stone foot, bound with leather.
void WoodenFork(MeshKit& k) {
  const Color wood = palette::Wood, dark = palette::DarkWood, leather = Color::Hex(0x6B3E26);
  k.Cylinder({0, 0.15f, 0}, 0.75f, 0.3f, Color::Hex(0xB9BEC6), {0, 0, 0}, 12);
  k.Cylinder({0, 1.35f, 0}, 0.26f, 2.3f, wood, {0, 0, 0}, 10);
  for (float y : {0.9f, 1.15f, 1.4f}) k.Cylinder({0, y, 0}, 0.29f, 0.12f, leather, {0, 0, 0}, 10);
  for (float z : {-kTipZ, kTipZ}) {
    k.Segment({0, 2.4f, 0}, {0, kTipY - 0.1f, z}, 0.36f, wood, true);
    k.Sphere({0, kTipY, z}, 0.24f, dark);
    k.Cylinder({0, kTipY - 0.05f, z}, 0.22f, 0.1f, leather, {0, 0, 0}, 10);
  }
  k.Sphere({0, 2.45f, 0}, 0.34f, wood);
}

// Bright moulded plastic with chunky round tips, like a toy.
void OrangeFork(MeshKit& k) {
  const Color orange = palette::Orange, grip = palette::Black;
  k.RoundBox({0, 0.12f, 0}, {1.5f, 0.24f, 1.5f}, 0.1f, palette::DarkMetal);
  k.RoundBox({0, 1.3f, 0}, {0.5f, 2.3f, 0.5f}, 0.2f, orange);
  for (float y : {0.8f, 1.1f, 1.4f, 1.7f}) k.RoundBox({0, y, 0}, {0.56f, 0.12f, 0.56f}, 0.05f, grip);
  for (float z : {-kTipZ, kTipZ}) {
    k.Segment({0, 2.35f, 0}, {0, kTipY - 0.15f, z}, 0.42f, orange, true);
    k.Sphere({0, kTipY, z}, 0.3f, palette::Yellow);
  }
  k.Sphere({0, 2.4f, 0}, 0.4f, orange);
}

// Two marble columns with capitals, a frieze block across the foot.
void Columns(MeshKit& k) {
  const Color marble = Color::Hex(0xF1EEE6), vein = Color::Hex(0xD8D2C4);
  k.Box({0, 0.2f, 0}, {1.4f, 0.4f, 2 * kTipZ + 1.2f}, vein);
  for (float z : {-kTipZ, kTipZ}) {
    k.Box({0, 0.55f, z}, {0.9f, 0.3f, 0.9f}, marble);
    k.Cylinder({0, 2.2f, z}, 0.32f, 3.0f, marble, {0, 0, 0}, 12);
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * 1.0472f;
      k.Box({0.31f * std::cos(a), 2.2f, z + 0.31f * std::sin(a)}, {0.06f, 2.9f, 0.06f}, vein);
    }
    k.Box({0, kTipY - 0.35f, z}, {0.85f, 0.25f, 0.85f}, marble);
    k.Box({0, kTipY - 0.12f, z}, {0.7f, 0.2f, 0.7f}, palette::Yellow);
  }
}

// Two little castle towers with battlements and red roofs.
void Towers(MeshKit& k) {
  const Color stone = Color::Hex(0xA7AEB8), mortar = Color::Hex(0x7D8591);
  k.Box({0, 0.15f, 0}, {1.6f, 0.3f, 2 * kTipZ + 1.4f}, mortar);
  for (float z : {-kTipZ, kTipZ}) {
    k.Cylinder({0, 1.85f, z}, 0.55f, 3.1f, stone, {0, 0, 0}, 10);
    for (float y : {0.9f, 1.7f, 2.5f}) k.Cylinder({0, y, z}, 0.57f, 0.06f, mortar, {0, 0, 0}, 10);
    k.Box({-0.56f, 2.1f, z}, {0.05f, 0.45f, 0.22f}, palette::Black);  // arrow slit
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 1.2566f;
      k.Box({0.5f * std::cos(a), 3.5f, z + 0.5f * std::sin(a)}, {0.24f, 0.3f, 0.24f}, stone);
    }
    k.Cone({0, 3.55f, z}, 0.45f, 1.1f, palette::Red, {0, 0, 0}, 10);
    k.Box({0, 4.7f, z + 0.15f}, {0.02f, 0.2f, 0.3f}, palette::Yellow);  // pennant
    k.Segment({0, 4.55f, z}, {0, 4.85f, z}, 0.03f, palette::DarkMetal);
  }
}

// Two carved, painted totem poles with wings at the top.
void Totems(MeshKit& k) {
  const Color wood = Color::Hex(0xB0713E);
  const Color bands[3] = {palette::Teal, palette::Red, palette::Yellow};
  k.Box({0, 0.15f, 0}, {1.3f, 0.3f, 2 * kTipZ + 1.2f}, palette::DarkWood);
  for (float z : {-kTipZ, kTipZ}) {
    for (int i = 0; i < 3; ++i) {
      const float y = 0.8f + 1.05f * static_cast<float>(i);
      k.Box({0, y, z}, {0.8f, 1.0f, 0.8f}, wood);
      k.Box({-0.41f, y + 0.15f, z}, {0.04f, 0.22f, 0.6f}, bands[i]);             // brow
      for (float e : {-0.18f, 0.18f}) k.Box({-0.42f, y + 0.02f, z + e}, {0.04f, 0.14f, 0.14f}, palette::White);
      k.Box({-0.42f, y - 0.28f, z}, {0.05f, 0.1f, 0.4f}, palette::Black);        // mouth
    }
    k.Box({0, kTipY - 0.45f, z - 0.6f * (z > 0 ? -1.0f : 1.0f)}, {0.2f, 0.3f, 0.7f}, palette::Teal);  // wing
    k.Box({0, kTipY - 0.15f, z}, {0.6f, 0.3f, 0.6f}, palette::Red);
  }
}

// In the order of the skin types.
const std::array<SkinLook, 5> kLooks{{{"default", WoodenFork},
                                      {"orangeslingshot", OrangeFork},
                                      {"columns", Columns},
                                      {"tower", Towers},
                                      {"totem", Totems}}};
const std::array<const char*, 5> kPreviewNames{{"Default", "OrangeSlingshot", "Columns", "Tower", "Totem"}};

std::string LookName(const SkinLook& look) { return std::string("slingshot_") + look.name; }

std::shared_ptr<engine::Mesh> LookMesh(const SkinLook& look) { return CachedMesh(LookName(look), look.build); }

// Red-orange rubber; the band's tint multiplies it, so a stretched band deepens to red.
std::shared_ptr<engine::Material> BandMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto texture = std::make_shared<engine::Texture2D>(2, 8);
    std::vector<uint8_t> px(2 * 8 * 4);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 2; ++x) {
        const bool seam = y == 0;
        const size_t i = static_cast<size_t>(y * 2 + x) * 4;
        px[i] = seam ? 190 : 236, px[i + 1] = seam ? 60 : 92, px[i + 2] = seam ? 40 : 60, px[i + 3] = 255;
      }
    texture->SetPixels(px.data());
    texture->name = "elastic_rubber";
    texture->Apply();
    auto m = engine::Material::Create(engine::ShaderKind::Lit);
    m->SetMainTexture(texture);
    m->name = "ElasticBand";
    return m;
  }();
  return material;
}

// A tip's band: tip node → solver (free in 3D, touching nothing) → an inactive
// band the launcher copies for each box.
Rope* AddBand(engine::GameObject& frame, const char* name, float z) {
  engine::GameObject* tip = AddNode(frame, name, {0, kTipY, z});
  engine::GameObject* solverObject = AddNode(*tip, "ElasticSolver");
  auto* solver = solverObject->AddComponent<engine::RopeSolver>();
  solver->parameters.mode = engine::RopeSolverMode::Mode3D;
  solver->parameters.collisionLayers = 0;
  solver->parameters.damping = 2;
  engine::GameObject* band = AddNode(*solverObject, "Elastic");
  auto* rope = band->AddComponent<engine::ParticleRope>();
  auto shape = std::make_shared<engine::RopeBlueprint>();
  shape->thickness = 0.11f;
  shape->particleSpacing = 0.3f;
  rope->SetBlueprint(shape);
  rope->stretchCompliance = 0.0004f;
  rope->maxBending = 0.05f;
  band->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BandMaterial());
  band->AddComponent<engine::RopeRenderer>()->sides = 8;
  auto* marker = band->AddComponent<Rope>();
  marker->ropeType = BoxController::RopeType::Simple;
  band->SetActive(false);
  return marker;
}

engine::GameObject* Launcher() {
  engine::GameObject* root = engine::GameObject::Create("ElasticLauncher");
  // The skin's look is the first child of the first child.
  engine::GameObject* frame = AddNode(*root, "Slingshot");
  AddMesh(*frame, "Frame", LookMesh(kLooks.front()));
  auto* launcher = root->AddComponent<ElasticLauncher>();
  launcher->ropes.emplace_back(AddBand(*frame, "TipLeft", kTipZ));
  launcher->ropes.emplace_back(AddBand(*frame, "TipRight", -kTipZ));
  launcher->boxPosition = AddNode(*root, "BoxPosition", {0, kRestY, 0})->transform();
  AddNode(*root, "CamRef", {-kCamBack, 0, 0});
  launcher->distanceMeterOffset = {0, 1.9f, -0.4f};
  AddDistanceMeter(*launcher, *root, Vector3(0, kRestY, 0) + launcher->distanceMeterOffset);
  return root;
}

constexpr float kSlingshotBoxDrag = 0.2f;

// The cardboard box held still for the pull, with a tie point on either side.
engine::GameObject* SlingshotBox() {
  const engine::Prefab* cardboard = engine::Prefab::Find("Box_Cardboard");
  engine::GameObject* root = cardboard ? cardboard->Build() : engine::GameObject::Create("Box");
  root->name = "Box_Slingshot";
  if (auto* body = root->GetComponent<engine::Rigidbody>()) {
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // Air holds the pulled box back: a clean pull still finishes world 1, but not every world.
    body->drag = kSlingshotBoxDrag;
  }
  auto* connectors = root->AddComponent<BoxConnectors>();
  for (float z : {kBoxSize * 0.5f, -kBoxSize * 0.5f})
    connectors->connections.emplace_back(AddNode(*root, z > 0 ? "TieLeft" : "TieRight", {0, 0, z})->transform());
  return root;
}

// A still slingshot for the screens: the frame, its band and a small box in the pouch.
engine::GameObject* Preview(const SkinLook& look, const char* name) {
  engine::GameObject* root = engine::GameObject::Create(std::string("SlingshotPreview_") + name);
  AddMesh(*root, "Frame", LookMesh(look));
  AddMesh(*root, "Band", CachedMesh("SlingshotPreviewBand", [](MeshKit& k) {
            const Color rubber = Color::Hex(0xEC5C3C);
            for (float z : {-kTipZ, kTipZ})
              k.Segment({0, kTipY, z}, {-0.9f, kRestY - 0.3f, z * 0.3f}, 0.12f, rubber, true);
            k.RoundBox({-0.9f, kRestY - 0.3f, 0}, {0.5f, 0.7f, 1.1f}, 0.15f, Color::Hex(0x6B3E26));
          }));
  return root;
}

}  // namespace

void RegisterSlingshotPrefabs() {
  for (size_t i = 0; i < kLooks.size(); ++i) {
    const SkinLook& look = kLooks[i];
    NamedMeshes::RegisterMesh(LookName(look), [&look] { return LookMesh(look); });
    NamedMeshes::RegisterMaterial(LookName(look), [] { return PropMaterial(); });
    engine::Prefab::Register(std::string("SlingshotPreview_") + kPreviewNames[i],
                             [&look, name = kPreviewNames[i]] { return Preview(look, name); });
  }
  engine::Prefab::Register("ElasticLauncher", Launcher);
  engine::Prefab::Register("Box_Slingshot", SlingshotBox);
}

}  // namespace game::content
