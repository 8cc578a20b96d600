/*
 * Turns sound files or float samples into 16-bit clips and gives each audio device its own buffer
 * of them. A name becomes a path, the path is looked up in a process-wide cache, and only a miss
 * is decoded; the upload waits until a device first asks for the clip. Clips own their samples but
 * hold devices weakly, so either side may be destroyed first.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"

namespace engine {
namespace {

// Decoded files by path: a registry, so a scene that is built again does not decode again.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& LoadedClips() {
  // The map holds strong references and nothing here removes entries, so a loaded clip stays in
  // memory until the process ends.
  static std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
  return clips;
}

int16_t ToPcm16(float v) {
  // NaN is the one value unequal to itself. Clamp would let it through, and rounding it to an
  // integer has no defined result.
  if (!(v == v)) return 0;  // NaN
  float c = std::clamp(v, -1.0f, 1.0f);
  // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
  return static_cast<int16_t>(std::lrint(c * 32767.0f));
}

std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return nullptr;
  std::shared_ptr<AudioClip> clip;
  // The frame limit of 2^28 keeps the count well inside the int used for `frames_`.
  if (info.channels >= 1 && info.channels <= 2 && info.frames > 0 && info.samplerate > 0 &&
      info.frames < (int64_t{1} << 28)) {
    std::vector<int16_t> pcm(static_cast<size_t>(info.frames) * info.channels);
    sf_count_t got = sf_readf_short(sf, pcm.data(), info.frames);
    // Fewer frames may arrive than the header promised, so the buffer is cut to what was read;
    // nothing read leaves it empty and the result null.
    pcm.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
    if (!pcm.empty())
      clip = std::make_shared<AudioClip>(file.stem().string(), info.channels, info.samplerate, std::move(pcm));
  }
  sf_close(sf);
  return clip;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> interleaved)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(frequency, 1)),
      data_(std::move(interleaved)) {
  // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
  data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
  frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
}

AudioClip::~AudioClip() {
  // A device that is already gone has freed its buffers itself, so a failed lock needs no work.
  for (auto& u : uploads_)
    if (auto device = u.device.lock()) device->DeleteBuffer(u.buffer);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  auto& cache = LoadedClips();
  // Normalising is purely textual: "audio/./a.wav" and "audio/a.wav" share one entry, but links
  // are not resolved.
  std::string key = file.lexically_normal().string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto clip = Decode(file);
  if (!clip) {
    // Failures are not cached, so the next load of this path tries the file again.
    Log::Warning("Audio: cannot read sound file " + key);
    return nullptr;
  }
  cache.emplace(key, clip);
  return clip;
}

std::filesystem::path AudioClip::SoundPath(const std::string& name) {
  const std::string relative = "audio/" + name + ".wav";
  std::filesystem::path found = AssetPath::Find(relative);
  // A missing sound keeps its name for the warning.
  return found.empty() ? std::filesystem::path(relative) : found;
}

std::shared_ptr<AudioClip> AudioClip::LoadSound(const std::string& name) { return Load(SoundPath(name)); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& interleaved,
                                                  int channels, int frequency) {
  std::vector<int16_t> pcm(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), ToPcm16);
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

// Reads two samples per frame, so it must only run on stereo clips; Buffer makes sure of that. The
// sum is done in int: 30000 + 30000 does not overflow before it is halved.
std::vector<int16_t> AudioClip::MonoMix() const {
  std::vector<int16_t> mono(static_cast<size_t>(frames_));
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = static_cast<int16_t>((data_[2 * i] + data_[2 * i + 1]) / 2);
  return mono;
}

unsigned AudioClip::Buffer(const std::shared_ptr<AudioDevice>& device, bool mono) {
  if (!device || frames_ == 0) return 0;
  // For a clip that is already mono the request changes nothing, so one upload serves both kinds
  // of caller.
  mono = mono && channels_ == 2;
  for (auto& u : uploads_)
    if (u.mono == mono && u.device.lock() == device) return u.buffer;
  // Uploads for devices that are gone are dropped on the way.
  std::erase_if(uploads_, [](const Upload& u) { return u.device.expired(); });
  unsigned buffer = 0;
  if (mono) {
    auto m = MonoMix();
    buffer = device->CreateBuffer(1, m.data(), frames_, frequency_);
  } else {
    buffer = device->CreateBuffer(channels_, data_.data(), frames_, frequency_);
  }
  // Only successful uploads are remembered; after a 0 the next call tries again.
  if (buffer) uploads_.push_back({device, buffer, mono});
  return buffer;
}

}  // namespace engine
