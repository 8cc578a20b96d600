/*
 * Opens font files through one FreeType library and hands out raw pointers to the faces and fonts
 * it owns. FindFace and AnySansFace turn a request into a file and index through the locator, then
 * go through LoadFace, which tries each such pair once.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&ft_) != 0) {
    ft_ = nullptr;
    Log::Error("FreeType could not be initialised; texts will be empty.");
  }
}

FontLibrary::~FontLibrary() {
  // Fonts point at faces, and a face's destructor calls FT_Done_Face, so both go before the
  // FreeType library closes.
  fonts_.clear();
  faces_.clear();
  if (ft_) FT_Done_FreeType(ft_);
}

FontFace* FontLibrary::LoadFace(const std::string& path, int index) {
  // Face 2 of a.ttc is kept as "a.ttc#2", apart from face 0.
  const std::string key = index == 0 ? path : path + "#" + std::to_string(index);
  auto it = byPath_.find(key);
  if (it != byPath_.end()) return it->second;
  FontFace* result = nullptr;
  FT_Face face = nullptr;
  if (ft_ && FT_New_Face(ft_, path.c_str(), index, &face) == 0) {
    // The id is the position in faces_, which face() indexes by, so entries must not be removed or
    // reordered.
    faces_.push_back(std::make_unique<FontFace>(static_cast<int>(faces_.size()), path, face));
    result = faces_.back().get();
  } else {
    Log::Warning("Font file missing: " + path);
  }
  // A failure is stored as null, so asking again neither retries nor warns.
  byPath_[key] = result;
  return result;
}

FontFace* FontLibrary::FindFace(const std::string& family, FontLocator::Weight weight) {
  const FontLocator::Match match = locator_.Find(family, weight);
  if (match.found()) return LoadFace(match.file, match.index);
  if (missingFamilies_.insert(family).second) Log::Warning("Font not installed: " + family);
  return nullptr;
}

FontFace* FontLibrary::AnySansFace(FontLocator::Weight weight) {
  const FontLocator::Match match = locator_.AnySans(weight);
  return match.found() ? LoadFace(match.file, match.index) : nullptr;
}

FontFace* FontLibrary::face(int id) const {
  return id >= 0 && id < static_cast<int>(faces_.size()) ? faces_[static_cast<size_t>(id)].get() : nullptr;
}

Font* FontLibrary::FindFont(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : it->second.get();
}

Font* FontLibrary::AddFont(std::unique_ptr<Font> font) {
  auto& slot = fonts_[font->name()];
  slot = std::move(font);
  return slot.get();
}

}  // namespace engine
