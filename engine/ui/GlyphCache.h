#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIAtlas.h"

namespace engine {

class FontFace;

// Glyphs rasterised by FreeType at the exact pixel size they are shown at, so
// text is sharp at every canvas scale; each (face, glyph, size) is drawn once
// per process into the shared UI atlas.
class GlyphCache {
 public:
  static constexpr int kMaxPixelSize = 256;

  struct Glyph {
    UIAtlas::Region region;  // empty for blank glyphs (spaces)
    int left = 0;            // pixels from the pen to the bitmap's left edge
    int top = 0;             // pixels from the baseline up to the bitmap's top edge
  };

  static GlyphCache& Shared();
  const Glyph& Get(FontFace& face, uint32_t glyphIndex, int pixelSize);
  size_t size() const { return glyphs_.size(); }
  // Rasterises a glyph into `mask` (rows top to bottom, `width` bytes each)
  // without storing it, for generated sprites. False when nothing was drawn.
  bool RenderMask(FontFace& face, uint32_t glyphIndex, int pixelSize, std::vector<uint8_t>& mask, int& width,
                  int& height, int& left, int& top);

 private:
  Glyph Rasterise(FontFace& face, uint32_t glyphIndex, int pixelSize);
  // Loads and renders into the face's glyph slot; null on failure.
  const void* Render(FontFace& face, uint32_t glyphIndex, int pixelSize);
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, int> faceSize_;  // the pixel size each face is set to
};

}  // namespace engine
