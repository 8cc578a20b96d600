/*
 * Asks fontconfig for the upright face that best fits a family and weight, and reduces the answer
 * to a file and index. Find and AnySans share Lookup and differ in whether the answer must carry
 * the requested family name. The configuration is loaded once per locator; if that fails, lookups
 * return an empty match.
 */
#include "engine/ui/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace engine {
namespace {

int FcWeight(FontLocator::Weight weight) {
  switch (weight) {
    case FontLocator::Weight::Bold:
      return FC_WEIGHT_BOLD;
    case FontLocator::Weight::Black:
      return FC_WEIGHT_BLACK;
    case FontLocator::Weight::Regular:
      break;
  }
  return FC_WEIGHT_REGULAR;
}

bool HasFamily(FcPattern* pattern, const std::string& family) {
  FcChar8* name = nullptr;
  // A face can list several family names, so the index walks them until none is left.
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (::strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
  if (config_) FcConfigDestroy(config_);
}

FontLocator::Match FontLocator::Find(const std::string& family, Weight weight) const {
  return Lookup(family, weight, true);
}

FontLocator::Match FontLocator::AnySans(Weight weight) const { return Lookup("sans-serif", weight, false); }

FontLocator::Match FontLocator::Lookup(const std::string& family, Weight weight, bool sameFamily) const {
  if (!config_) return {};
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeight(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
  // what is still unset.
  FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config_, pattern.get(), &result));
  if (!match || result != FcResultMatch) return {};
  // A generic name such as "sans-serif" resolves to a face with another name, so AnySans skips
  // this check.
  if (sameFamily && !HasFamily(match.get(), family)) return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file || !*file) return {};
  Match found;
  // The string belongs to the match pattern, so it is copied before that is destroyed on return.
  found.file = reinterpret_cast<const char*>(file);
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index) != FcResultMatch) found.index = 0;
  return found;
}

}  // namespace engine
