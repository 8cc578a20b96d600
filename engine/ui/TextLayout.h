#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"

struct hb_buffer_t;

namespace engine {

class Font;
class FontFace;
class Texture2D;
struct UIGeometry;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  Font* font = nullptr;  // null: the default font
  float fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;
  bool richText = true;
  float pixelsPerUnit = 1;  // screen pixels per unit: glyphs are rasterised at fontSize x this
};

// Turns a text into positioned glyphs: markup, font fallback per character,
// right-to-left runs (FriBidi), shaping (HarfBuzz), greedy line breaking at
// spaces and between CJK characters, alignment in a rectangle. Reusable: it
// keeps its buffers between builds.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  struct Run {
    int start, end;  // characters
    int level;       // bidi embedding level: odd is right to left
    FontFace* face;  // null for an inline sprite
    uint16_t style;
    int glyphStart, glyphEnd;
    uint32_t script;  // HarfBuzz script tag
    bool rightToLeft() const { return (level & 1) != 0; }
  };
  struct Glyph {
    FontFace* face;
    uint32_t index;  // glyph id in the face
    int cluster;     // first character it draws
    float advance, xOffset, yOffset;
    uint16_t style;
  };
  struct Line {
    int start, end;  // characters, trailing spaces included
    float width;     // without trailing spaces
    float height;    // baseline to baseline
    float ascent, descent;
    float x, baseline;  // placed in the rectangle
  };

  // Parses and shapes `text`, breaks it into lines no wider than `rect`'s width
  // (when wrapping) and places them in `rect`.
  void Build(std::string_view text, const TextSettings& settings, const Rect& rect);
  // Appends one quad per visible glyph and icon to `geometry`.
  void AppendGeometry(UIGeometry& geometry) const;
  // The same quads moved by `offset`, all in `color` (icons included).
  void AppendShadow(UIGeometry& geometry, const Vector2& offset, const Color& color) const;

  const StyledText& styled() const { return styled_; }
  const std::vector<Run>& runs() const { return runs_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  int visibleLineCount() const { return visibleLines_; }
  // The size of the laid out block: the widest line and the sum of line heights.
  Vector2 size() const { return size_; }
  // Whether wrapping had to cut a line inside a word (one wider than the rectangle).
  bool cutAWord() const { return cutAWord_; }

 private:
  void Shape(std::string_view text, const TextSettings& settings);
  void Itemize(int start, int end);
  FontFace* ChooseFace(char32_t c, bool bold, FontFace* previous, bool weak) const;
  void CloseRun(Run run);
  void ComputeLevels(int start, int end);
  void Shape(Run& run);
  void BreakLines(int start, int end, float maxWidth, bool wrap);
  void MeasureLine(Line& line) const;
  void Place(const Rect& rect);
  void ReorderLine(const Line& line, std::vector<int>& order) const;
  // Every visible quad, moved by `offset`; `ownColor`, when given, paints them all.
  void Append(UIGeometry& geometry, const Vector2& offset, const Color* ownColor) const;
  float LineContentWidth(int start, int end) const;
  bool CanBreakBefore(int i) const;

  TextSettings settings_;
  StyledText styled_;
  std::vector<uint8_t> levels_;
  std::vector<Run> runs_;
  std::vector<Glyph> glyphs_;
  std::vector<float> charAdvance_;
  LineBreaker lineBreaker_;
  std::vector<uint8_t> breakBefore_;  // per character, from the line breaker
  std::vector<Line> lines_;
  int visibleLines_ = 0;
  Vector2 size_{0, 0};
  bool cutAWord_ = false;
  hb_buffer_t* buffer_;
  // What the shaped runs were made from.
  bool shaped_ = false;
  std::string shapedText_;
  Font* shapedFont_ = nullptr;
  float shapedSize_ = 0;
  bool shapedBold_ = false, shapedRich_ = true;
  // Scratch for FriBidi.
  std::vector<uint32_t> bidiTypes_, bidiBrackets_;
  mutable std::vector<int> order_;
};

}  // namespace engine
