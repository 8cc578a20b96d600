// icongen: draws the game's icon, a cardboard box flung from a slingshot over
// the track, at every size the desktop's icon theme asks for.
//   icongen OUT_DIR   writes OUT_DIR/<n>x<n>/apps/boxfling.png
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Canvas.h"

namespace {

using icon::Canvas;
using icon::Point;
using icon::Rgba;

// Pixel sizes. Each one is drawn afresh from unit coordinates instead of being scaled from a
// larger picture.
constexpr int kSizes[] = {32, 48, 64, 128, 256, 512};
// Shared by the background and the clip, so that later shapes end exactly on the background's
// outline.
constexpr float kCorner = 0.22f;

// Takes 0xRRGGBB, with alpha passed separately: 0x6D4C41 gives a red of 109 / 255, about 0.43.
Rgba Hex(unsigned rgb, float a = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

Point Add(Point a, Point b, float k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// A face of the box as a parallelogram: `origin` + u * `across` + v * `down`.
std::vector<Point> Patch(Point origin, Point across, Point down, float u0, float u1, float v0, float v1) {
  // The corners must go round the outline, because FillPolygon joins neighbours and closes the
  // last to the first. Swapping two would give a bow tie.
  auto at = [&](float u, float v) { return Add(Add(origin, across, u), down, v); };
  return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

void DrawSlingshot(Canvas& c) {
  const Rgba wood = Hex(0x6D4C41), band = Hex(0xE53935);
  c.StrokeLine({0.24f, 0.97f}, {0.24f, 0.76f}, 0.06f, wood);
  c.StrokeLine({0.24f, 0.77f}, {0.15f, 0.61f}, 0.055f, wood);
  c.StrokeLine({0.24f, 0.77f}, {0.33f, 0.61f}, 0.055f, wood);
  // The two band halves meet at y = 0.655, below the fork tips at 0.61 because y points down, so
  // the band sags.
  c.StrokeLine({0.15f, 0.61f}, {0.24f, 0.655f}, 0.022f, band);
  c.StrokeLine({0.24f, 0.655f}, {0.33f, 0.61f}, 0.022f, band);
}

// `centre` is the corner where the three visible faces meet, and `side` is the edge length. With y
// down, a positive `turn` is clockwise on screen, so the -0.26 used below leans the box about 15
// degrees the other way.
void DrawBox(Canvas& c, Point centre, float side, float turn) {
  const float ca = std::cos(turn), sa = std::sin(turn);
  auto rot = [&](float dx, float dy) { return Point{centre.x + dx * ca - dy * sa, centre.y + dx * sa + dy * ca}; };
  // cos and sin of 30 degrees, the isometric projection of a cube's horizontal edges.
  const float w = side * 0.866f, h = side * 0.5f;
  const Point back = rot(0, -side), right = rot(w, -h), front = rot(0, 0), left = rot(-w, -h);
  const Point leftLow = rot(-w, h), frontLow = rot(0, side), rightLow = rot(w, h);
  c.FillPolygon({back, right, front, left}, Hex(0xF2C48D));
  c.FillPolygon({left, front, frontLow, leftLow}, Hex(0xD4955A));
  c.FillPolygon({front, right, rightLow, frontLow}, Hex(0xB5753F));
  // Packing tape over the lid and down the left side.
  c.FillPolygon(Patch(left, Sub(back, left), Sub(front, left), 0, 1, 0.42f, 0.58f), Hex(0xD9A766));
  // Uses the same 0.42..0.58 stretch of the left-front edge as the strip on the lid, so the tape
  // folds over without a step. Change both together.
  c.FillPolygon(Patch(left, Sub(front, left), Sub(leftLow, left), 0.42f, 0.58f, 0, 0.55f), Hex(0xB88446));
  // Dark creases along the edges facing the viewer.
  c.StrokeLine(front, frontLow, side * 0.05f, Hex(0x8A5530, 0.8f));
  c.StrokeLine(left, front, side * 0.04f, Hex(0xFFE2B8, 0.7f));
  c.StrokeLine(front, right, side * 0.04f, Hex(0xFFE2B8, 0.7f));
}

void DrawIcon(Canvas& c) {
  c.FillRoundedSquareGradient(kCorner, Hex(0x63CCFA), Hex(0x1C7ED6));
  // Set after the background and before everything else; without it the hill and the track would
  // spill past the rounded lower corners.
  c.ClipRoundedSquare(kCorner);
  c.FillCircle({0.75f, 0.2f}, 0.09f, Hex(0xFFF3B0, 0.9f));
  // Only the top of this large circle shows: 1.58 - 0.8 puts the crest at y = 0.78, where the
  // track begins.
  c.FillCircle({0.5f, 1.58f}, 0.8f, Hex(0x58B95B));
  c.FillPolygon({{0.45f, 0.78f}, {0.55f, 0.78f}, {0.92f, 1.0f}, {0.30f, 1.0f}}, Hex(0x9AA5B1));
  c.StrokeLine({0.5f, 0.8f}, {0.61f, 1.0f}, 0.015f, Hex(0xFFFFFF, 0.8f));
  DrawSlingshot(c);
  // Speed lines along the flight from the slingshot to the box.
  const Point box{0.6f, 0.4f}, dir{0.8f, -0.6f}, across{0.6f, 0.8f};
  // `dir` and `across` are perpendicular unit vectors, so k is a true sideways offset. The middle
  // line is 0.16 long, the outer two 0.09, since |k| moves their tails forward.
  for (float k : {-0.07f, 0.0f, 0.07f}) {
    const Point base = Add(box, across, k);
    c.StrokeLine(Add(base, dir, -0.36f + std::fabs(k)), Add(base, dir, -0.2f), 0.028f, Hex(0xFFFFFF, 0.75f));
  }
  // Drawn last so that the box covers whatever lies beneath it.
  DrawBox(c, box, 0.19f, -0.26f);
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first size that cannot be written; sizes already written
// stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUT_DIR\n");
    return 2;
  }
  for (int size : kSizes) {
    const std::string n = std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
    // This overload reports failure in `ec` instead of throwing. The value is not examined, so a
    // missing directory shows up as a failed WritePng.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Canvas canvas(size);
    DrawIcon(canvas);
    if (!canvas.WritePng(dir / "boxfling.png")) {
      std::fprintf(stderr, "icongen: cannot write %s\n", (dir / "boxfling.png").c_str());
      return 1;
    }
  }
  return 0;
}
