#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// A label on a canvas, with the rich-text subset of RichText. Glyphs are
// rasterised at the canvas's pixel scale, so the text is sharp at any window
// size. Fields are plain: the text rebuilds when any of them changed.
class Text : public Graphic {
 public:
  Text();

  std::string text;
  Font* font = nullptr;  // null: the default font (Lato)
  float fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;
  bool supportRichText = true;
  // Shrinks (never grows past resizeTextMaxSize) until the text fits its
  // rectangle, wrapped only between words where it wraps.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;
  // A drop shadow drawn under the glyphs as part of this text, so it always
  // shows the same words at the same size and fades with it. None while clear.
  Color shadowColor = Color(0, 0, 0, 0);
  Vector2 shadowOffset{0, 0};

  // Width without wrapping and height when wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The size the text was last drawn at (best fit may have shrunk it).
  float drawnFontSize() const { return drawnSize_; }
  // The layout of the last build (lines, runs and glyphs), for tests and tools.
  const TextLayout& layout() const { return layout_; }

 protected:
  void OnPopulateMesh(UIGeometry& geometry, float pixelsPerUnit) override;
  bool InputsChanged() override;

 private:
  TextSettings Settings(float size, float pixelsPerUnit) const;
  float BestFitSize(const Rect& rect, float pixelsPerUnit);

  struct Inputs {
    std::string text;
    Font* font;
    float fontSize;
    bool bold;
    TextAnchor alignment;
    HorizontalWrapMode h;
    VerticalWrapMode v;
    float lineSpacing;
    bool rich, bestFit;
    float minSize, maxSize;
    Color shadowColor;
    Vector2 shadowOffset;
    bool operator==(const Inputs&) const = default;
  };
  Inputs Current() const;

  Inputs built_;
  TextLayout layout_;
  float drawnSize_ = 0;
  // Preferred sizes are measured with a layout of their own, cached by inputs.
  mutable TextLayout measure_;
  mutable Inputs measured_;
  mutable float measuredWidthFor_ = -1;
  mutable Vector2 unwrapped_{0, 0};
  mutable float wrappedHeight_ = 0;
  mutable bool hasMeasure_ = false;
};

}  // namespace engine
