/*
 * Keeps the pixels in CPU memory, row by row without padding, and records which parts changed.
 * Writing pixels does not touch the version: a caller finishes with Apply for the whole image or
 * ApplyRegion for a rectangle. A reader passes the version it last saw to ChangesSince and gets
 * the regions changed after it, as long as the short record still reaches back that far.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"
#include "engine/render/ImageFile.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), id_(GpuResource::NextId()) {
  // Every byte starts at 255, which is opaque white in RGBA32.
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255);
}

Texture2D::~Texture2D() { GpuResource::Release(id_); }

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!ImageFile::ReadRGBA(path, w, h, rgba)) return nullptr;
  auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
  t->SetPixels(rgba.data());
  t->name = path.stem().string();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Solid(int width, int height, const Color& color) {
  auto t = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, color);
  t->Apply();
  return t;
}

void Texture2D::SetPixels(const uint8_t* data) {
  if (!data) return;
  // The caller's buffer must hold width x height x bytes per pixel in this texture's own format.
  std::memcpy(pixels_.data(), data, pixels_.size());
}

void Texture2D::SetPixelsRegion(int x, int y, int w, int h, const uint8_t* data) {
  if (!data || w <= 0 || h <= 0) return;
  const int bpp = bytesPerPixel();
  const int x0 = std::max(0, x), x1 = std::min(width_, x + w);
  const int y0 = std::max(0, y), y1 = std::min(height_, y + h);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    // Source rows stay w pixels apart even when the region is clipped: with x = -2 and w = 5, x0
    // is 0 and each row skips its first 2 pixels.
    const uint8_t* src = data + (static_cast<size_t>(row - y) * w + (x0 - x)) * bpp;
    uint8_t* dst = pixels_.data() + (static_cast<size_t>(row) * width_ + x0) * bpp;
    std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * bpp);
  }
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = static_cast<size_t>(y) * width_ + x;
  if (format_ == TextureFormat::Alpha8) {
    // Only alpha is stored, taken from the top byte of the packed colour.
    pixels_[i] = static_cast<uint8_t>(PackRGBA(c) >> 24);
    return;
  }
  const uint32_t v = PackRGBA(c);
  std::memcpy(&pixels_[i * 4], &v, 4);
}

Color Texture2D::GetPixel(int x, int y) const {
  // Reads outside the image return the nearest edge pixel, whereas SetPixel ignores such
  // positions.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t i = static_cast<size_t>(y) * width_ + x;
  if (format_ == TextureFormat::Alpha8) return {1, 1, 1, pixels_[i] / 255.0f};
  uint32_t v;
  std::memcpy(&v, &pixels_[i * 4], 4);
  return UnpackRGBA(v);
}

void Texture2D::Apply() {
  ++version_;
  // Raising the base to the new version makes ChangesSince refuse all older versions, since no
  // list of regions covers a full change.
  historyBase_ = version_;
  historyCount_ = 0;
}

void Texture2D::ApplyRegion(int x, int y, int w, int h) {
  const int x0 = std::max(0, x), x1 = std::min(width_, x + std::max(0, w));
  const int y0 = std::max(0, y), y1 = std::min(height_, y + std::max(0, h));
  if (x0 >= x1 || y0 >= y1) return;
  ++version_;
  if (historyCount_ == kChangeHistory) {  // the oldest change leaves the record
    // A reader at the dropped version already has that change, so the base can rise exactly to it.
    historyBase_ = history_[0].version;
    std::copy(history_ + 1, history_ + kChangeHistory, history_);
    --historyCount_;
  }
  history_[historyCount_++] = {version_, x0, y0, x1 - x0, y1 - y0};
}

bool Texture2D::ChangesSince(uint64_t version, const ChangedRegion*& first, int& count) const {
  // Below the base some changes are no longer recorded; at the current version there is nothing
  // newer.
  if (version < historyBase_ || version >= version_) return false;
  int i = 0;
  while (i < historyCount_ && history_[i].version <= version) ++i;
  // Records lie in rising version order, so the newer ones form the tail: with 5, 6, 7 recorded,
  // version 5 yields 6 and 7. The pointer leads into the live record, which a later ApplyRegion
  // may shift.
  first = history_ + i;
  count = historyCount_ - i;
  return true;
}

}  // namespace engine
