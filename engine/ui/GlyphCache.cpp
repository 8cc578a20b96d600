/*
 * Rasterises glyphs with FreeType along two paths that share Render. Get looks a glyph up by face,
 * size and index and on a miss adds its bitmap to the shared atlas; RenderMask copies the bitmap
 * to the caller instead. Render leaves its result in the face's own glyph slot, so it must be used
 * before that face loads another glyph.
 */
#include "engine/ui/GlyphCache.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/ui/FontFace.h"

namespace engine {

GlyphCache& GlyphCache::Shared() {
  static GlyphCache cache;
  return cache;
}

const GlyphCache::Glyph& GlyphCache::Get(FontFace& face, uint32_t glyphIndex, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // Face id from bit 48, size from bit 32, glyph index below: face 2, size 24, glyph 5 give
  // 0x0002001800000005.
  uint64_t key = (static_cast<uint64_t>(face.id()) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | glyphIndex;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // A glyph that failed to render is stored empty too, so it is not tried again.
  return glyphs_.emplace(key, Rasterise(face, glyphIndex, pixelSize)).first->second;
}

const void* GlyphCache::Render(FontFace& face, uint32_t glyphIndex, int pixelSize) {
  FT_Face ft = face.ftFace();
  // A new entry starts at 0, which no clamped size equals, so the first use sets the size.
  int& current = faceSize_[face.id()];
  if (current != pixelSize) {
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    current = pixelSize;
  }
  // Light hinting snaps only vertically: shapes keep their design widths, which
  // match HarfBuzz's unhinted advances.
  if (FT_Load_Glyph(ft, glyphIndex, FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
  if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& bmp = ft->glyph->bitmap;
  // Callers read one byte per pixel, with rows running downwards.
  if (bmp.pixel_mode != FT_PIXEL_MODE_GRAY || bmp.pitch < 0) return nullptr;
  return ft->glyph;
}

GlyphCache::Glyph GlyphCache::Rasterise(FontFace& face, uint32_t glyphIndex, int pixelSize) {
  Glyph g;
  auto* slot = static_cast<const FT_GlyphSlotRec*>(Render(face, glyphIndex, pixelSize));
  if (!slot) return g;
  const FT_Bitmap& bmp = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  if (bmp.width == 0 || bmp.rows == 0) return g;
  g.region = UIAtlas::Shared().AddMask(static_cast<int>(bmp.width), static_cast<int>(bmp.rows), bmp.buffer, bmp.pitch);
  return g;
}

bool GlyphCache::RenderMask(FontFace& face, uint32_t glyphIndex, int pixelSize, std::vector<uint8_t>& mask,
                            int& width, int& height, int& left, int& top) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto* slot = static_cast<const FT_GlyphSlotRec*>(Render(face, glyphIndex, pixelSize));
  if (!slot || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return false;
  const FT_Bitmap& bmp = slot->bitmap;
  width = static_cast<int>(bmp.width);
  height = static_cast<int>(bmp.rows);
  left = slot->bitmap_left;
  top = slot->bitmap_top;
  mask.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Rows may be padded: with width 10 and pitch 12, row 2 is read at byte 24 and written at 20.
  for (int y = 0; y < height; ++y)
    std::copy_n(bmp.buffer + static_cast<ptrdiff_t>(y) * bmp.pitch, width, mask.data() + static_cast<size_t>(y * width));
  return true;
}

}  // namespace engine
