#pragma once
#include <cstdint>
#include <string>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One font file opened with FreeType, with a HarfBuzz font over the same face
// for shaping (HarfBuzz positions in font units; callers scale by size / unitsPerEm).
class FontFace {
 public:
  FontFace(int id, std::string path, FT_FaceRec_* face);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int id() const { return id_; }
  const std::string& path() const { return path_; }
  FT_FaceRec_* ftFace() const { return face_; }
  hb_font_t* hbFont() const { return hbFont_; }

  uint32_t GlyphIndex(uint32_t codepoint) const;
  bool HasGlyph(uint32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
  float unitsPerEm() const { return unitsPerEm_; }
  // Per unit of font size.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative
  float lineHeight() const { return lineHeight_; }

 private:
  int id_;
  std::string path_;
  FT_FaceRec_* face_;
  hb_font_t* hbFont_ = nullptr;
  float unitsPerEm_ = 1000;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
};

}  // namespace engine
