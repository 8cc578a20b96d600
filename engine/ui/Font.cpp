#include "engine/ui/Font.h"

#include <algorithm>

#include "engine/ui/FontFace.h"
#include "engine/ui/FontLibrary.h"

namespace engine {
namespace {
using Weight = FontLocator::Weight;

// The faces that cover what the Latin face lacks, in the order they are asked:
// Arabic, Devanagari, then the CJK faces (Noto's has a bold; Droid's is the
// regular-only fallback of older systems).
constexpr const char* kFallbackFamilies[] = {"Noto Sans Arabic", "Noto Sans Devanagari", "Noto Sans CJK JP",
                                             "Droid Sans Fallback"};

void AddOnce(std::vector<FontFace*>& chain, FontFace* face) {
  if (face && std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
}

// `family` at `weight`, then the fallbacks. Without the family the system's own
// sans-serif face takes its place, and it also closes the chain, so a script no
// named family covers may still be drawn.
std::vector<FontFace*> Chain(const std::string& family, Weight weight) {
  FontLibrary& library = FontLibrary::Shared();
  const Weight fallbackWeight = weight == Weight::Regular ? Weight::Regular : Weight::Bold;
  std::vector<FontFace*> chain;
  // With no font installed at all, one family missing after another is no news.
  FontFace* sans = library.AnySansFace(weight);
  if (!sans) return chain;
  AddOnce(chain, library.FindFace(family, weight));
  if (chain.empty()) AddOnce(chain, sans);
  for (const char* fallback : kFallbackFamilies) AddOnce(chain, library.FindFace(fallback, fallbackWeight));
  AddOnce(chain, sans);
  return chain;
}

Font* RegisterBuiltin(const std::string& name) {
  FontLibrary& library = FontLibrary::Shared();
  auto add = [&](Weight regular, Weight bold) {
    return library.AddFont(std::make_unique<Font>(name, Chain("Lato", regular), Chain("Lato", bold)));
  };
  if (name == "Lato") return add(Weight::Regular, Weight::Bold);
  if (name == "Lato-Bold") return add(Weight::Bold, Weight::Black);
  if (name == "Lato-Black") return add(Weight::Black, Weight::Black);
  if (name == "Icons") {
    // No stand-in for icons: another font's glyphs would draw the wrong pictures.
    std::vector<FontFace*> icons;
    AddOnce(icons, library.FindFace("Material Icons", Weight::Regular));
    return library.AddFont(std::make_unique<Font>(name, icons, icons));
  }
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
