/*
 * Opens an OpenAL device, either the system output or a loopback device that mixes only when
 * Render is called, and owns the buffers made on it. Construction falls back from output to the
 * null kind, and if that fails too there is no context: buffers come back as 0 and Render returns
 * silence. The al* calls act on whichever context is current, so the methods switch to their own
 * first. Time comes from the device or a steady clock for output, and from the count of rendered
 * frames otherwise.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps frames 0, n, 2n and so on, with their channels together, and drops the remainder: 10
// stereo frames with n = 3 give frames 0, 3 and 6, or 6 samples.
std::vector<int16_t> EveryNthFrame(const int16_t* data, int frames, int channels, int n) {
  std::vector<int16_t> out(static_cast<size_t>(frames / n) * static_cast<size_t>(channels));
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t frame = i / static_cast<size_t>(channels), channel = i % static_cast<size_t>(channels);
    out[i] = data[(frame * static_cast<size_t>(n)) * static_cast<size_t>(channels) + channel];
  }
  return out;
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// A machine without a sound card makes OpenAL Soft and ALSA print their own
// lines about each device they try; the one warning below says all a player
// needs. Someone who set OpenAL's log level asked for its lines, and ALSA's too.
void QuietAudioLibraries() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  ::setenv("ALSOFT_LOGLEVEL", "0", 0);
  // The handler is process-wide, so it silences ALSA for every device opened later.
  snd_lib_error_set_handler(IgnoreAlsaMessage);
}

}  // namespace

AudioDevice::AudioDevice(AudioDeviceKind kind) : kind_(kind) {
  // Has to come before the first open, which is when the libraries try the hardware and print.
  QuietAudioLibraries();
  if (kind_ == AudioDeviceKind::Output && !OpenOutput()) {
    Log::Warning("Audio: no output device could be opened; sound is disabled");
    kind_ = AudioDeviceKind::Null;
  }
  // Tests `kind_` again because the block above may just have changed it to Null; a failed output
  // is then reopened as loopback at the low rate.
  if (kind_ != AudioDeviceKind::Output &&
      !OpenLoopback(kind_ == AudioDeviceKind::Null ? kNullRate : kLoopbackRate)) {
    Log::Warning("Audio: OpenAL loopback rendering is unavailable; sound is disabled");
  }
  if (context_) {
    MakeCurrent();
    // Per-source distance models: 2D sources ignore distance, 3D ones choose their rolloff.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  }
}

AudioDevice::~AudioDevice() {
  if (context_) {
    // Teardown order matters: buffers are deleted while their context is current, the context is
    // released before it is destroyed, and the device closes last because it cannot be closed
    // while it still has a context.
    MakeCurrent();
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

bool AudioDevice::OpenOutput() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  // Closing the device here leaves both pointers null, so the loopback attempt can reuse them and
  // the destructor does not close it twice.
  if (!context_) {
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  ALCint rate = 0;
  alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
  // The fallback keeps the rate above zero, as SetUpdateSize passes it on and divides it.
  sampleRate_ = rate > 0 ? rate : 44100;
  return true;
}

bool AudioDevice::OpenLoopback(int rate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device_) return false;
  // Key and value pairs ended by a 0. Stereo float must match Render, which reserves two floats
  // per frame; HRTF and the limiter are off so that neither alters the mixed samples.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE,
                          ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
  context_ = alcCreateContext(device_, attrs);
  if (!context_) {
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  sampleRate_ = rate;
  return true;
}

bool AudioDevice::MakeCurrent() const {
  if (!context_) return false;
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  return true;
}

double AudioDevice::Clock() const {
  // At 8000 Hz, 4000 rendered frames make 0.5 s, however long rendering them took.
  if (kind_ != AudioDeviceKind::Output) return static_cast<double>(framesRendered_) / sampleRate_;
  if (!device_ || !alcIsExtensionPresent(device_, "ALC_SOFT_device_clock"))
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened_).count();
  ALCint64SOFT ns = 0;
  alcGetInteger64vSOFT(device_, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
  return static_cast<double>(ns) * 1e-9;
}

void AudioDevice::SetPaused(bool paused) {
  if (kind_ != AudioDeviceKind::Output || !device_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
  if (paused)
    alcDevicePauseSOFT(device_);
  else
    alcDeviceResumeSOFT(device_);
}

void AudioDevice::SetUpdateSize(int frames) {
  if (kind_ != AudioDeviceKind::Output || !device_ || frames <= 0) return;
  // alcResetDeviceSOFT belongs to this extension, so its presence is checked before the call.
  if (!alcIsExtensionPresent(device_, "ALC_SOFT_HRTF")) return;
  // The refresh value is in updates per second: 48000 Hz with 1024 frames gives 46. The lower
  // bound of 1 covers sizes larger than the rate, where the division gives 0.
  const ALCint attrs[] = {ALC_FREQUENCY, sampleRate_, ALC_REFRESH, std::max(1, sampleRate_ / frames), 0};
  alcResetDeviceSOFT(device_, attrs);
}

std::span<const float> AudioDevice::Render(int frames) {
  frames = std::max(frames, 0);
  // The buffer only grows and may be longer than this request, so the span covers just the first
  // `frames` * 2 floats.
  if (renderBuffer_.size() < static_cast<size_t>(frames) * 2) renderBuffer_.resize(static_cast<size_t>(frames) * 2);
  std::span<float> out(renderBuffer_.data(), static_cast<size_t>(frames) * 2);
  if (kind_ == AudioDeviceKind::Output || !context_) {
    std::fill(out.begin(), out.end(), 0.0f);
  } else if (frames > 0) {
    MakeCurrent();
    alcRenderSamplesSOFT(device_, out.data(), frames);
  }
  // Counted even when silence was written, so the clock of a device without a context still moves
  // on.
  framesRendered_ += frames;
  return out;
}

unsigned AudioDevice::CreateBuffer(int channels, const int16_t* data, int frames, int frequency) {
  if (!MakeCurrent() || frames <= 0 || frequency <= 0 || (channels != 1 && channels != 2)) return 0;
  // Nobody hears the null device, but its voices must still end on time: it
  // keeps every n-th frame at a rate near its own. A 44.1 kHz sound keeps its
  // length in a fifth of the memory and mixes in half the time.
  std::vector<int16_t> thinned;
  // The first test makes the step at least 2, the second leaves at least one frame. At 44100 Hz
  // the step is 5, so 44100 frames become 8820 at 8820 Hz, still one second; 12000 Hz is below
  // 16000 and stays whole.
  if (kind_ == AudioDeviceKind::Null && frequency >= 2 * kNullRate && frames >= frequency / kNullRate) {
    const int step = frequency / kNullRate;
    thinned = EveryNthFrame(data, frames, channels, step);
    // `thinned` lives outside this block because `data` points into it until alBufferData has
    // copied the samples.
    data = thinned.data();
    frames /= step;
    frequency /= step;
  }
  // Clears an error left by earlier calls, which the check below would otherwise blame on this
  // buffer.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data,
               static_cast<ALsizei>(frames) * channels * 2, frequency);
  if (alGetError() != AL_NO_ERROR) {
    // A buffer whose upload failed is deleted at once and never enters `buffers_`.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.push_back(buffer);
  return buffer;
}

void AudioDevice::DeleteBuffer(unsigned buffer) {
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  // Ids that are not in the list, such as 0 or one already deleted, are ignored.
  if (it == buffers_.end() || !MakeCurrent()) return;
  buffers_.erase(it);
  ALuint b = buffer;
  alDeleteBuffers(1, &b);
}

}  // namespace engine
