#pragma once
#include <string>

struct _FcConfig;

namespace engine {

// Finds installed font files by family and weight through fontconfig, so a face
// is found in whatever folder the system or the user keeps fonts (the user's
// ~/.local/share/fonts too), not only at one distribution's paths.
class FontLocator {
 public:
  enum class Weight { Regular, Bold, Black };
  // One face: its file and, for a collection (.ttc), its index in it.
  struct Match {
    std::string file;
    int index = 0;
    bool found() const { return !file.empty(); }
  };

  FontLocator();
  ~FontLocator();
  FontLocator(const FontLocator&) = delete;
  FontLocator& operator=(const FontLocator&) = delete;

  // The face of `family` nearest to `weight`; empty when no installed face is of
  // that family (fontconfig would otherwise hand back some other font).
  Match Find(const std::string& family, Weight weight) const;
  // The face fontconfig draws generic sans-serif text with: any installed font,
  // empty only when there is none at all.
  Match AnySans(Weight weight) const;

 private:
  Match Lookup(const std::string& family, Weight weight, bool sameFamily) const;
  _FcConfig* config_ = nullptr;
};

}  // namespace engine
