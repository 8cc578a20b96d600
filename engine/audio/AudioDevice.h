#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

enum class AudioDeviceKind {
  Output,    // the system's default output
  Loopback,  // mixed into memory on request (tests read the samples)
  Null,      // no output: mixed into a scratch buffer as time passes, so playback still ends
};

// One OpenAL device and its context. Loopback and null devices are both
// ALC_SOFT_loopback devices; only the output device runs on its own thread.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 48000;
  // Nobody hears the null device: a low rate keeps its mixing cheap.
  static constexpr int kNullRate = 8000;

  // Opens a device of `kind`; an output device that cannot be opened becomes the null device
  // with one warning. `failed()` is true only when not even that could be made.
  explicit AudioDevice(AudioDeviceKind kind);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  AudioDeviceKind kind() const { return kind_; }
  bool failed() const { return context_ == nullptr; }
  int sampleRate() const { return sampleRate_; }

  // Makes this device's context current (cheap when it already is).
  bool MakeCurrent() const;

  // Seconds of audio the device has mixed.
  double Clock() const;
  // Loopback and null: frames mixed so far.
  int64_t framesMixed() const { return framesRendered_; }
  // Output: stops and restarts the device's mixing thread (its clock stops too).
  void SetPaused(bool paused);
  // Output: how many frames the mixer works on at a time.
  void SetUpdateSize(int frames);
  // Loopback and null: mixes `frames` stereo frames; the result (L, R interleaved)
  // stays valid until the next call.
  std::span<const float> Render(int frames);

  // Buffers made here are freed with the device unless deleted first.
  unsigned CreateBuffer(int channels, const int16_t* data, int frames, int frequency);
  void DeleteBuffer(unsigned buffer);

 private:
  bool OpenOutput();
  bool OpenLoopback(int rate);

  AudioDeviceKind kind_;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  int sampleRate_ = kLoopbackRate;
  int64_t framesRendered_ = 0;
  std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
  std::vector<float> renderBuffer_;
  std::vector<unsigned> buffers_;
};

}  // namespace engine
