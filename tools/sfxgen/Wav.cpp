#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {
namespace {

void Put32(std::ofstream& out, uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
  char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Track& track) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto& s = track.samples();
  const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(track.channels());
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kRate);
  Put32(out, kRate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (float v : s) Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
  return static_cast<bool>(out);
}

}  // namespace sfx
