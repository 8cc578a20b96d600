#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A 2D image kept on the CPU; the renderer uploads it lazily after Apply().
// Shared by materials and draw lists through std::shared_ptr (or a raw pointer
// whose owner outlives the frame).
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // Decodes a PNG/JPEG file; null when it cannot be read.
  static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);
  // A texture of one colour (white is the default for an unset _MainTex).
  static std::shared_ptr<Texture2D> Solid(int width, int height, const Color& color);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }

  // The whole image, rows bottom to top, `width * height * bytesPerPixel` bytes.
  void SetPixels(const uint8_t* data);
  // A sub-rectangle; parts outside the texture are dropped.
  void SetPixelsRegion(int x, int y, int w, int h, const uint8_t* data);
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;  // clamped to the edges
  // Makes the changes visible to the renderer (the next frame uploads them).
  void Apply();
  // Apply for changes inside one rectangle (pixels, bottom-left origin): a renderer
  // holding a recent copy uploads only the rectangles changed since.
  void ApplyRegion(int x, int y, int w, int h);

  struct ChangedRegion {
    uint64_t version = 0;  // the version this change made
    int x = 0, y = 0, width = 0, height = 0;
  };
  static constexpr int kChangeHistory = 16;
  // The changes after `version`, oldest first, when every change since then was an
  // ApplyRegion still on record; false when the whole texture must be uploaded.
  bool ChangesSince(uint64_t version, const ChangedRegion*& first, int& count) const;

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  std::string name;

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint64_t version_ = 1;
  // The last region changes, oldest first; complete from `historyBase_` on.
  ChangedRegion history_[kChangeHistory];
  int historyCount_ = 0;
  uint64_t historyBase_ = 1;
};

}  // namespace engine
