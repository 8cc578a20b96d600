/*
 * Packs images into square pages by shelves: a region goes to the right of the previous one, or
 * starts a new shelf above the tallest region of the current one. Add, AddMask and white get their
 * place from Allocate, which marks it dirty before the pixels are written. That order works
 * because the dirty rectangle is read only in ApplyChanges, so pixels must be written before that
 * call.
 */
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace engine {

UIAtlas& UIAtlas::Shared() {
  static UIAtlas atlas;
  return atlas;
}

const Texture2D* UIAtlas::page(int i) const {
  return i >= 0 && i < pageCount() ? pages_[static_cast<size_t>(i)].texture.get() : nullptr;
}

std::shared_ptr<Texture2D> UIAtlas::PageOwner(const Texture2D* texture) const {
  for (auto& p : pages_)
    if (p.texture.get() == texture) return p.texture;
  return nullptr;
}

// Moves on to the next shelf even when it then returns false, so the rest of the old shelf is
// given up; a lower image may still fit on the new one. A 100 pixel wide image takes 102, so with
// the cursor at 1960 it would end at 2062, past 2048, and wraps.
bool UIAtlas::Fit(Page& page, int width, int height, int& x, int& y) {
  const int w = width + kPadding, h = height + kPadding;
  if (page.cursorX + w > kPageSize) {  // next shelf
    page.shelfY += page.shelfHeight;
    page.shelfHeight = 0;
    page.cursorX = 0;
  }
  if (page.shelfY + h > kPageSize || w > kPageSize) return false;
  // Half the padding lies on each side, which leaves two texels between neighbours.
  x = page.cursorX + kPadding / 2;
  y = page.shelfY + kPadding / 2;
  page.cursorX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return true;
}

UIAtlas::Region UIAtlas::Allocate(int width, int height) {
  Region r;
  // A side is at most 2046, which with padding fills an empty page exactly. The Fit on a new page
  // below therefore succeeds and its result is not checked.
  width = std::clamp(width, 0, kPageSize - kPadding);
  height = std::clamp(height, 0, kPageSize - kPadding);
  int x = 0, y = 0;
  size_t index = pages_.size();
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (Fit(pages_[i], width, height, x, y)) {
      index = i;
      break;
    }
  }
  if (index == pages_.size()) {
    Page p;
    p.texture = std::make_shared<Texture2D>(kPageSize, kPageSize, TextureFormat::RGBA32);
    p.texture->name = "UIAtlas" + std::to_string(index);
    p.texture->wrapMode = TextureWrapMode::Clamp;
    // Transparent white between regions: bilinear edges fade out instead of haloing.
    auto& px = p.texture->mutablePixels();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    pages_.push_back(std::move(p));
    Fit(pages_.back(), width, height, x, y);
  }
  Page& page = pages_[index];
  constexpr float inv = 1.0f / kPageSize;
  r.texture = page.texture.get();
  r.x = x;
  r.y = y;
  r.width = width;
  r.height = height;
  r.uv = {x * inv, y * inv, width * inv, height * inv};
  MarkDirty(page, r);
  return r;
}

UIAtlas::Region UIAtlas::Add(int width, int height, const uint8_t* rgba) {
  Region r = Allocate(width, height);
  // The width as asked for is the source stride: if Allocate clamped the region, each row is still
  // read from its own start.
  Copy(r, width, rgba);
  return r;
}

void UIAtlas::Overwrite(const Region& region, const uint8_t* rgba) {
  for (auto& p : pages_) {
    // A region whose texture is not one of these pages is ignored.
    if (p.texture.get() != region.texture) continue;
    MarkDirty(p, region);
    Copy(region, region.width, rgba);
    return;
  }
}

void UIAtlas::Copy(const Region& r, int sourceWidth, const uint8_t* rgba) {
  if (!rgba || r.width <= 0 || r.height <= 0) return;
  auto& px = const_cast<Texture2D*>(r.texture)->mutablePixels();
  for (int row = 0; row < r.height; ++row) {
    // Four bytes a pixel: row 0 of a region at (1, 1) starts at byte (1 * 2048 + 1) * 4 = 8196.
    uint8_t* dst = px.data() + (static_cast<size_t>(r.y + row) * kPageSize + static_cast<size_t>(r.x)) * 4;
    std::memcpy(dst, rgba + static_cast<size_t>(row) * static_cast<size_t>(sourceWidth) * 4,
                static_cast<size_t>(r.width) * 4);
  }
}

UIAtlas::Region UIAtlas::AddMask(int width, int height, const uint8_t* alpha, int pitch) {
  Region r = Allocate(width, height);
  if (!alpha || r.width <= 0 || r.height <= 0) return r;
  auto& px = const_cast<Texture2D*>(r.texture)->mutablePixels();
  for (int row = 0; row < r.height; ++row) {
    // Flips the mask, as pages are stored bottom row first: with height 10, row 0 reads source row
    // 9. The pitch is in bytes and may exceed the width.
    const uint8_t* src = alpha + static_cast<ptrdiff_t>(r.height - 1 - row) * pitch;
    uint8_t* dst = px.data() + (static_cast<size_t>(r.y + row) * kPageSize + static_cast<size_t>(r.x)) * 4;
    for (int i = 0; i < r.width; ++i) {
      dst[i * 4 + 0] = dst[i * 4 + 1] = dst[i * 4 + 2] = 255;
      dst[i * 4 + 3] = src[i];
    }
  }
  return r;
}

const UIAtlas::Region& UIAtlas::white() {
  if (!hasWhite_) {
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    white_ = Add(8, 8, px.data());
    // Sample the middle only, so bilinear filtering never reaches a neighbour.
    constexpr float inv = 1.0f / kPageSize;
    // With the square at x = 1, u runs from 4/2048 to 6/2048, the inner two of its eight texels.
    white_.uv = {(white_.x + 3) * inv, (white_.y + 3) * inv, 2 * inv, 2 * inv};
    hasWhite_ = true;
  }
  return white_;
}

void UIAtlas::MarkDirty(Page& page, const Region& r) {
  if (!page.dirty) {
    page.dirty = true;
    page.dirtyX0 = r.x;
    page.dirtyY0 = r.y;
    page.dirtyX1 = r.x + r.width;
    page.dirtyY1 = r.y + r.height;
    return;
  }
  // Grows one bounding box, so two small changes in opposite corners also send all that lies
  // between them.
  page.dirtyX0 = std::min(page.dirtyX0, r.x);
  page.dirtyY0 = std::min(page.dirtyY0, r.y);
  page.dirtyX1 = std::max(page.dirtyX1, r.x + r.width);
  page.dirtyY1 = std::max(page.dirtyY1, r.y + r.height);
}

void UIAtlas::ApplyChanges() {
  for (auto& p : pages_) {
    if (!p.dirty) continue;
    // The renderer re-sends only this rectangle of a page it already has.
    p.texture->ApplyRegion(p.dirtyX0, p.dirtyY0, p.dirtyX1 - p.dirtyX0, p.dirtyY1 - p.dirtyY0);
    p.dirty = false;
  }
}

}  // namespace engine
