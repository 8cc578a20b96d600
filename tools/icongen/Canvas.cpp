/*
 * Turns unit-square shape tests into anti-aliased RGBA pixels and saves them as a PNG. The public
 * fill and stroke calls each build an inside test and hand it to FillShaded, directly or through
 * Fill, which counts sample hits per pixel, asks for a colour and blends it over what is there.
 * Shapes therefore stack in call order, and nothing can be moved behind an earlier one. The clip
 * radius is shared state that FillShaded reads for each sample.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace icon {
namespace {

constexpr int kGrid = 4;  // samples per pixel along each axis

// Clamping finds the nearest point of the inner square r..1-r, so only corner points end up at a
// distance on both axes. With r = 0.22, the point (0.05, 0.05) is about 0.24 from (0.22, 0.22) and
// falls outside. Keep r within 0..0.5, since std::clamp needs its lower bound not to exceed the
// upper.
bool InRoundedSquare(float x, float y, float r) {
  const float cx = std::clamp(x, r, 1 - r), cy = std::clamp(y, r, 1 - r);
  return x >= 0 && x <= 1 && y >= 0 && y <= 1 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // t is the nearest position along the segment. Clamping it to 0..1 gives strokes their round
  // ends, and a zero-length segment falls back to the distance from a, which draws a dot.
  const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
  const float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Canvas::Canvas(int size) : size_(size), pixels_(static_cast<size_t>(size * size), Rgba{0, 0, 0, 0}) {}

// A negative radius means no clip has been set; 0 would clip to the full square.
bool Canvas::Clipped(float x, float y) const { return clipRadius_ >= 0 && !InRoundedSquare(x, y, clipRadius_); }

template <class Inside, class Shade>
void Canvas::FillShaded(Inside inside, Shade shade) {
  for (int py = 0; py < size_; ++py) {
    for (int px = 0; px < size_; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
          const float x = (px + (sx + 0.5f) / kGrid) / size_, y = (py + (sy + 0.5f) / kGrid) / size_;
          if (!Clipped(x, y) && inside(x, y)) ++hits;
        }
      }
      if (hits == 0) continue;
      // The colour is taken once, at the pixel centre, and only coverage is sampled 16 times. With
      // 8 hits the colour's alpha is halved.
      const Rgba c = shade((px + 0.5f) / size_, (py + 0.5f) / size_);
      const float a = c.a * hits / (kGrid * kGrid);
      Rgba& d = pixels_[static_cast<size_t>(py * size_ + px)];
      // Source over, straight alpha.
      const float out = a + d.a * (1 - a);
      // A fully transparent colour over an empty pixel gives 0 here, and the divisions below would
      // then produce NaN.
      if (out <= 0) continue;
      d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
      d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
      d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
      d.a = out;
    }
  }
}

template <class Inside>
void Canvas::Fill(Inside inside, Rgba colour) {
  FillShaded(inside, [colour](float, float) { return colour; });
}

void Canvas::ClipRoundedSquare(float radius) { clipRadius_ = radius; }

// The gradient runs over the whole canvas height, not over the shape's own bounds.
void Canvas::FillRoundedSquareGradient(float radius, Rgba top, Rgba bottom) {
  FillShaded([radius](float x, float y) { return InRoundedSquare(x, y, radius); },
             [top, bottom](float, float y) {
               return Rgba{top.r + (bottom.r - top.r) * y, top.g + (bottom.g - top.g) * y,
                           top.b + (bottom.b - top.b) * y, top.a + (bottom.a - top.a) * y};
             });
}

void Canvas::FillCircle(Point c, float radius, Rgba colour) {
  Fill([c, radius](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius; },
       colour);
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba colour) {
  Fill(
      [&points](float x, float y) {
        bool in = false;
        // Even-odd rule: each edge crossed to the right of the point flips the result. Horizontal
        // edges fail the first test, so the division never sees a zero height. An empty list skips
        // the loop, which makes the wrapped value of j harmless.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const Point a = points[i], b = points[j];
          if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
      },
      colour);
}

void Canvas::StrokeLine(Point a, Point b, float width, Rgba colour) {
  Fill([a, b, width](float x, float y) { return SegmentDistance({x, y}, a, b) <= width / 2; }, colour);
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Rgba& p : pixels_) {
    // Rounds to the nearest byte, so 0.5 becomes 128. Rows go out top first without padding,
    // matching the stride of size_ * 4.
    for (float v : {p.r, p.g, p.b, p.a}) bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
  }
  return stbi_write_png(file.c_str(), size_, size_, 4, bytes.data(), size_ * 4) != 0;
}

}  // namespace icon
