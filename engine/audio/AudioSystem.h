#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSettings.h"

namespace engine {

class AudioListener;
class AudioSource;

// The audio service of one runtime: the device, every source and listener, the
// DSP clock and the starts waiting on it. Once per frame (LateUpdate) it sends
// the listener, the sources' values and their mixer groups to OpenAL and starts
// what is due; loopback and null devices then mix the frame's worth of samples,
// splitting the mix at each start so scheduled sounds begin on their sample.
class AudioSystem {
 public:
  struct Options {
    AudioDeviceKind device = AudioDeviceKind::Output;
    bool mute = false;
  };

  explicit AudioSystem(Options options);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The service of the current context, or null.
  static AudioSystem* Current();

  AudioDeviceKind deviceKind() const { return device_->kind(); }
  int sampleRate() const { return device_->sampleRate(); }
  double dspTime() const { return device_->Clock(); }

  bool muted() const { return muted_; }
  void SetMuted(bool muted);

  // While the application is paused nothing is mixed: sounds hold where they
  // are, the DSP clock stands still and scheduled starts wait.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  const AudioConfiguration& configuration() const { return configuration_; }
  bool Reset(const AudioConfiguration& configuration);

  // The frame's work; `unscaledDelta` is the time a loopback or null device mixes.
  void Update(double unscaledDelta);
  // Loopback: sends pending changes and mixes `frames` stereo frames now. The samples
  // (L, R interleaved) stay valid until the next call.
  std::span<const float> Render(int frames);

  // For AudioSource and AudioListener.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void Register(AudioListener& listener);
  void Unregister(AudioListener& listener);
  void Schedule(AudioSource& source, double dspTime);
  void Stop(AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  float TimeOf(const AudioSource& source) const;
  void SetTime(AudioSource& source, float seconds);

 private:
  void SyncListener();
  void SyncSource(AudioSource& source);
  void Start(AudioSource& source);
  void StartDue(double now);
  int64_t StartFrame(const AudioSource& source) const;
  void SendChanges();
  // Mixes `frames`, starting sources on their sample; copies into `out` when given.
  void Mix(int frames, float* out);
  bool Prepare() const;

  std::shared_ptr<AudioDevice> device_;
  AudioConfiguration configuration_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<float> rendered_;
  unsigned filter_ = 0;
  double carry_ = 0;  // frames owed to a loopback or null device
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace engine
