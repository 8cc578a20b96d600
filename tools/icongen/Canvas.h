#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace icon {

struct Rgba {
  float r, g, b, a;
};

struct Point {
  float x, y;
};

// A square picture drawn in unit coordinates (0..1, y down), each shape
// anti-aliased by sampling every pixel on a grid.
class Canvas {
 public:
  explicit Canvas(int size);

  // Everything drawn next is cut to this rounded square.
  void ClipRoundedSquare(float radius);
  void FillRoundedSquareGradient(float radius, Rgba top, Rgba bottom);
  void FillCircle(Point centre, float radius, Rgba colour);
  void FillPolygon(const std::vector<Point>& points, Rgba colour);
  // A line with round ends.
  void StrokeLine(Point a, Point b, float width, Rgba colour);

  bool WritePng(const std::filesystem::path& file) const;

 private:
  template <class Inside>
  void Fill(Inside inside, Rgba colour);
  template <class Inside, class Shade>
  void FillShaded(Inside inside, Shade shade);
  bool Clipped(float x, float y) const;

  int size_;
  float clipRadius_ = -1;
  std::vector<Rgba> pixels_;
};

}  // namespace icon
