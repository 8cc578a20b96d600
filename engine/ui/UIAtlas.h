#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// The one texture atlas of the UI, for the whole process: generated sprites
// and rasterised glyphs share its pages, so a screen draws in very few calls.
// Pages are added when one fills; nothing is ever evicted (the set of glyphs a
// phone game shows is small), so sprites and glyphs keep their place across
// scene loads.
class UIAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 2;

  static UIAtlas& Shared();

  struct Region {
    const Texture2D* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left origin
    Rect uv;                                    // normalised
  };

  // Copies an RGBA image (rows bottom to top) into a free place.
  Region Add(int width, int height, const uint8_t* rgba);
  // Copies an RGBA image of the region's size over a region this atlas gave out,
  // so a sprite made again keeps its place instead of taking a new one.
  void Overwrite(const Region& region, const uint8_t* rgba);
  // Copies a coverage mask (rows top to bottom, as rasterisers give them) as white with alpha.
  Region AddMask(int width, int height, const uint8_t* alpha, int pitch);
  // A small white square: solid colour fills sample its middle.
  const Region& white();

  // Pushes the pages changed since the last call to the renderer.
  void ApplyChanges();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const Texture2D* page(int i) const;
  // The owning pointer of a page, for materials (null for a texture of another owner).
  std::shared_ptr<Texture2D> PageOwner(const Texture2D* page) const;

 private:
  struct Page {
    std::shared_ptr<Texture2D> texture;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    bool dirty = false;
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;  // what changed since the last ApplyChanges
  };
  static void MarkDirty(Page& page, const Region& region);
  Region Allocate(int width, int height);
  void Copy(const Region& region, int sourceWidth, const uint8_t* rgba);
  bool Fit(Page& page, int width, int height, int& x, int& y);

  std::vector<Page> pages_;
  Region white_;
  bool hasWhite_ = false;
};

}  // namespace engine
