// The obstacle chunks placed every chunk spacing along the track, from very
// easy (a low ramp) to hard (walls with a gap). Anything the box can land on
// is ground (layer 10); loose barrels, crates and debris are dynamic bodies on the
// debris layer (15), which the box's explosion scatters.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "game/content/CoinPrefabs.h"
#include "game/content/PropMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/core/Chunk.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;
constexpr int kGround = engine::Layers::Ground;
// Crate puts its object on the ground layer; CrateWall moves its crates here afterwards, once they
// are meant to fly.
constexpr int kDebris = engine::Layers::Debris;

// A plank ramp rising along +X: `length` long, up to `height`, `width` across.
void Ramp(engine::GameObject& root, const std::string& name, const Vector3& at, float length, float height,
          float width, const Color& color) {
  // The plank is tilted, so its own length is the hypotenuse. A ramp 4 long and 0.8 high gets a
  // slope of about 11.3 degrees and a run of about 4.08, which still covers 4 units of road.
  const float slope = std::atan2(height, length) * engine::Mathf::Rad2Deg;
  const float run = std::sqrt(length * length + height * height);
  // The key holds tenths of length and height and the whole part of the width, so HighRamp's 5 x 2
  // x 4.5 becomes "Ramp_50x20x4". Colour is not in it: ramps of equal size but different colour
  // need different names.
  const std::string mesh = name + "_" + std::to_string(static_cast<int>(length * 10)) + "x" +
                           std::to_string(static_cast<int>(height * 10)) + "x" + std::to_string(static_cast<int>(width));
  AddMesh(root, name, CachedMesh(mesh, [&](MeshKit& k) {
            // Modelled around its own centre and then raised by half the height, which brings the
            // middle of the low edge down to road level.
            k.Box({0, 0, 0}, {run, 0.22f, width}, color, {0, 0, slope});
            for (float z : {-width * 0.5f + 0.15f, width * 0.5f - 0.15f})
              k.Box({run * 0.22f, -0.02f, z}, {0.16f, 0.06f, 0.3f}, palette::White, {0, 0, slope});
            // Supports under the high end.
            for (float z : {-width * 0.5f + 0.3f, width * 0.5f - 0.3f})
              k.Box({length * 0.5f - 0.3f, -0.06f, z}, {0.25f, height * 0.88f, 0.25f}, palette::DarkMetal);
          }),
          at + Vector3(0, height * 0.5f, 0));
  // Repeats the plank's centre, size and tilt, so the box slides on what is drawn. Change both
  // together.
  AddSolid(root, name + "Collider", kGround, at + Vector3(0, height * 0.5f, 0), {run, 0.22f, width}, {0, 0, slope});
}

// Places a fixed crate whose base centre is at `at`. It has no Rigidbody; the object is returned
// so that a caller such as CrateWall can make it dynamic.
engine::GameObject* Crate(engine::GameObject& root, const Vector3& at, float size, float yaw) {
  auto mesh = CachedMesh("Crate", [](MeshKit& k) {
    k.Box({0, 0, 0}, {1, 1, 1}, palette::Wood);
    // The bands are 1.02 wide around a unit cube, so they stand out by 0.01 and do not flicker
    // against the planks.
    for (float s : {-1.0f, 1.0f}) {
      k.Box({0, 0.44f * s, 0}, {1.02f, 0.12f, 1.02f}, palette::DarkWood);
      k.Box({0.44f * s, 0, 0}, {0.12f, 1.02f, 1.02f}, palette::DarkWood);
    }
  });
  engine::GameObject* go = AddNode(root, "Crate", at + Vector3(0, size * 0.5f, 0), {0, yaw, 0});
  // One unit mesh serves crates of any size, because the scale sits on the node. The collider
  // below keeps its default size and relies on the same scale.
  go->transform()->SetLocalScale(Vector3(size));
  go->SetLayer(kGround);
  AddMesh(*go, "Mesh", mesh);
  go->AddComponent<engine::BoxCollider>();
  return go;
}

// Places a dynamic barrel resting on `at`, upright or on its side. The mesh key is made from red
// and green only, so barrel colours must differ in one of those two.
engine::GameObject* Barrel(engine::GameObject& root, const Vector3& at, const Color& color, bool lying = false) {
  const std::string name = "Barrel_" + std::to_string(static_cast<unsigned>(color.r * 255)) +
                           std::to_string(static_cast<unsigned>(color.g * 255));
  auto mesh = CachedMesh(name, [&](MeshKit& k) {
    k.Cylinder({0, 0, 0}, 0.42f, 1.2f, color, {0, 0, 0}, 12);
    for (float y : {-0.36f, 0.0f, 0.36f}) k.Cylinder({0, y, 0}, 0.44f, 0.07f, palette::DarkMetal, {0, 0, 0}, 12);
    k.Cylinder({0, 0.61f, 0}, 0.34f, 0.02f, palette::White, {0, 0, 0}, 12);
  });
  // The centre is lifted by half the height (0.6) when upright and by the radius (0.42) when
  // lying, so the barrel starts on the surface and not inside it.
  engine::GameObject* go = AddNode(root, "Barrel", at + Vector3(0, lying ? 0.42f : 0.6f, 0), {lying ? 90.0f : 0, 0, 0});
  go->SetLayer(kDebris);
  AddMesh(*go, "Mesh", mesh);
  auto* c = go->AddComponent<engine::CapsuleCollider>();
  c->SetRadius(0.42f);
  c->SetHeight(1.2f);
  // Direction 1 is the local Y axis, the one the mesh is modelled along, so the capsule turns with
  // the node when the barrel lies down.
  c->SetDirection(1);
  go->AddComponent<engine::Rigidbody>()->SetMass(1.5f);
  go->AddComponent<engine::BlobShadow>()->radius = 0.55f;
  return go;
}

// Places a fixed round post. Its mesh key uses red and blue, so bumper colours must differ in one
// of those.
void Bumper(engine::GameObject& root, const Vector3& at, const Color& color) {
  const std::string name = "Bumper_" + std::to_string(static_cast<unsigned>(color.r * 255)) +
                           std::to_string(static_cast<unsigned>(color.b * 255));
  auto mesh = CachedMesh(name, [&](MeshKit& k) {
    k.Cylinder({0, 0.15f, 0}, 0.8f, 0.3f, palette::DarkMetal, {0, 0, 0}, 14);
    k.Cylinder({0, 0.6f, 0}, 0.62f, 0.7f, color, {0, 0, 0}, 14);
    k.Torus({0, 0.55f, 0}, 0.66f, 0.1f, palette::White);
    k.Cylinder({0, 1.0f, 0}, 0.4f, 0.12f, palette::Yellow, {0, 0, 0}, 14);
  });
  engine::GameObject* go = AddNode(root, "Bumper", at);
  go->SetLayer(kGround);
  AddMesh(*go, "Mesh", mesh);
  auto* c = go->AddComponent<engine::CapsuleCollider>();
  // With radius 0.66, height 2.2 and centre 0.5 the capsule spans y -0.6 to 1.6. Its rounded
  // bottom is sunk in the road, so from about 0.06 to 0.94 the side is vertical and pushes the box
  // sideways and not upward.
  c->SetRadius(0.66f);
  c->SetHeight(2.2f);
  c->SetCenter({0, 0.5f, 0});
  c->SetMaterial({0.2f, 0.2f, 0.95f});
}

// Places a fixed wall standing on `at`. The mesh key holds only height and depth, so walls that
// differ in thickness or colour alone need something more in the key.
void Wall(engine::GameObject& root, const Vector3& at, const Vector3& size, const Color& color) {
  const std::string name = "Wall_" + std::to_string(static_cast<int>(size.y * 10)) + "_" +
                           std::to_string(static_cast<int>(size.z * 10));
  AddMesh(root, "Wall", CachedMesh(name, [&](MeshKit& k) {
            k.Box({0, 0, 0}, size, color);
            // Counts whole 0.8 wide slots and paints every second one. A depth of 4.2 gives 5
            // slots, with stripes centred at z -1.7, -0.1 and 1.5; a wall shallower than 0.8 gets
            // none.
            const int stripes = static_cast<int>(size.z / 0.8f);
            for (int i = 0; i < stripes; i += 2)
              k.Box({0, size.y * 0.5f - 0.2f, -size.z * 0.5f + 0.4f + 0.8f * static_cast<float>(i)},
                    {size.x + 0.02f, 0.3f, 0.8f}, palette::Yellow);
          }),
          at + Vector3(0, size.y * 0.5f, 0));
  AddSolid(root, "WallCollider", kGround, at + Vector3(0, size.y * 0.5f, 0), size);
}

// Places a light loose piece resting on `at`. Size goes straight to both mesh and collider, so
// unlike Crate the node stays unscaled.
void Debris(engine::GameObject& root, const Vector3& at, const Vector3& size, float yaw, const Color& color) {
  const std::string name = "Debris_" + std::to_string(static_cast<int>(size.x * 100)) +
                           std::to_string(static_cast<int>(size.z * 100));
  engine::GameObject* go = AddNode(root, "Debris", at + Vector3(0, size.y * 0.5f, 0), {0, yaw, 0});
  go->SetLayer(kDebris);
  AddMesh(*go, "Mesh", CachedMesh(name, [&](MeshKit& k) { k.Box({0, 0, 0}, size, color); }));
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  go->AddComponent<engine::Rigidbody>()->SetMass(0.4f);
}

// Places `count` tires as one fixed obstacle. A tire is 0.36 thick (twice the 0.18 tube), which is
// also the stacking step.
void TireStack(engine::GameObject& root, const Vector3& at, int count) {
  auto mesh = CachedMesh("Tire", [](MeshKit& k) {
    k.Torus({0, 0, 0}, 0.45f, 0.18f, palette::Tire);
    k.Cylinder({0, 0, 0}, 0.3f, 0.08f, palette::Metal, {0, 0, 0}, 10);
  });
  for (int i = 0; i < count; ++i)
    AddMesh(root, "Tire", mesh, at + Vector3(0, 0.18f + 0.36f * static_cast<float>(i), 0),
            {0, static_cast<float>(i) * 27.0f, 0});
  // One box encloses the whole stack: 1.26 is twice the ring plus tube radius (0.45 + 0.18), and
  // three tires make it 1.08 high, centred at 0.54.
  AddSolid(root, "TireCollider", kGround, at + Vector3(0, 0.18f * static_cast<float>(count), 0),
           {1.26f, 0.36f * static_cast<float>(count), 1.26f});
}

void LowRamp(engine::GameObject& r) {
  Ramp(r, "Ramp", {0, 0, 0}, 4, 0.8f, 4, palette::Orange);
  // The coin line climbs with the ramp and arcs over it: halfway along, the straight line is at
  // 1.9 and the lift of 0.6 brings the third coin to 2.5.
  AddCoinGroup(r, {-1.5f, 1.6f, 0}, {2.5f, 2.2f, 0}, 5, 0.6f);
}

void BarrelRow(engine::GameObject& r) {
  const Color colors[] = {palette::Red, palette::Blue, palette::Red, palette::Blue};
  // Centres fall at z -3.3, -1.1, 1.1 and 3.3, leaving 1.36 between neighbouring barrels.
  for (int i = 0; i < 4; ++i) Barrel(r, {0, 0, -3.3f + 2.2f * static_cast<float>(i)}, colors[i]);
  AddCoinGroup(r, {-2.5f, 1.4f, 0}, {2.5f, 1.4f, 0}, 5, 1.2f);
}

void SmallCrates(engine::GameObject& r) {
  // These crates stay as Crate made them, on the ground layer and without a body, so the box bumps
  // over them or lands on them but does not move them.
  Crate(r, {-1.5f, 0, -2.5f}, 0.8f, 12);
  Crate(r, {0.5f, 0, 1.2f}, 0.9f, -20);
  Crate(r, {2.0f, 0, -0.6f}, 0.7f, 35);
}

void HighRamp(engine::GameObject& r) {
  Ramp(r, "Ramp", {0, 0, 0}, 5, 2, 4.5f, palette::Teal);
  // The ramp ends at x = 2.5 while the coins run on to x = 5, so they trace the flight after the
  // lip, peaking at y = 4.6 near x = 3.
  AddCoinGroup(r, {1.0f, 3.2f, 0}, {5.0f, 3.2f, 0}, 5, 1.4f);
}

void Bumpers(engine::GameObject& r) {
  Bumper(r, {-1.5f, 0, -2.6f}, palette::Pink);
  Bumper(r, {1.0f, 0, 0.4f}, palette::Yellow);
  Bumper(r, {-0.8f, 0, 3.2f}, palette::Purple);
  AddCoinGroup(r, {-2.0f, 2.4f, 0}, {2.0f, 2.4f, 0}, 4, 0.8f);
}

// Loose crates stacked across the middle of the road: a box that hits the stack
// hard bursts through it, a slow one is stopped. (A fixed wall here stopped
// every low throw dead against it.)
void CrateWall(engine::GameObject& r) {
  // Five crates below and four above, the upper row shifted by half a crate so each one bridges
  // two. The 1.02 step leaves a gap of 0.02 between unit crates, so neighbours do not start
  // pressed together.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5 - row; ++i) {
      engine::GameObject* crate =
          Crate(r, {0, static_cast<float>(row) * 1.0f, -2.0f + static_cast<float>(i) * 1.02f + row * 0.5f}, 1.0f, 0);
      // Has to come after Crate, which has just set the ground layer.
      crate->SetLayer(kDebris);
      crate->AddComponent<engine::Rigidbody>()->SetMass(1);
    }
}

void DebrisField(engine::GameObject& r) {
  const Vector3 spots[] = {{-2.5f, 0, -3}, {-1.2f, 0, 1.5f}, {0.3f, 0, -1.2f}, {1.6f, 0, 2.8f}, {2.6f, 0, -2.4f},
                           {-0.4f, 0, 3.6f}, {1.0f, 0, 0.2f}, {-2.0f, 0, -0.2f}, {2.8f, 0, 0.9f}, {0.0f, 0, -3.8f}};
  const Color colors[] = {palette::Wood, palette::Metal, palette::DarkWood, palette::Orange, palette::Metal};
  // The loop count must match the number of spots. Long planks and small blocks alternate, and the
  // yaw steps by 37 degrees, wrapped at 180, so the field looks scattered yet is the same each
  // time.
  for (int i = 0; i < 10; ++i)
    Debris(r, spots[i], i % 2 ? Vector3(1.2f, 0.15f, 0.3f) : Vector3(0.45f, 0.35f, 0.45f),
           static_cast<float>(i * 37 % 180), colors[i % 5]);
}

void BarrelPyramid(engine::GameObject& r) {
  const Color colors[] = {palette::Red, palette::Yellow, palette::Blue};
  // Runs on across the rows, so the colours cycle through the six barrels and do not restart with
  // each row.
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i)
      Barrel(r, {0, 1.2f * static_cast<float>(row), -0.9f * static_cast<float>(2 - row) + 1.8f * static_cast<float>(i)},
             colors[n++ % 3]);
}

// Both ramps rise along +X, with open road from x = -1.0 to 1.3 between them. They have the same
// size, so their different names are what keep the two coloured meshes apart in the cache.
void DoubleRamp(engine::GameObject& r) {
  Ramp(r, "Kicker", {-2.5f, 0, 0}, 3, 1.2f, 4, palette::Purple);
  Ramp(r, "Landing", {2.8f, 0, 0}, 3, 1.2f, 4, palette::Pink);
  AddCoinGroup(r, {-1.5f, 2.4f, 0}, {2.0f, 2.4f, 0}, 6, 1.6f);
}

void WallGap(engine::GameObject& r) {
  // Each wall is 4.2 deep around z = ±3.9, which leaves an opening from -1.8 to 1.8. The three
  // coins stand in a column in its middle.
  Wall(r, {0, 0, -3.9f}, {0.6f, 3, 4.2f}, palette::Red);
  Wall(r, {0, 0, 3.9f}, {0.6f, 3, 4.2f}, palette::Red);
  AddCoinGroup(r, {0, 1.2f, 0}, {0, 3.0f, 0}, 3);
}

void BumperMaze(engine::GameObject& r) {
  const Color colors[] = {palette::Pink, palette::Yellow, palette::Teal, palette::Purple, palette::Orange,
                          palette::Green};
  // Odd and even bumpers take opposite sides, and the i % 3 term varies the offset: z runs -2.8,
  // 2.0, -1.2, 1.2, -2.0, 2.8 as x goes from -3 to 3, so there is no straight lane along either
  // row.
  for (int i = 0; i < 6; ++i)
    Bumper(r, {-3.0f + 1.2f * static_cast<float>(i), 0, (i % 2 ? 2.0f : -2.0f) + (i % 3 - 1) * 0.8f}, colors[i]);
}

void TireStacks(engine::GameObject& r) {
  TireStack(r, {-1.5f, 0, -2.8f}, 3);
  TireStack(r, {0.8f, 0, 0.2f}, 4);
  TireStack(r, {2.5f, 0, 3.0f}, 2);
  AddCoinGroup(r, {-2.5f, 2.3f, 0}, {2.5f, 2.3f, 0}, 5, 1.0f);
}

// A bare marker without a collider, so the box passes through it.
void TestChunk(engine::GameObject& r) {
  AddMesh(r, "Marker", CachedMesh("TestMarker", [](MeshKit& k) { k.Box({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, palette::Green); }));
}

}  // namespace

// Ties each builder to a name and a difficulty. A builder only adds children to the root it
// receives, so it holds no state between chunks.
void RegisterChunkPrefabs() {
  using D = ChunkDifficulty;
  Chunk::RegisterTemplate("Chunk_LowRamp", D::VeryEasy, LowRamp);
  Chunk::RegisterTemplate("Chunk_BarrelRow", D::VeryEasy, BarrelRow);
  Chunk::RegisterTemplate("Chunk_SmallCrates", D::VeryEasy, SmallCrates);
  Chunk::RegisterTemplate("Chunk_HighRamp", D::Easy, HighRamp);
  Chunk::RegisterTemplate("Chunk_Bumpers", D::Easy, Bumpers);
  Chunk::RegisterTemplate("Chunk_CrateWall", D::Easy, CrateWall);
  Chunk::RegisterTemplate("Chunk_DebrisField", D::Medium, DebrisField);
  Chunk::RegisterTemplate("Chunk_BarrelPyramid", D::Medium, BarrelPyramid);
  Chunk::RegisterTemplate("Chunk_DoubleRamp", D::Medium, DoubleRamp);
  Chunk::RegisterTemplate("Chunk_WallGap", D::Hard, WallGap);
  Chunk::RegisterTemplate("Chunk_BumperMaze", D::Hard, BumperMaze);
  Chunk::RegisterTemplate("Chunk_TireStack", D::Hard, TireStacks);
  Chunk::RegisterTemplate("Chunk_Test", D::VeryEasy, TestChunk);
}

}  // namespace game::content
