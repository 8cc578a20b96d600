#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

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

  // Null (with one warning) when the file cannot be opened.
  FontFace* LoadFace(const std::string& path);
  FontFace* face(int id) const;
  Font* FindFont(const std::string& name) const;
  Font* AddFont(std::unique_ptr<Font> font);
  FT_LibraryRec_* ft() const { return ft_; }

 private:
  FontLibrary();
  FT_LibraryRec_* ft_ = nullptr;
  std::map<std::string, FontFace*> byPath_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
