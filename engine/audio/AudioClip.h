#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

// Decoded sound data shared by every source that plays it. Samples stay in
// memory (16-bit, interleaved) so that each audio device can upload its own
// buffer the first time the clip is played there.
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> interleaved);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // WAV, OGG, FLAC... through libsndfile. Null (with a warning) when the file cannot be read.
  // Files are decoded once per process: later loads of the same path share the clip.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  // A sound synthesised by tools/sfxgen, by name ("click" → <build assets>/audio/click.wav).
  static std::shared_ptr<AudioClip> LoadSound(const std::string& name);
  static std::filesystem::path SoundPath(const std::string& name);
  // From float samples in [-1, 1], interleaved; out-of-range values are clipped.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& interleaved,
                                                int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return frames_; }  // per channel
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  const std::vector<int16_t>& data() const { return data_; }

  // This clip's buffer on `device`, uploaded on first use (0 when none can be made).
  // `mono` asks for a down-mixed copy: OpenAL only spatialises mono buffers.
  unsigned Buffer(const std::shared_ptr<AudioDevice>& device, bool mono);

 private:
  struct Upload {
    std::weak_ptr<AudioDevice> device;
    unsigned buffer = 0;
    bool mono = false;
  };
  std::vector<int16_t> MonoMix() const;

  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  int frames_ = 0;
  std::vector<int16_t> data_;
  std::vector<Upload> uploads_;
};

}  // namespace engine
