#include "engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine {

FontFace::FontFace(int id, std::string path, FT_Face face) : id_(id), path_(std::move(path)), face_(face) {
  unitsPerEm_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
  ascender_ = static_cast<float>(face->ascender) / unitsPerEm_;
  descender_ = static_cast<float>(face->descender) / unitsPerEm_;
  float height = static_cast<float>(face->height) / unitsPerEm_;
  lineHeight_ = height > 0 ? height : ascender_ - descender_;
  // Shaping in font units with HarfBuzz's own OpenType tables: independent of
  // the pixel size FreeType is set to for rasterising.
  hb_face_t* hbFace = hb_ft_face_create_referenced(face);
  hbFont_ = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  hb_font_set_scale(hbFont_, static_cast<int>(unitsPerEm_), static_cast<int>(unitsPerEm_));
}

FontFace::~FontFace() {
  hb_font_destroy(hbFont_);
  FT_Done_Face(face_);
}

uint32_t FontFace::GlyphIndex(uint32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint); }

}  // namespace engine
