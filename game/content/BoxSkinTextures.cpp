#include "game/content/BoxSkinTextures.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Texture2D.h"
#include "game/core/NamedTextures.h"

namespace game::content {
namespace {

using engine::Color;

// One patch of a camouflage layer, in texels of a tile that wraps on both axes.
struct Blob {
  float x, y, rx, ry, phase;
};

// Each face of the box shows the whole tile: three layers of patches over olive,
// with wavy edges so no patch reads as an ellipse.
constexpr int kCamoSize = 128;
constexpr Color kCamoBase(0.66f, 0.70f, 0.42f);
constexpr std::array<Color, 3> kCamoInks{Color(0.33f, 0.47f, 0.20f), Color(0.55f, 0.40f, 0.23f),
                                         Color(0.17f, 0.18f, 0.14f)};
constexpr std::array<std::array<Blob, 5>, 3> kCamoBlobs{{
    {{{14, 20, 30, 16, 0.3f}, {80, 10, 26, 18, 1.9f}, {58, 66, 34, 20, 4.1f}, {110, 92, 24, 26, 2.6f},
      {22, 104, 28, 15, 5.2f}}},
    {{{44, 36, 22, 13, 1.1f}, {104, 48, 18, 24, 3.3f}, {8, 70, 20, 12, 0.7f}, {76, 112, 26, 12, 5.9f},
      {40, 92, 14, 10, 2.2f}}},
    {{{70, 34, 12, 8, 2.8f}, {24, 50, 10, 7, 4.6f}, {96, 74, 12, 9, 1.4f}, {54, 100, 11, 7, 3.7f},
      {120, 14, 10, 8, 0.2f}}},
}};

// The shortest way across a wrapping tile.
float Wrapped(float d) {
  const float size = static_cast<float>(kCamoSize);
  d = std::fmod(std::fabs(d), size);
  return std::min(d, size - d);
}

bool Covers(const Blob& b, float x, float y) {
  const float dx = Wrapped(x - b.x) / b.rx, dy = Wrapped(y - b.y) / b.ry;
  const float angle = std::atan2(dy, dx);
  const float edge = 1 + 0.22f * std::sin(angle * 3 + b.phase) + 0.12f * std::sin(angle * 7 + b.phase * 2);
  return dx * dx + dy * dy < edge * edge;
}

Color CamoTexel(int x, int y) {
  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  Color c = kCamoBase;
  for (size_t layer = 0; layer < kCamoBlobs.size(); ++layer)
    for (const Blob& b : kCamoBlobs[layer])
      if (Covers(b, fx, fy)) c = kCamoInks[layer];
  // The faces darken towards their rims, so the box's edges read at a distance.
  const float u = fx / kCamoSize, v = fy / kCamoSize;
  const float rim = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
  const float shade = 0.78f + 0.22f * engine::Mathf::Clamp01(rim / 0.06f);
  return Color(c.r * shade, c.g * shade, c.b * shade, 1);
}

std::shared_ptr<engine::Texture2D> MakeCamo() {
  auto t = std::make_shared<engine::Texture2D>(kCamoSize, kCamoSize);
  for (int y = 0; y < kCamoSize; ++y)
    for (int x = 0; x < kCamoSize; ++x) t->SetPixel(x, y, CamoTexel(x, y));
  t->wrapMode = engine::TextureWrapMode::Clamp;
  t->name = kCamoSkinTexture;
  t->Apply();
  return t;
}

}  // namespace

void RegisterBoxSkinTextures() { NamedTextures::Register(kCamoSkinTexture, MakeCamo); }

}  // namespace game::content
