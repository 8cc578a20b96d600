/*
 * Paints the road atlas, the kerb stripes and the skies texel by texel in memory and registers a
 * builder for each under its texture name. The builders fill an RGBA byte buffer through Put and
 * hand it to Finish, which turns it into a named texture. Randomness comes from Hash, which
 * depends only on its arguments, so a rebuilt texture comes out identical.
 */
#include "game/content/SurfaceMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/Texture2D.h"
#include "game/core/NamedTextures.h"

namespace game::content {
namespace {

using engine::Color;

// Repeatable hash noise in [0, 1].
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow by definition, and negative coordinates convert to large
  // unsigned values, so any int is a valid input.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Only the low 16 bits are kept, so both ends of the range can occur: 0 gives 0 and 65535 gives
  // 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise that wraps every `period` cells along x.
float Noise(float x, float y, int period, int seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
  // The double modulo keeps negative cells in range: with period 16, cell -1 becomes 15 and cell
  // 16 becomes 0. Rows are not wrapped.
  auto at = [&](int cx, int cy) { return Hash(((cx % period) + period) % period, cy, seed); };
  // Smoothstep weights have zero slope at the cell borders, which hides the grid that plain linear
  // blending would show.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(xi, yi) + (at(xi + 1, yi) - at(xi, yi)) * sx;
  const float b = at(xi, yi + 1) + (at(xi + 1, yi + 1) - at(xi, yi + 1)) * sx;
  return a + (b - a) * sy;
}

// The buffer must hold four bytes per texel, with w as the row length. Channels are clamped first
// because added grain can push them outside 0..1, then rounded: 0.5 becomes 128.
void Put(std::vector<uint8_t>& px, int w, int x, int y, const Color& c) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
  auto byte = [](float v) { return static_cast<uint8_t>(engine::Mathf::Clamp01(v) * 255.0f + 0.5f); };
  px[i] = byte(c.r), px[i + 1] = byte(c.g), px[i + 2] = byte(c.b), px[i + 3] = byte(c.a);
}

std::shared_ptr<engine::Texture2D> Finish(int w, int h, const std::vector<uint8_t>& px, const char* name) {
  auto t = std::make_shared<engine::Texture2D>(w, h);
  t->SetPixels(px.data());
  t->name = name;
  t->Apply();
  return t;
}

// One road look per world: surface, edge line, centre marking, and a pattern.
struct RoadBand {
  Color surface, edge, centre;
  enum Pattern { Asphalt, Tracks, Planks, Dirt } pattern;
};

// The order matters: MakeRoad stacks the entries by index, and a world picks its band by texture
// offset, so moving an entry changes the road of other worlds.
const std::array<RoadBand, kRoadBands> kRoadBandsData{{
    {Color::Hex(0x5B6270), Color::Hex(0xF7F7F2), Color::Hex(0xFFD23F), RoadBand::Asphalt},  // meadow
    {Color::Hex(0xD9B77E), Color::Hex(0xF29E4C), Color::Hex(0xC29A62), RoadBand::Tracks},   // desert
    {Color::Hex(0x9DB2C7), Color::Hex(0xFFFFFF), Color::Hex(0x5FA8E8), RoadBand::Asphalt},  // snow
    {Color::Hex(0xC8955C), Color::Hex(0xF2D7A6), Color::Hex(0xA8763F), RoadBand::Planks},   // beach
    {Color::Hex(0x8B6A4A), Color::Hex(0x6BAF5A), Color::Hex(0x77583B), RoadBand::Dirt},     // forest
    {Color::Hex(0xB86B4B), Color::Hex(0xE8C39E), Color::Hex(0x9C573A), RoadBand::Dirt},     // canyon
    {Color::Hex(0x3D4250), Color::Hex(0xF7F7F2), Color::Hex(0xF7F7F2), RoadBand::Asphalt},  // city
    {Color::Hex(0x5A4E66), Color::Hex(0xFF9F43), Color::Hex(0xFFD23F), RoadBand::Asphalt},  // sunset
}};

// Starts from the grainy surface colour and lets the pattern paint over it; later assignments win,
// so edge lines cover tracks, planks and dirt.
Color RoadTexel(const RoadBand& band, int x, int y, int w, int bandHeight) {
  const float u = static_cast<float>(x) / static_cast<float>(w);      // along the track, one texture per 3 units
  const float v = static_cast<float>(y) / static_cast<float>(bandHeight);  // across the road, 0..1
  const float grain = Hash(x, y, 7) * 0.06f - 0.03f;
  Color c = band.surface + Color(grain, grain, grain, 0);
  const float edge = std::min(v, 1 - v);
  const bool centre = std::fabs(v - 0.5f) < 0.022f;
  switch (band.pattern) {
    case RoadBand::Asphalt:
      // The road mesh samples a band only from 0.04 to 0.96, so this line starts just inside the
      // visible part. With 64 rows it covers rows 3 and 4, and 60 and 61 on the other side.
      if (edge > 0.045f && edge < 0.075f) c = band.edge;
      // Painting only the first half of the texture's length leaves a gap in the second, so the
      // repeated texture shows a dashed line.
      if (centre && u < 0.5f) c = band.centre;
      break;
    case RoadBand::Tracks:
      if (std::fabs(v - 0.3f) < 0.05f || std::fabs(v - 0.7f) < 0.05f) c = band.centre;
      if (edge < 0.05f) c = band.edge;
      break;
    case RoadBand::Planks: {
      // At a width of 128 each plank is 16 texels long, so x = 40 falls on plank 2; its first
      // column becomes the dark joint below.
      const int plank = x / (w / 8);
      const float shade = Hash(plank, static_cast<int>(v * 4), 3) * 0.1f - 0.05f;
      c = band.surface + Color(shade, shade * 0.8f, shade * 0.6f, 0);
      if (x % (w / 8) == 0) c = band.centre;
      if (edge < 0.06f) c = band.edge;
      break;
    }
    case RoadBand::Dirt: {
      // One noise cell spans 8 texels and the period is 16 cells, exactly the 128-texel width, so
      // the dirt repeats along the track without a seam.
      const float n = Noise(static_cast<float>(x) / 8, static_cast<float>(y) / 8, w / 8, 11);
      c = Lerp(band.surface, band.centre, n * 0.8f);
      if (edge < 0.06f) c = band.edge;
      break;
    }
  }
  c.a = 1;
  return c;
}

std::shared_ptr<engine::Texture2D> MakeRoad() {
  constexpr int w = 128, bandHeight = 64, h = bandHeight * kRoadBands;
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  // Band b fills rows b * 64 to b * 64 + 63; row 10 of band 2 lands on row 138.
  for (int b = 0; b < kRoadBands; ++b)
    for (int y = 0; y < bandHeight; ++y)
      for (int x = 0; x < w; ++x) Put(px, w, x, b * bandHeight + y, RoadTexel(kRoadBandsData[b], x, y, w, bandHeight));
  return Finish(w, h, px, kRoadTexture);
}

std::shared_ptr<engine::Texture2D> MakeKerb() {
  constexpr int w = 32, h = 4;
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Put(px, w, x, y, x < w / 2 ? Color::Hex(0xF2545B) : Color::Hex(0xF7F7F2));
  return Finish(w, h, px, kKerbTexture);
}

// Elevation in the texture: v = sin(elevation) / 2 + 1/2, the way the sky shader reads it.
std::shared_ptr<engine::Texture2D> MakeSky(const SkyTheme& theme, int seed) {
  constexpr int w = 256, h = 128;
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    // Sampling at texel centres puts the horizon between rows 63 and 64, at about -0.008 and
    // +0.008.
    const float e = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
    for (int x = 0; x < w; ++x) {
      Color c;
      if (e >= 0) {
        // The exponent below 1 makes the colour leave the horizon tint quickly; the top colour is
        // reached at 0.85, short of the zenith.
        c = Lerp(theme.colors.horizon, theme.colors.top, std::pow(engine::Mathf::Clamp01(e / 0.85f), 0.55f));
        // Soft clouds in a band above the horizon, wrapping around the sky.
        const float u = static_cast<float>(x);
        float n = Noise(u / 16, e * 14, w / 16, seed) * 0.6f + Noise(u / 6, e * 36, w / 6, seed + 1) * 0.4f;
        // A bell curve centred on 0.22: at 0.34 the clouds are down to about 37 percent strength.
        const float band = std::exp(-std::pow((e - 0.22f) / 0.12f, 2.0f));
        // Noise up to 0.52 leaves clear sky and 0.77 or more gives full cloud, before the band
        // fades it.
        const float cloud = engine::Mathf::Clamp01((n - 0.52f) * 4.0f) * band;
        c = Lerp(c, Color::Hex(0xFFFFFF), cloud * 0.85f);
      } else {
        c = Lerp(theme.colors.horizon, theme.colors.ground, engine::Mathf::Clamp01(-e * 4));
      }
      c.a = 1;
      Put(px, w, x, y, c);
    }
  }
  return Finish(w, h, px, theme.name);
}

const std::array<SkyTheme, 8> kSkies{{
    {"sky_meadow", {Color::Hex(0x3D8FE0), Color::Hex(0xCDEBFF), Color::Hex(0x9CC98A)}},
    {"sky_desert", {Color::Hex(0x4F9BDB), Color::Hex(0xF6DDB0), Color::Hex(0xD9B77E)}},
    {"sky_snow", {Color::Hex(0x7DB6E8), Color::Hex(0xE6F2FF), Color::Hex(0xD6E6F2)}},
    {"sky_beach", {Color::Hex(0x29A9E6), Color::Hex(0xBFF0F5), Color::Hex(0x9FE3E8)}},
    {"sky_forest", {Color::Hex(0x4C9AD0), Color::Hex(0xC8E6C9), Color::Hex(0x6FA36C)}},
    {"sky_canyon", {Color::Hex(0x5B97D6), Color::Hex(0xF3C9A5), Color::Hex(0xC9865F)}},
    {"sky_city", {Color::Hex(0x6F8FBF), Color::Hex(0xD5DCE6), Color::Hex(0xA8B4C2)}},
    {"sky_sunset", {Color::Hex(0x4B3F8F), Color::Hex(0xFFC7A8), Color::Hex(0xE38E7A)}},
}};

}  // namespace

void RegisterSurfaceTextures() {
  NamedTextures::Register(kRoadTexture, MakeRoad);
  NamedTextures::Register(kKerbTexture, MakeKerb);
  for (size_t i = 0; i < kSkies.size(); ++i) {
    const SkyTheme theme = kSkies[i];
    // Each sky uses its seed and the next one, so steps of 17 keep the pairs apart: 5 and 6, then
    // 22 and 23.
    const int seed = static_cast<int>(i) * 17 + 5;
    // The builder captures its own copies of theme and seed, as both locals end with the loop
    // pass.
    NamedTextures::Register(theme.name, [theme, seed] { return MakeSky(theme, seed); });
  }
}

}  // namespace game::content
