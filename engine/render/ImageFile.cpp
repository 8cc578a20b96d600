#include "engine/render/ImageFile.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// zlib deflates a screenshot several times faster than stb's own compressor,
// which was most of the time a `--screenshot` run spent after its last frame.
// stb frees the result with free(), so it is malloc'ed here.
unsigned char* Deflate(unsigned char* data, int length, int* outLength, int /*quality*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), Z_DEFAULT_COMPRESSION) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}
}  // namespace

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBIW_ZLIB_COMPRESS Deflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// Every write and the close are checked: a full disk (or /dev/full) must not pass
// for a written file. A file left half written is removed.
bool WriteWhole(const std::filesystem::path& path, const unsigned char* data, size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  while (ok && size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) {
      data += n;
      size -= static_cast<size_t>(n);
    }
  }
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ::close(fd) == 0 && ok;
  if (!ok && regular) ::unlink(path.c_str());
  return ok;
}

void FlipRows(uint8_t* data, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = data + stride * y;
    uint8_t* b = data + stride * (height - 1 - y);
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}
}  // namespace

bool ImageFile::ReadRGBA(const std::filesystem::path& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  int channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (!data || width <= 0 || height <= 0) {
    if (data) stbi_image_free(data);
    return false;
  }
  rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  FlipRows(rgba.data(), width, height);
  return true;
}

bool ImageFile::WritePng(const std::filesystem::path& path, int width, int height, const uint8_t* rgbaBottomUp) {
  if (!rgbaBottomUp || width <= 0 || height <= 0) return false;
  std::vector<uint8_t> topDown(rgbaBottomUp, rgbaBottomUp + static_cast<size_t>(width) * height * 4);
  FlipRows(topDown.data(), width, height);
  // One filter for every row instead of trying all five on each: the game's
  // flat colours compress as well (smaller files, in fact) for less work.
  stbi_write_force_png_filter = 1;
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(topDown.data(), width * 4, width, height, 4, &length);
  if (!png) return false;
  const bool written = WriteWhole(path, png, static_cast<size_t>(length));
  std::free(png);
  return written;
}

}  // namespace engine
