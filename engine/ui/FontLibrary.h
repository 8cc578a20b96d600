#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/FontLocator.h"

struct FT_LibraryRec_;

namespace engine {

class Font;
class FontFace;

// The process-wide registry of FreeType faces and fonts. Files are opened on
// first use and stay open: the glyph atlas refers to them for the whole run.
class FontLibrary {
 public:
  static FontLibrary& Shared();
  ~FontLibrary();

  // Null (with one warning) when the file cannot be opened. `index` picks a
  // face of a collection (.ttc).
  FontFace* LoadFace(const std::string& path, int index = 0);
  // The installed face of `family` nearest to `weight`, opened; null (with one
  // warning per family) when no such family is installed.
  FontFace* FindFace(const std::string& family, FontLocator::Weight weight);
  // The system's generic sans-serif face, opened: null only with no font at all.
  FontFace* AnySansFace(FontLocator::Weight weight);
  FontFace* face(int id) const;
  Font* FindFont(const std::string& name) const;
  Font* AddFont(std::unique_ptr<Font> font);
  FT_LibraryRec_* ft() const { return ft_; }

 private:
  FontLibrary();
  FT_LibraryRec_* ft_ = nullptr;
  FontLocator locator_;
  std::set<std::string> missingFamilies_;
  std::map<std::string, FontFace*> byPath_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
