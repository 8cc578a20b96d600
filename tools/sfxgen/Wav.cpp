/*
 * Converts a track's float samples to 16-bit integers and writes them through libsndfile.
 */
#include "Wav.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sfx {

bool WriteWav(const std::filesystem::path& file, const Track& track) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = track.channels();
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) return false;
  // Full scale is 32767 both ways, as the engine reads it back; past it clips.
  const auto& s = track.samples();
  std::vector<int16_t> pcm(s.size());
  // Clamping comes before the cast because a larger value would not fit int16_t; 0.5 becomes
  // 16384.
  std::transform(s.begin(), s.end(), pcm.begin(),
                 [](float v) { return static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
  const auto frames = static_cast<sf_count_t>(pcm.size() / static_cast<size_t>(info.channels));
  const bool written = sf_writef_short(out, pcm.data(), frames) == frames;
  // The close stands first so that it runs even after a short write.
  return sf_close(out) == 0 && written;
}

}  // namespace sfx
