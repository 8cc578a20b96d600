/*
 * Carries the values of sources and the listener to OpenAL and starts sounds when the device clock
 * reaches their time. Schedule only sets startAt_; Start, reached from Update or Render, later
 * obtains a voice, binds the clip's buffer and plays it. Each source's sent fields remember what
 * its voice was last given, so SyncSource sends just the differences. OpenAL calls need the
 * device's context to be current, so public methods go through Prepare before making them, and the
 * private helpers rely on that.
 */
#include "engine/audio/AudioSystem.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EfxLowPass.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// OpenAL pans a centred mono source to 0.5957 on each side of a stereo output
// (measured); 2D sounds are lifted back so that they play at their own level,
// as stereo clips do.
constexpr float kMono2DGain = 1.0f / 0.595662f;
// Frames a loopback or null device mixes in one frame at most (a long stall
// should not turn into a long mix).
constexpr double kMaxMixSeconds = 1.0;

// Stored in a source's sentMode_, where -1 means that no mode has been sent yet.
enum Mode { k2D = 0, kLinear = 1, kInverse = 2 };

// Used before clamping, because std::clamp lets NaN through.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The engine is left-handed with +Z forward; OpenAL is right-handed with -Z forward.
void ToAl(const Vector3& v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

bool Is3D(const AudioSource& s) { return s.spatialBlend >= 0.5f; }

}  // namespace

AudioSystem::AudioSystem(Options options)
    : device_(std::make_shared<AudioDevice>(options.device)), muted_(options.mute) {
  configuration_.sampleRate = device_->sampleRate();
  if (!Prepare()) return;
  // Without the extension filter_ stays 0, and SyncSource then leaves out the low-pass.
  if (alcIsExtensionPresent(alcGetContextsDevice(alcGetCurrentContext()), "ALC_EXT_EFX")) {
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }
  alListenerf(AL_GAIN, muted_ ? 0.0f : 1.0f);
}

AudioSystem::~AudioSystem() {
  // Sources that outlive the service keep their values but lose the device.
  bool current = Prepare();
  for (AudioSource* s : sources_) {
    if (s->alSource_ && current) {
      ALuint id = s->alSource_;
      alDeleteSources(1, &id);
    }
    s->alSource_ = 0;
    s->boundClip_.reset();
    // The source's own destructor would otherwise call Unregister on a system that is gone.
    s->system_ = nullptr;
  }
  for (AudioListener* l : listeners_) l->system_ = nullptr;
  if (filter_ && current) alDeleteFilters(1, &filter_);
}

AudioSystem* AudioSystem::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<AudioSystem>() : nullptr;
}

bool AudioSystem::Prepare() const { return device_->MakeCurrent(); }

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  if (Prepare()) alListenerf(AL_GAIN, muted_ ? 0.0f : 1.0f);
}

// Only the buffer size reaches the device. The sample rate is replaced by the device's own, and
// the other values are just kept for configuration().
bool AudioSystem::Reset(const AudioConfiguration& configuration) {
  if (device_->failed()) return false;
  configuration_ = configuration;
  configuration_.sampleRate = device_->sampleRate();
  device_->SetUpdateSize(configuration.dspBufferSize);
  return true;
}

void AudioSystem::Register(AudioSource& source) {
  source.registryIndex_ = sources_.size();
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  size_t i = source.registryIndex_;
  // A source that is not registered has the largest size_t as its index, so it stops here.
  if (i >= sources_.size() || sources_[i] != &source) return;
  if (source.alSource_ && Prepare()) {
    ALuint id = source.alSource_;
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  source.alSource_ = 0;
  source.boundClip_.reset();
  // The last source fills the gap, which makes removal constant-time but does not keep the order.
  sources_[i] = sources_.back();
  sources_[i]->registryIndex_ = i;
  sources_.pop_back();
  // Must follow the index update above: when the source is itself the last entry, that line has
  // just written `i` into it.
  source.registryIndex_ = static_cast<size_t>(-1);
}

void AudioSystem::Register(AudioListener& listener) {
  listener.registryIndex_ = listeners_.size();
  listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) {
  // Listeners keep their order: the first one enabled is the one heard.
  auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
  if (it != listeners_.end()) listeners_.erase(it);
}

// Replaces any pending start. Negative times become 0 because a negative startAt_ means none is
// pending. A sound already playing goes on until Start restarts it.
void AudioSystem::Schedule(AudioSource& source, double dspTime) {
  source.startAt_ = std::isfinite(dspTime) ? std::max(dspTime, 0.0) : 0.0;
}

// Cancels a pending start and its offset as well; the voice is kept for the next start.
void AudioSystem::Stop(AudioSource& source) {
  source.startAt_ = -1;
  source.startOffset_ = 0;
  if (source.alSource_ && Prepare()) alSourceStop(source.alSource_);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  if (source.startAt_ >= 0) return true;
  if (!source.alSource_ || !Prepare()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source.alSource_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float AudioSystem::TimeOf(const AudioSource& source) const {
  if (source.startAt_ >= 0) return source.startOffset_;
  // IsPlaying also makes the context current for the query below.
  if (!IsPlaying(source)) return 0.0f;
  ALfloat seconds = 0;
  alGetSourcef(source.alSource_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// The time is limited to the clip, so 7 s in a 5 s clip becomes 5 s, and without a clip it becomes
// 0.
void AudioSystem::SetTime(AudioSource& source, float seconds) {
  float length = source.clip ? source.clip->length() : 0.0f;
  seconds = std::clamp(Finite(seconds, 0.0f), 0.0f, length);
  // With a start pending, the offset is saved for that start even if the voice is still sounding.
  if (source.startAt_ < 0 && IsPlaying(source)) {
    alSourcef(source.alSource_, AL_SEC_OFFSET, seconds);
  } else {
    source.startOffset_ = seconds;
  }
}

// With no enabled listener, OpenAL keeps the last position and orientation it was given.
void AudioSystem::SyncListener() {
  for (AudioListener* l : listeners_) {
    if (!l->isActiveAndEnabled()) continue;
    Transform* t = l->transform();
    float pos[3], at[6];
    ToAl(t->position(), pos);
    ToAl(t->forward(), at);
    ToAl(t->up(), at + 3);
    alListenerfv(AL_POSITION, pos);
    alListenerfv(AL_ORIENTATION, at);
    return;
  }
}

void AudioSystem::SyncSource(AudioSource& s) {
  ALuint id = s.alSource_;
  bool spatial = Is3D(s);
  const AudioMixerGroup* group = s.outputAudioMixerGroup.get();
  float gain = s.mute ? 0.0f : std::clamp(Finite(s.volume, 0.0f), 0.0f, 1.0f);
  if (group) gain *= group->EffectiveGain();
  // A mono clip at volume 0.5 is sent as about 0.839, which the centre pan brings back to about
  // 0.5.
  if (!spatial && s.boundClip_ && s.boundClip_->channels() == 1) gain *= kMono2DGain;
  if (gain != s.sentGain_) alSourcef(id, AL_GAIN, s.sentGain_ = gain);

  float pitch = std::clamp(Finite(s.pitch, 1.0f), 0.0f, 3.0f);
  if (pitch != s.sentPitch_) alSourcef(id, AL_PITCH, s.sentPitch_ = pitch);

  float gainHF = group ? EfxLowPass::GainHFForCutoff(group->EffectiveCutoff()) : 1.0f;
  if (filter_ && gainHF != s.sentGainHF_) {
    // One filter object serves all sources: attaching it copies its settings into the voice, so it
    // must be attached again after each change.
    alFilterf(filter_, AL_LOWPASS_GAIN, 1.0f);
    alFilterf(filter_, AL_LOWPASS_GAINHF, gainHF);
    alSourcei(id, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
    s.sentGainHF_ = gainHF;
  }
  if (s.loop != s.sentLoop_) alSourcei(id, AL_LOOPING, (s.sentLoop_ = s.loop) ? AL_TRUE : AL_FALSE);

  int mode = !spatial ? k2D : s.rolloffMode == AudioRolloffMode::Logarithmic ? kInverse : kLinear;
  if (mode != s.sentMode_) {
    s.sentMode_ = mode;
    alSourcei(id, AL_SOURCE_RELATIVE, mode == k2D ? AL_TRUE : AL_FALSE);
    alSourcef(id, AL_ROLLOFF_FACTOR, mode == k2D ? 0.0f : 1.0f);
    alSourcei(id, AL_DISTANCE_MODEL, mode == kInverse ? AL_INVERSE_DISTANCE_CLAMPED : AL_LINEAR_DISTANCE_CLAMPED);
    if (mode == k2D) alSource3f(id, AL_POSITION, 0, 0, 0);
    s.sentPos_[0] = s.sentPos_[1] = s.sentPos_[2] = 0;
  }
  if (mode == k2D) return;
  float minD = std::max(Finite(s.minDistance, 1.0f), 0.0f);
  // The maximum is never below the minimum: distances 10 and 5 are sent as 10 and 10.
  float maxD = std::max(Finite(s.maxDistance, 500.0f), minD);
  if (minD != s.sentMin_) alSourcef(id, AL_REFERENCE_DISTANCE, s.sentMin_ = minD);
  if (maxD != s.sentMax_) alSourcef(id, AL_MAX_DISTANCE, s.sentMax_ = maxD);
  float pos[3];
  ToAl(s.transform()->position(), pos);
  if (!std::equal(pos, pos + 3, s.sentPos_)) {
    std::copy(pos, pos + 3, s.sentPos_);
    alSourcefv(id, AL_POSITION, pos);
  }
}

void AudioSystem::Start(AudioSource& s) {
  // Cleared before the early returns, so a start that fails is dropped and not retried every
  // frame.
  s.startAt_ = -1;
  float offset = s.startOffset_;
  s.startOffset_ = 0;
  if (!s.clip) return;
  if (!s.alSource_) {
    // Discards any older error, so that the check below sees only the result of alGenSources.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return;  // out of voices: this sound stays silent
    s.alSource_ = id;
    // The default maximum gain of 1 would cut off the lift given to mono 2D sounds.
    alSourcef(id, AL_MAX_GAIN, kMono2DGain);
  }
  ALuint id = s.alSource_;
  // OpenAL refuses to change the buffer of a playing voice.
  alSourceStop(id);
  // The 2D or 3D choice is made here for the buffer; a later spatialBlend change alters the mode
  // but not the buffer until the next start.
  unsigned buffer = s.clip->Buffer(device_, Is3D(s));
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  // Holds the clip while its buffer is in use, even if the game assigns another, and must be set
  // before SyncSource reads its channel count.
  s.boundClip_ = buffer ? s.clip : nullptr;
  if (!buffer) return;
  // No value that SyncSource computes can be -1, so each of these is sent again.
  s.sentGain_ = s.sentPitch_ = s.sentGainHF_ = s.sentMin_ = s.sentMax_ = -1;
  s.sentMode_ = -1;
  s.sentLoop_ = false;
  alSourcei(id, AL_LOOPING, AL_FALSE);
  SyncSource(s);
  if (offset > 0) alSourcef(id, AL_SEC_OFFSET, offset);
  alSourcePlay(id);
}

void AudioSystem::StartDue(double now) {
  // Starting adds nothing to the registry, so the walk stays valid.
  for (AudioSource* s : sources_)
    if (s->startAt_ >= 0 && s->startAt_ <= now) Start(*s);
}

// Rounds up to a whole frame. The small tolerance keeps a product such as 24000.0000001 on frame
// 24000 instead of 24001.
int64_t AudioSystem::StartFrame(const AudioSource& source) const {
  return static_cast<int64_t>(std::ceil(source.startAt_ * device_->sampleRate() - 1e-6));
}

// To mix 800 frames with a start 300 frames ahead, it renders 300, starts the source, then renders
// the other 500.
void AudioSystem::Mix(int frames, float* out) {
  while (frames > 0) {
    const int64_t done = device_->framesMixed();
    int64_t next = -1;
    for (AudioSource* s : sources_) {
      if (s->startAt_ < 0) continue;
      int64_t at = StartFrame(*s);
      if (at <= done) {
        Start(*s);
      } else if (next < 0 || at < next) {
        next = at;
      }
    }
    // `next` lies beyond `done`, so a chunk has at least one frame and the loop advances.
    int chunk = next < 0 ? frames : static_cast<int>(std::min<int64_t>(frames, next - done));
    std::span<const float> mixed = device_->Render(chunk);
    if (out) out = std::copy(mixed.begin(), mixed.end(), out);
    frames -= chunk;
  }
}

void AudioSystem::SendChanges() {
  // One batch: the mixer applies all of a frame's changes together.
  alDeferUpdatesSOFT();
  SyncListener();
  // Sources waiting to start are skipped, since Start sends all their values.
  for (AudioSource* s : sources_)
    if (s->alSource_ && s->startAt_ < 0) SyncSource(*s);
  alProcessUpdatesSOFT();
}

void AudioSystem::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  device_->SetPaused(paused);
}

void AudioSystem::Update(double unscaledDelta) {
  if (paused_ || !Prepare()) return;
  SendChanges();
  if (deviceKind() == AudioDeviceKind::Output) {
    StartDue(dspTime());
    return;
  }
  // The fraction of a frame is carried over: at 48 kHz, two updates of 0.0101 s are 484.8 frames
  // each and mix 484, then 485.
  carry_ += std::clamp(unscaledDelta, 0.0, kMaxMixSeconds) * device_->sampleRate();
  int frames = static_cast<int>(carry_);
  carry_ -= frames;
  Mix(frames, nullptr);
}

std::span<const float> AudioSystem::Render(int frames) {
  frames = std::max(frames, 0);
  // Filled with silence first, which is what the caller gets if the context fails or the device is
  // an output.
  rendered_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  if (!Prepare() || deviceKind() == AudioDeviceKind::Output) return rendered_;
  SendChanges();
  Mix(frames, rendered_.data());
  return rendered_;
}

}  // namespace engine
