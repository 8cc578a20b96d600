#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// PNG/JPEG reading and PNG writing through stb. Rows are bottom to top in
// memory, as GL and Texture2D keep them; files are top to bottom.
class ImageFile {
 public:
  static bool ReadRGBA(const std::filesystem::path& path, int& width, int& height, std::vector<uint8_t>& rgba);
  static bool WritePng(const std::filesystem::path& path, int width, int height, const uint8_t* rgbaBottomUp);
};

}  // namespace engine
