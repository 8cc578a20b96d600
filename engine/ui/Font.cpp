#include "engine/ui/Font.h"

#include "engine/ui/FontFace.h"
#include "engine/ui/FontLibrary.h"

namespace engine {
namespace {
const std::string kLato = "/usr/share/fonts/truetype/lato/";
const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kFallbackCjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const std::string kIcons = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

std::vector<std::string> Chain(const std::string& latin, bool bold) {
  const char* weight = bold ? "Bold" : "Regular";
  return {kLato + latin, kNoto + "NotoSansArabic-" + weight + ".ttf", kNoto + "NotoSansDevanagari-" + weight + ".ttf",
          kFallbackCjk};
}

Font* RegisterBuiltin(const std::string& name) {
  if (name == "Lato") return Font::Register(name, Chain("Lato-Regular.ttf", false), Chain("Lato-Bold.ttf", true));
  if (name == "Lato-Bold") return Font::Register(name, Chain("Lato-Bold.ttf", true), Chain("Lato-Black.ttf", true));
  if (name == "Lato-Black") return Font::Register(name, Chain("Lato-Black.ttf", true), Chain("Lato-Black.ttf", true));
  if (name == "Icons") return Font::Register(name, {kIcons}, {kIcons});
  return nullptr;
}
}  // namespace

Font::Font(std::string name, std::vector<FontFace*> regular, std::vector<FontFace*> bold)
    : name_(std::move(name)), regular_(std::move(regular)), bold_(std::move(bold)) {
  if (bold_.empty()) bold_ = regular_;
}

Font* Font::Register(const std::string& name, const std::vector<std::string>& regular,
                     const std::vector<std::string>& bold) {
  auto load = [](const std::vector<std::string>& paths) {
    std::vector<FontFace*> faces;
    for (auto& p : paths)
      if (FontFace* f = FontLibrary::Shared().LoadFace(p)) faces.push_back(f);
    return faces;
  };
  return FontLibrary::Shared().AddFont(std::make_unique<Font>(name, load(regular), load(bold)));
}

Font* Font::Get(const std::string& name) {
  if (Font* f = FontLibrary::Shared().FindFont(name)) return f;
  return RegisterBuiltin(name);
}

Font* Font::Default() { return Get("Lato"); }

FontFace* Font::primary(Style style) const {
  const auto& c = chain(style);
  return c.empty() ? nullptr : c.front();
}

FontFace* Font::FaceFor(char32_t codepoint, Style style) {
  auto& cache = cache_[style == Style::Bold ? 1 : 0];
  auto it = cache.find(codepoint);
  if (it != cache.end()) return it->second;
  FontFace* found = primary(style);
  for (FontFace* f : chain(style)) {
    if (f->HasGlyph(codepoint)) {
      found = f;
      break;
    }
  }
  cache.emplace(codepoint, found);
  return found;
}

}  // namespace engine
