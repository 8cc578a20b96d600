// The scenery of the eight worlds: side strips (stretched along the whole track,
// so only continuous shapes), the landscape ground, the start gantry, the
// background hills and skylines, and the roadside decorations.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/MoveMe.h"
#include "game/audio/NormalGizmos.h"
#include "game/audio/Spinner.h"
#include "game/audio/TVChannelSwitcher.h"
#include "game/content/PropMeshes.h"
#include "game/content/SurfaceMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/content/ui/LocalizedLabels.h"
#include "game/core/NamedTextures.h"
#include "game/core/ScaleTiling.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

// The look of one world. The name ends the prefab names and the mesh cache keys, so two themes
// must not share it. It has to point at text that outlives the registered builders, as a string
// literal does, because copying a Theme copies only the pointer.
struct Theme {
  const char* name;
  Color land, landDark, bank, edge, accent;
  void (*backdrop)(MeshKit&, const Theme&);
};

// Mixes two integers into a repeatable value from 0 to 1, both ends included, so a shape comes out
// the same on each run. The arithmetic is unsigned and wraps by design. Sixteen bits of the result
// are kept and divided by 65535. The two arguments have different multipliers, so swapping them
// normally gives another value.
float Hash01(int a, int b) {
  uint32_t h = static_cast<uint32_t>(a) * 2654435761u ^ static_cast<uint32_t>(b) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  return static_cast<float>((h >> 8) & 0xFFFF) / 65535.0f;
}

// --- backdrops: one piece holds a far feature on each side of the valley ---

void Hills(MeshKit& k, const Theme& t) {
  // The hills are flattened spheres with their centres below ground, so only a dome shows. Here
  // the half height is 14 * 0.55 = 7.7, and from y = -2 the top reaches 5.7.
  k.Sphere({0, -2, 22}, 14, t.landDark, {1.4f, 0.55f, 0.8f}, 12, 6);
  k.Sphere({9, -2, 30}, 12, t.land, {1.2f, 0.7f, 0.8f}, 12, 6);
  k.Sphere({4, -2, -50}, 15, t.landDark, {1.5f, 0.5f, 0.8f}, 12, 6);
}

void Dunes(MeshKit& k, const Theme& t) {
  k.Sphere({0, -3, 24}, 14, t.land, {1.6f, 0.45f, 0.9f}, 12, 6);
  k.Cone({10, 0, 34}, 7, 8, t.landDark, {0, 45, 0}, 4);  // a pyramid
  k.Sphere({6, -3, -52}, 15, t.landDark, {1.5f, 0.4f, 0.9f}, 12, 6);
}

void Mountains(MeshKit& k, const Theme& t) {
  for (float z : {28.0f, -55.0f}) {
    k.Cone({0, -1, z}, 13, 22, t.landDark, {0, 0, 0}, 7);
    // The snow cap shares its tip with the peak: 12.5 + 8.5 = 21 = -1 + 22. At the cap's base the
    // peak's radius is about 5.0, so a cap radius of 5.6 keeps the rock inside the snow. Change
    // both cones together.
    k.Cone({0, 12.5f, z}, 5.6f, 8.5f, palette::White, {0, 0, 0}, 7);
    k.Cone({12, -1, z + 6}, 9, 15, t.land, {0, 20, 0}, 6);
  }
}

void Islands(MeshKit& k, const Theme& t) {
  k.Sphere({0, -2.5f, 30}, 9, t.landDark, {1.3f, 0.5f, 1}, 10, 6);
  // The trunk spans y from -0.5 to 5.5. Its foot is buried in the island, whose top is at 2, and
  // its head ends inside the crown.
  k.Cylinder({2, 2.5f, 30}, 0.35f, 6, palette::Wood);
  k.Sphere({2, 5.6f, 30}, 2.2f, Color::Hex(0x3FAE5A), {1.4f, 0.5f, 1.4f}, 8, 4);
  k.Sphere({6, -2.5f, -52}, 11, t.landDark, {1.4f, 0.45f, 1}, 10, 6);
}

void PineHills(MeshKit& k, const Theme& t) {
  k.Sphere({0, -3, 26}, 14, t.landDark, {1.3f, 0.55f, 0.8f}, 12, 6);
  for (int i = 0; i < 5; ++i) {
    const float x = -10 + 5.0f * static_cast<float>(i), z = 20 + 3 * Hash01(i, 4);
    k.Cone({x, 2.2f, z}, 1.8f, 5.5f, Color::Hex(0x2F6B3A), {0, 0, 0}, 6);
  }
  k.Sphere({5, -3, -52}, 15, t.landDark, {1.4f, 0.5f, 0.8f}, 12, 6);
}

void Mesas(MeshKit& k, const Theme& t) {
  for (float z : {30.0f, -55.0f}) {
    k.Cylinder({0, 5, z}, 9, 14, t.landDark, {0, 0, 0}, 7);
    // The rock below ends at y = 12 and this slab starts at 11.9, so they overlap without a gap,
    // and the slab juts out 0.4 all round.
    k.Cylinder({0, 12.3f, z}, 9.4f, 0.8f, t.accent, {0, 0, 0}, 7);
    k.Cylinder({14, 3.5f, z + 5}, 5, 9, t.land, {0, 30, 0}, 6);
  }
}

void Skyline(MeshKit& k, const Theme& t) {
  for (int side = 0; side < 2; ++side) {
    const float z0 = side == 0 ? 26.0f : -48.0f;
    for (int i = 0; i < 5; ++i) {
      // Heights run from 10 to 32 and widths from 4 to 7. Each property adds its own offset to the
      // side in the second hash argument, so that height, width, colour and depth do not rise and
      // fall together.
      const float h = 10 + 22 * Hash01(i, side + 7);
      const float w = 4 + 3 * Hash01(i, side + 9);
      const Color c = Lerp(t.landDark, t.land, Hash01(i, side + 3));
      const Vector3 at{-12 + 6.0f * static_cast<float>(i), h * 0.5f, z0 + 6 * Hash01(i, side)};
      k.Box(at, {w, h, w}, c);
      // Window bands go on the face turned towards the valley, which is -Z for side 0 and +Z for
      // side 1. They stop a unit below the roof: a tower 10 high gets bands at 2, 4.2, 6.4 and
      // 8.6. Each is centred on the wall's surface, so half its thickness stands out.
      for (float y = 2; y < h - 1; y += 2.2f)
        k.Box({at.x, y, at.z - (side == 0 ? w : -w) * 0.5f}, {w * 0.8f, 0.6f, 0.06f}, Color::Hex(0xC9E4F5));
    }
  }
}

// --- side strips: X spans [0, 1] (stretched over the track), Z [-3, 3] ---

void Bank(MeshKit& k, const Theme& t) {
  // The bank's top is at y = 0.13 and the darker box below ends at 0.07. Being 0.6 wider, the
  // lower box shows as a 0.3 border along each edge without sharing a surface with the bank.
  k.Box({0.5f, 0.06f, 0}, {1, 0.14f, 5.4f}, t.bank);
  k.Box({0.5f, 0.02f, 0}, {1, 0.1f, 6.0f}, t.landDark);
  // A continuous rail on the outer half.
  k.Box({0.5f, 0.55f, 1.6f}, {1, 0.09f, 0.09f}, t.edge);
  k.Box({0.5f, 0.35f, 1.6f}, {1, 0.06f, 0.06f}, t.edge);
  // The same pair of rails mirrored to the other side, which keeps the strip symmetric about z =
  // 0.
  k.Box({0.5f, 0.55f, -1.6f}, {1, 0.09f, 0.09f}, t.edge);
  k.Box({0.5f, 0.35f, -1.6f}, {1, 0.06f, 0.06f}, t.edge);
}

void KerbStrip(MeshKit& k) {
  for (float z : {-2.8f, 2.8f}) {
    // The builder's matrix is set to identity before the quad, so a placement left by an earlier
    // shape cannot shift these corners.
    k.b.matrix = engine::Matrix4x4(1.0f);
    k.Ground({0, 0, z - 0.2f}, {1, 0.18f, z + 0.2f}, {0, 0}, {0.25f, 1});
  }
}

// --- decorations ---

void Tree(MeshKit& k) {
  k.Cylinder({0, 1.1f, 0}, 0.22f, 2.2f, palette::DarkWood, {0, 0, 0}, 7);
  k.Sphere({0, 2.9f, 0}, 1.3f, Color::Hex(0x58B368), {1, 0.95f, 1}, 8, 5);
  k.Sphere({0.6f, 2.4f, 0.4f}, 0.8f, Color::Hex(0x4BA35B), {1, 1, 1}, 7, 4);
}

void Bush(MeshKit& k) {
  k.Sphere({0, 0.45f, 0}, 0.7f, Color::Hex(0x5DBB63), {1.3f, 0.8f, 1}, 7, 4);
  k.Sphere({0.6f, 0.35f, 0.2f}, 0.45f, Color::Hex(0x4EA856), {1, 0.9f, 1}, 6, 4);
}

void Rock(MeshKit& k) {
  k.Sphere({0, 0.35f, 0}, 0.8f, Color::Hex(0x9AA0A8), {1.2f, 0.7f, 0.9f}, 6, 4);
  k.Sphere({0.7f, 0.2f, 0.3f}, 0.4f, Color::Hex(0x878D95), {1, 0.8f, 1}, 5, 3);
}

void Cactus(MeshKit& k) {
  const Color c = Color::Hex(0x4E9F5B);
  k.Cylinder({0, 1.2f, 0}, 0.28f, 2.4f, c, {0, 0, 0}, 8);
  k.Sphere({0, 2.4f, 0}, 0.28f, c, {1, 1, 1}, 8, 4);
  // The arm starts at x = 0.2, inside the trunk's radius of 0.28, so no gap shows at the joint.
  // The upright part spans y from 1.1 to 1.9 and so begins at the arm's end.
  k.Segment({0.2f, 1.1f, 0}, {0.7f, 1.1f, 0}, 0.3f, c);
  k.Cylinder({0.7f, 1.5f, 0}, 0.15f, 0.8f, c, {0, 0, 0}, 6);
  k.Segment({-0.2f, 1.5f, 0}, {-0.6f, 1.5f, 0}, 0.26f, c);
  k.Cylinder({-0.6f, 1.8f, 0}, 0.13f, 0.6f, c, {0, 0, 0}, 6);
}

void DryBush(MeshKit& k) {
  const Color c = Color::Hex(0xB08B4F);
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i) * 0.9f;
    k.Segment({0, 0, 0}, {0.7f * std::cos(a), 0.6f + 0.3f * Hash01(i, 2), 0.7f * std::sin(a)}, 0.06f, c);
  }
}

void Pine(MeshKit& k, const Color& needles, bool snow) {
  k.Cylinder({0, 0.5f, 0}, 0.2f, 1.0f, palette::DarkWood, {0, 0, 0}, 6);
  for (int i = 0; i < 3; ++i) {
    // Tiers start at y = 0.8, 1.7 and 2.6 with radii 1.3, 1.0 and 0.7. Each is 1.6 high but only
    // 0.9 above the last, so neighbours overlap by 0.7 and hide the trunk between them.
    const float y = 0.8f + 0.9f * static_cast<float>(i), r = 1.3f - 0.3f * static_cast<float>(i);
    k.Cone({0, y, 0}, r, 1.6f, needles, {0, static_cast<float>(i) * 20, 0}, 7);
    // The cap ends at the tier's own tip, since 0.9 + 0.7 = 1.6. The tier's radius there is about
    // 0.44 of r, so 0.45 just covers the needles.
    if (snow) k.Cone({0, y + 0.9f, 0}, r * 0.45f, 0.7f, palette::White, {0, 0, 0}, 7);
  }
}

void Snowman(MeshKit& k) {
  k.Sphere({0, 0.55f, 0}, 0.6f, palette::White, {1, 1, 1}, 8, 5);
  k.Sphere({0, 1.35f, 0}, 0.42f, palette::White, {1, 1, 1}, 8, 5);
  k.Sphere({0, 1.95f, 0}, 0.3f, palette::White, {1, 1, 1}, 8, 5);
  // The nose's base lies inside the head's radius of 0.3, and the turn lays the cone along -Z,
  // leaving about 0.25 of it sticking out.
  k.Cone({0, 1.95f, -0.25f}, 0.06f, 0.3f, palette::Orange, {-90, 0, 0}, 6);
  k.Cylinder({0, 2.3f, 0}, 0.22f, 0.3f, palette::Black, {0, 0, 0}, 8);
  k.Cylinder({0, 2.16f, 0}, 0.34f, 0.04f, palette::Black, {0, 0, 0}, 8);
  k.Torus({0, 1.68f, 0}, 0.3f, 0.07f, palette::Red);
}

void IceRock(MeshKit& k) {
  k.Sphere({0, 0.4f, 0}, 0.8f, Color::Hex(0xBFE3F2), {1, 0.8f, 0.9f}, 5, 3);
  k.Cone({0.5f, 0.3f, 0.2f}, 0.35f, 1.2f, Color::Hex(0xD6F0FA), {0, 0, 10}, 4);
}

void Palm(MeshKit& k) {
  Vector3 prev{0, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    // The sideways offset grows with the square of i, so the trunk bends more towards the top: x
    // is 0.024 at the first joint and 0.6 at the fifth, where y is 4. Each segment starts where
    // the last ended, and prev finally holds the top, from which the leaves hang.
    const Vector3 next{0.12f * static_cast<float>(i * i) * 0.2f, 0.8f * static_cast<float>(i), 0};
    k.Segment(prev, next, 0.3f - 0.025f * static_cast<float>(i), Color::Hex(0xB98A5A));
    prev = next;
  }
  for (int i = 0; i < 6; ++i) {
    // 1.047 radians is about 60 degrees, so six leaves fill the circle.
    const float a = static_cast<float>(i) * 1.047f;
    k.Segment(prev, prev + Vector3(1.6f * std::cos(a), -0.6f, 1.6f * std::sin(a)), 0.16f, Color::Hex(0x3FAE5A));
  }
  k.Sphere(prev + Vector3(0, -0.15f, 0), 0.22f, Color::Hex(0x7A5230), {1, 1, 1}, 6, 4);
}

void Umbrella(MeshKit& k) {
  k.Cylinder({0, 1.1f, 0}, 0.05f, 2.2f, palette::White, {0, 0, 0}, 6);
  for (int i = 0; i < 8; ++i)
    k.Cone({0, 2.0f, 0}, 1.3f, 0.5f, i % 2 ? palette::Red : palette::White, {0, static_cast<float>(i) * 45.0f, 0}, 8);
  k.Box({0.9f, 0.12f, 0.3f}, {1.6f, 0.05f, 0.8f}, palette::Blue, {0, 20, 0});  // towel
}

void Mushroom(MeshKit& k) {
  k.Cylinder({0, 0.4f, 0}, 0.16f, 0.8f, Color::Hex(0xF2E6D0), {0, 0, 0}, 8);
  k.Sphere({0, 0.85f, 0}, 0.55f, palette::Red, {1, 0.55f, 1}, 10, 5);
  k.Sphere({0.25f, 1.05f, 0.1f}, 0.08f, palette::White, {1, 0.5f, 1}, 5, 3);
  k.Sphere({-0.2f, 1.02f, -0.2f}, 0.07f, palette::White, {1, 0.5f, 1}, 5, 3);
}

void SmallMesa(MeshKit& k) {
  k.Cylinder({0, 1.1f, 0}, 1.2f, 2.2f, Color::Hex(0xC0704A), {0, 0, 0}, 6);
  k.Cylinder({0, 2.25f, 0}, 1.3f, 0.2f, Color::Hex(0xE3A06E), {0, 0, 0}, 6);
}

void Building(MeshKit& k) {
  k.Box({0, 1.6f, 0}, {2.6f, 3.2f, 2.6f}, Color::Hex(0xE8B08A));
  k.Cone({0, 3.2f, 0}, 2.1f, 1.3f, Color::Hex(0xC4564A), {0, 45, 0}, 4);
  // The wall's surface is at z = -1.3. The door and windows are centred at -1.31 and stand out
  // 0.03, which keeps them from flickering against the wall.
  k.Box({0, 0.7f, -1.31f}, {0.7f, 1.4f, 0.04f}, palette::DarkWood);
  for (float x : {-0.8f, 0.8f}) k.Box({x, 2.1f, -1.31f}, {0.55f, 0.55f, 0.04f}, Color::Hex(0x9ED8F5));
}

void Lamp(MeshKit& k) {
  k.Cylinder({0, 1.6f, 0}, 0.07f, 3.2f, palette::DarkMetal, {0, 0, 0}, 6);
  k.Segment({0, 3.15f, 0}, {0, 3.15f, -0.7f}, 0.07f, palette::DarkMetal);
  k.Box({0, 3.05f, -0.7f}, {0.3f, 0.14f, 0.4f}, palette::Yellow);
}

void Hydrant(MeshKit& k) {
  k.Cylinder({0, 0.35f, 0}, 0.18f, 0.7f, palette::Red, {0, 0, 0}, 8);
  k.Sphere({0, 0.72f, 0}, 0.18f, palette::Red, {1, 0.7f, 1}, 8, 4);
  k.Segment({-0.28f, 0.45f, 0}, {0.28f, 0.45f, 0}, 0.1f, palette::Red, true);
}

// The colours follow the order land, landDark, bank, edge, accent. The array's size must match the
// number of entries: a missing one would leave a null name and a null backdrop, and RegisterTheme
// turns the name into a string.
const std::array<Theme, 8> kThemes{{
    {"meadow", Color::Hex(0x8BD46E), Color::Hex(0x6DBB57), Color::Hex(0x9BDE7A), palette::White, palette::Yellow, Hills},
    {"desert", Color::Hex(0xEBCB8B), Color::Hex(0xD9B26F), Color::Hex(0xF2D79E), Color::Hex(0xA8763F), palette::Orange,
     Dunes},
    {"snow", Color::Hex(0xEEF5FB), Color::Hex(0xCFDFEA), Color::Hex(0xFFFFFF), Color::Hex(0x5FA8E8), palette::Blue,
     Mountains},
    {"beach", Color::Hex(0xF4DFA8), Color::Hex(0x4FC7D9), Color::Hex(0xF8E7B8), palette::Wood, palette::Pink, Islands},
    {"forest", Color::Hex(0x6FB85C), Color::Hex(0x4E9A46), Color::Hex(0x7CC567), palette::DarkWood, palette::Orange,
     PineHills},
    {"canyon", Color::Hex(0xD9925F), Color::Hex(0xB86B4B), Color::Hex(0xE3A472), Color::Hex(0x7A3E2B),
     Color::Hex(0xF2C08A), Mesas},
    {"city", Color::Hex(0xA9B4C2), Color::Hex(0x7F8C9E), Color::Hex(0xC9D1DB), Color::Hex(0x5B6270), palette::Yellow,
     Skyline},
    {"sunset", Color::Hex(0xB7A35E), Color::Hex(0x8F6B72), Color::Hex(0xC9B36A), palette::Orange, palette::Pink, Hills},
}};

// A low-poly landscape: a grid of faceted cells with slight colour variation.
void Landscape(MeshKit& k, const Theme& t) {
  constexpr int nx = 26, nz = 20;
  const float x0 = -160, x1 = 940, z0 = -260, z1 = 260;
  const float dx = (x1 - x0) / nx, dz = (z1 - z0) / nz;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      const float v = Hash01(i, j) * 0.08f - 0.04f;
      // The swapped arguments give a second value for the blend, up to 60 percent towards the dark
      // colour, while v shifts brightness by at most 0.04 either way. Alpha gets 0 and is left
      // alone.
      const Color c = Lerp(t.land, t.landDark, Hash01(j, i) * 0.6f) + Color(v, v, v, 0);
      k.b.matrix = engine::Matrix4x4(1.0f);
      k.Ground({x0 + dx * static_cast<float>(i), 0, z0 + dz * static_cast<float>(j)},
               {x0 + dx * static_cast<float>(i + 1), -0.12f, z0 + dz * static_cast<float>(j + 1)}, {0, 0}, {1, 1}, c);
    }
}

// The start gantry over the road a little down the track, in the world's colours.
constexpr float kGantryX = 22;
constexpr const char* kTvTexture = "tv_channels";

// Three channels side by side, each a bright card with a mark: a box, a star
// and a coin. The screen shows one third at a time.
std::shared_ptr<engine::Texture2D> MakeTvChannels() {
  // The image is 96 by 32 pixels with four bytes each. The screen's texture scale of one third
  // relies on the three channels being equally wide.
  constexpr int side = 32, w = side * 3, h = side;
  const Color backs[3] = {Color::Hex(0x3F8CFF), Color::Hex(0x3DCB5C), Color::Hex(0xFF9A1F)};
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The pixel's centre is mapped to -1..1 within its own channel. For x = 40 the channel is 1
      // and the local column 8, so u = 8.5 / 32 * 2 - 1, about -0.47.
      const int ch = x / side;
      const float u = (static_cast<float>(x % side) + 0.5f) / side * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / side * 2 - 1;
      bool mark = false;
      if (ch == 0) mark = std::fabs(u) < 0.45f && std::fabs(v) < 0.45f;
      // The star is a diamond joined with two thin bars that reach out to 0.8.
      if (ch == 1) mark = std::fabs(u) + std::fabs(v) < 0.6f || (std::fabs(u) < 0.12f && std::fabs(v) < 0.8f) ||
                          (std::fabs(v) < 0.12f && std::fabs(u) < 0.8f);
      // A disc of radius 0.6, since 0.36 is its square.
      if (ch == 2) mark = u * u + v * v < 0.36f;
      const bool scan = y % 4 == 0;
      Color c = mark ? Color::Hex(ch == 2 ? 0xFFE067 : 0xFFFFFF) : backs[ch];
      if (scan) c = Color(c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, 1);
      const size_t i = static_cast<size_t>(y * w + x) * 4;
      // The casts cut off fractions and need components between 0 and 1. That holds here because
      // the colours come from hex values and are only ever darkened.
      px[i] = static_cast<uint8_t>(c.r * 255);
      px[i + 1] = static_cast<uint8_t>(c.g * 255);
      px[i + 2] = static_cast<uint8_t>(c.b * 255);
      px[i + 3] = 255;
    }
  auto t = std::make_shared<engine::Texture2D>(w, h);
  t->SetPixels(px.data());
  t->Apply();
  return t;
}

// A screen on the gantry's beam that changes channel as the launcher takes hits.
void GantryScreen(engine::GameObject& root) {
  engine::GameObject* tv = AddNode(root, "TV", {kGantryX - 0.1f, 8.4f, -10});
  AddMesh(*tv, "Frame", CachedMesh("TVFrame", [](MeshKit& k) {
            k.RoundBox({0, 0, 0}, {0.5f, 2.6f, 4.2f}, 0.12f, palette::DarkMetal);
            // The post spans y from 6.2 to 7.2 in the gantry's space, so it is sunk into the beam,
            // whose top is at 7.05, and meets the frame's bottom at 7.1.
            k.Box({0, -1.7f, 0}, {0.3f, 1.0f, 0.3f}, palette::DarkMetal);
          }));
  // TexturedMaterial is shared per name, so the screen takes its own instance before the texture
  // scale is changed; otherwise other users of that material would change too.
  auto material = TexturedMaterial(kTvTexture)->Instantiate();
  material->SetMainTextureScale({1.0f / 3.0f, 1});
  // The quad faces -Z; turned to face back down the track, where the camera is.
  engine::MeshRenderer* screen = AddMesh(*tv, "Screen", engine::Primitives::Quad(), {-0.26f, 0, 0}, {0, 90, 0}, material);
  // The scaled quad leaves a border of 0.2 on each side of the frame. It sits 0.01 in front of the
  // frame's face, which is at x = -0.25.
  screen->transform()->SetLocalScale({3.8f, 2.2f, 1});
  screen->gameObject()->AddComponent<TVChannelSwitcher>()->hitsToSwitch = 1;
}

// A blimp that drifts to and fro high over the start, its propeller turning.
void Blimp(engine::GameObject& root, const Theme& t) {
  // Turned across the track so the camera sees its side as it crosses the sky.
  engine::GameObject* blimp = AddNode(root, "Blimp", {kGantryX + 45, 21, 8}, {0, 75, 0});
  // The hull has the theme's colours baked into its vertices, so its cache key carries the theme's
  // name. The propeller uses fixed colours and can share one mesh among all the worlds.
  AddMesh(*blimp, "Hull", CachedMesh(std::string("Blimp_") + t.name, [&](MeshKit& k) {
            k.Sphere({0, 0, 0}, 1.5f, t.accent, {2.4f, 1, 1}, 16, 10);
            // At 3.08 wide the band is just broader than the hull's 3.0, so it shows as a thin
            // stripe along the sides.
            k.Box({0, 0, 0}, {7.0f, 0.5f, 3.08f}, palette::White);
            k.Box({-3.1f, 0.9f, 0}, {1.2f, 1.0f, 0.12f}, t.edge);
            k.Box({-3.1f, 0, 0}, {1.2f, 0.12f, 2.6f}, t.edge);
            k.RoundBox({0.4f, -1.6f, 0}, {1.4f, 0.5f, 0.6f}, 0.1f, palette::DarkMetal);
          }));
  // The node sits just behind the hull's end at x = -3.6. The blades are built thin along Z, and
  // the quarter turn points that axis along the hull. Spinner goes on this node, so the hull does
  // not spin with it.
  engine::GameObject* prop = AddNode(*blimp, "Propeller", {-3.8f, 0, 0}, {0, 90, 0});
  AddMesh(*prop, "Blades", CachedMesh("BlimpPropeller", [](MeshKit& k) {
            k.Box({0, 0, 0}, {1.5f, 0.22f, 0.05f}, palette::DarkMetal);
            k.Box({0, 0, 0}, {0.22f, 1.5f, 0.05f}, palette::DarkMetal);
          }));
  auto* spin = prop->AddComponent<Spinner>();
  spin->rotateSpeed = 540;
  auto* drift = blimp->AddComponent<MoveMe>();
  drift->initialWait = 0;
  drift->_movePoints = {{{kGantryX + 47, 23, -6}, 1.5f, 8}, {{kGantryX + 50, 22, -22}, 1.5f, 7}};
}

engine::GameObject* StartGantry(const Theme& t) {
  engine::GameObject* root = engine::GameObject::Create(std::string("Start_") + t.name);
  const std::string mesh = std::string("Start_") + t.name;
  // The piece stands at the left strip's line; the road's far edge is 20 units to the right.
  AddMesh(*root, "Gantry", CachedMesh(mesh, [&](MeshKit& k) {
            for (float z : {-1.0f, -19.0f}) {
              k.Box({kGantryX, 3.2f, z}, {0.7f, 6.4f, 0.7f}, t.edge);
              k.Box({kGantryX, 0.3f, z}, {1.3f, 0.6f, 1.3f}, palette::DarkMetal);
            }
            // The beam spans z from -0.3 to -19.7, past both posts, and its underside at y = 5.55
            // lies below their tops at 6.4, so the joints are closed.
            k.Box({kGantryX, 6.3f, -10}, {0.9f, 1.5f, 19.4f}, t.accent);
            k.Box({kGantryX - 0.47f, 6.3f, -10}, {0.06f, 1.2f, 18.6f}, palette::White);
            for (int i = 0; i < 12; ++i)
              k.Box({kGantryX - 0.5f, 5.5f, -1.6f - 1.5f * static_cast<float>(i)}, {0.06f, 0.2f, 0.75f},
                    i % 2 ? palette::Black : palette::White);
          }));
  // The front is layered towards the camera: beam face at 0.45 from kGantryX, white panel at 0.50,
  // checks at 0.53, label at 0.55. Moving one layer means checking the others, or the words may
  // sink into the panel.
  engine::GameObject* label = AddNode(*root, "Label", {kGantryX - 0.55f, 6.35f, -10}, {0, 90, 0});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->text = localized_labels::WorldWords("start", "START");
  SizeText(*text, 1.2f);
  text->bold = true;
  text->color = palette::Black;
  GantryScreen(*root);
  Blimp(*root, t);
  // The start's axes, drawn when debug lines are on.
  AddNode(*root, "Origin", {kGantryX, 0, -10})->AddComponent<NormalGizmos>();
  return root;
}

// Registers a builder that makes a root with one mesh child. The lambda copies the name and the
// shape because it runs after this call has returned. The prefab's name is also the mesh's cache
// key, so it must not match a key used for a different shape.
void RegisterMesh(const std::string& name, const std::function<void(MeshKit&)>& shape) {
  engine::Prefab::Register(name, [name, shape] {
    engine::GameObject* root = engine::GameObject::Create(name);
    AddMesh(*root, "Mesh", CachedMesh(name, shape));
    return root;
  });
}

// Registers four prefabs for one world, such as Side_meadow, Ground_meadow, Backdrop_meadow and
// Start_meadow. Each builder holds its own copy of the theme and so does not depend on the
// reference passed in.
void RegisterTheme(const Theme& t) {
  const std::string n = t.name;
  engine::Prefab::Register("Side_" + n, [t] {
    engine::GameObject* root = engine::GameObject::Create(std::string("Side_") + t.name);
    AddMesh(*root, "Bank", CachedMesh(std::string("Side_") + t.name, [&](MeshKit& k) { Bank(k, t); }));
    engine::MeshRenderer* kerb = AddMesh(*root, "Kerb", CachedMesh("Kerb", KerbStrip, true), {0, 0, 0}, {0, 0, 0},
                                         TexturedMaterial(kKerbTexture));
    auto* tiling = kerb->gameObject()->AddComponent<ScaleTiling>();
    // The kerb node keeps a scale of one here, so its local scale would say nothing about how far
    // the whole strip has been stretched.
    tiling->useLocalScale = false;
    return root;
  });
  RegisterMesh("Ground_" + n, [t](MeshKit& k) { Landscape(k, t); });
  RegisterMesh("Backdrop_" + n, [t](MeshKit& k) { t.backdrop(k, t); });
  engine::Prefab::Register("Start_" + n, [t] { return StartGantry(t); });
}

}  // namespace

// Must run before any of these prefabs is requested by name. The channel texture is registered
// here as well, because building a start gantry looks it up by the same constant.
void RegisterSceneryPrefabs() {
  NamedTextures::Register(kTvTexture, MakeTvChannels);
  for (const Theme& t : kThemes) RegisterTheme(t);
  RegisterMesh("Deco_Tree", Tree);
  RegisterMesh("Deco_Bush", Bush);
  RegisterMesh("Deco_Rock", Rock);
  RegisterMesh("Deco_Cactus", Cactus);
  RegisterMesh("Deco_DryBush", DryBush);
  // Pine takes a colour and a snow flag, so a lambda fixes both to fit the one-argument shape that
  // RegisterMesh expects.
  RegisterMesh("Deco_PineSnow", [](MeshKit& k) { Pine(k, Color::Hex(0x3E7D5A), true); });
  RegisterMesh("Deco_Snowman", Snowman);
  RegisterMesh("Deco_IceRock", IceRock);
  RegisterMesh("Deco_Palm", Palm);
  RegisterMesh("Deco_Umbrella", Umbrella);
  RegisterMesh("Deco_Pine", [](MeshKit& k) { Pine(k, Color::Hex(0x2F7A44), false); });
  RegisterMesh("Deco_Mushroom", Mushroom);
  RegisterMesh("Deco_Mesa", SmallMesa);
  RegisterMesh("Deco_Building", Building);
  RegisterMesh("Deco_Lamp", Lamp);
  RegisterMesh("Deco_Hydrant", Hydrant);
}

}  // namespace game::content
