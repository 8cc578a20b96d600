/*
 * Renders synthesised voices into interleaved float samples and shapes the result. The generators
 * mix into whatever the track already holds, so layers build up by chaining calls; none of them
 * lengthens the track, and sound past its end is dropped. The effects then rework the whole buffer
 * in place, so they affect only what was added before them. The loop methods cut the track to its
 * loop length, and normalising belongs last because the earlier steps change the peak. Randomness
 * comes from explicit seeds, so the same calls give the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sfx {
namespace {

constexpr float kPi = 3.14159265358979f;

class Noise {
 public:
  // Xorshift maps zero to zero for ever, so a zero seed is replaced by a fixed non-zero one.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next() {  // white, in [-1, 1]
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  float Uniform(float a, float b) { return a + (b - a) * (Next() * 0.5f + 0.5f); }

 private:
  uint32_t state_;
};

// Smooths the discontinuities of naive saw and square waves (polyBLEP).
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillate(Wave wave, float phase, float dt, float width, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2.0f * kPi * phase);
    case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f - Blep(phase, dt);
    case Wave::Square: width = 0.5f; [[fallthrough]];
    case Wave::Pulse: {
      float v = phase < width ? 1.0f : -1.0f;
      // A pulse jumps twice per cycle: up at the wrap and down at width. The second call shifts
      // the phase so that its wrap falls on the falling edge.
      return v + Blep(phase, dt) - Blep(std::fmod(phase + 1.0f - width, 1.0f), dt);
    }
    case Wave::Noise: return noise.Next();
  }
  return 0.0f;
}

// Topology-preserving state-variable filter.
class Svf {
 public:
  void Set(float cutoff, float q) {
    // tan grows without bound towards half the sample rate, so the cutoff is held to 0.45 of
    // kRate, 19845 Hz.
    float g = std::tan(kPi * std::clamp(cutoff, 10.0f, kRate * 0.45f) / kRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  float Run(Filter type, float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (type) {
      case Filter::LowPass: return v2;
      // Scaling by k_ keeps the gain at the centre frequency at 1 whatever the q.
      case Filter::BandPass: return v1 * k_;
      case Filter::HighPass: return x - k_ * v1 - v2;
      case Filter::None: return x;
    }
    return x;
  }

 private:
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Moves by equal ratios, so pitch changes evenly to the ear: 400 to 100 is at 200 when t is 0.5.
// Past t = 1 it holds the end value; a `to` of zero or less means no sweep and also keeps pow from
// a bad ratio.
float Sweep(float from, float to, float t) { return to > 0 ? from * std::pow(to / from, std::clamp(t, 0.0f, 1.0f)) : from; }

// The release multiplies the decay instead of replacing it, so the level reaches zero at the
// voice's length however far it has fallen. One decay time after the attack the level is about
// 0.37.
float Envelope(const Voice& v, float t) {
  float a = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) / v.decay);
  float left = v.length - t;
  if (left < v.release) a *= std::max(left, 0.0f) / v.release;
  return a;
}

}  // namespace

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Track::Track(float seconds, int channels)
    : channels_(channels), samples_(static_cast<size_t>(std::max(seconds, 0.0f) * kRate) * channels, 0.0f) {}

// The chain is oscillator, filter, drive, then envelope and tremolo, so drive colours a quiet tail
// as much as the start. Noise, filter and phases are local, so voices don't influence one another.
Track& Track::Add(const Voice& v, uint32_t seed) {
  Noise noise(seed);
  Svf svf;
  const int start = static_cast<int>(v.at * kRate);
  const int count = static_cast<int>(v.length * kRate);
  const float glide = v.glide > 0 ? v.glide : v.length;
  // A balance control: the centre leaves both sides at 1, and pan 0.5 gives 0.5 left and 1 right.
  const float left = std::min(1.0f, 1.0f - v.pan), right = std::min(1.0f, 1.0f + v.pan);
  float phase = 0, modPhase = 0;
  for (int i = 0; i < count && start + i < frames(); ++i) {
    if (start + i < 0) continue;
    float t = static_cast<float>(i) / kRate;
    float f = Sweep(v.freq, v.freqEnd, t / glide);
    if (v.vibratoHz > 0) f *= std::pow(2.0f, v.vibratoCents / 1200.0f * std::sin(2.0f * kPi * v.vibratoHz * t));
    float dt = std::min(f / kRate, 0.5f);
    float p = phase;
    if (v.fm > 0) {
      modPhase = std::fmod(modPhase + f * v.fmRatio / kRate, 1.0f);
      // The modulator shifts the phase, not the frequency, so `phase` itself doesn't drift.
      // Dividing by 2 pi turns radians into cycles, and adding 1 keeps fmod's argument
      // non-negative for fm up to 2 pi.
      p = std::fmod(phase + v.fm * std::sin(2.0f * kPi * modPhase) / (2.0f * kPi) + 1.0f, 1.0f);
    }
    float x = Oscillate(v.wave, p, dt, v.pulseWidth, noise);
    phase = std::fmod(phase + dt, 1.0f);
    if (v.filter != Filter::None) {
      // Retuning once per 16 samples, about 0.36 ms, spares a tan on each sample.
      if ((i & 15) == 0) svf.Set(Sweep(v.cutoff, v.cutoffEnd, t / v.length), v.q);
      x = svf.Run(v.filter, x);
    }
    // The divisor maps an input of 1 back to 1, so more drive adds harmonics without raising full
    // scale.
    if (v.drive > 0) x = std::tanh(x * (1.0f + v.drive)) / std::tanh(1.0f + v.drive);
    float a = Envelope(v, t) * v.gain;
    if (v.tremoloHz > 0) a *= 1.0f - v.tremoloDepth * (0.5f + 0.5f * std::sin(2.0f * kPi * v.tremoloHz * t));
    size_t at = static_cast<size_t>(start + i) * channels_;
    if (channels_ == 1) {
      samples_[at] += a * x;
    } else {
      samples_[at] += a * x * left;
      samples_[at + 1] += a * x * right;
    }
  }
  return *this;
}

Track& Track::Pluck(float at, float freq, float length, float gain, float brightness, float pan, uint32_t seed) {
  Noise noise(seed);
  // The line holds one period, so its whole length sets the pitch: 440 Hz gives 100 samples, which
  // sounds at 441 Hz. At least two are kept so that the averaging below has a neighbour.
  int n = std::max(2, static_cast<int>(std::lround(kRate / freq)));
  std::vector<float> line(static_cast<size_t>(n));
  float lp = 0;
  for (auto& s : line) {
    // Brightness 1 leaves the noise as it is; lower values smooth it, giving a duller attack.
    lp += (noise.Next() - lp) * (0.2f + 0.8f * brightness);
    s = lp;
  }
  const int start = static_cast<int>(at * kRate);
  const int count = static_cast<int>(length * kRate);
  const float left = std::min(1.0f, 1.0f - pan), right = std::min(1.0f, 1.0f + pan);
  const float damping = 0.996f + 0.0035f * brightness;
  for (int i = 0; i < count && start + i < frames(); ++i) {
    size_t k = static_cast<size_t>(i % n);
    float out = line[k];
    // Averaging neighbours on each pass wears down high harmonics first, as a string does; damping
    // below 1 makes the rest die too.
    line[k] = damping * 0.5f * (out + line[(k + 1) % static_cast<size_t>(n)]);
    // The last 441 samples, 10 ms, fade out so that a string cut while ringing doesn't click.
    float fade = count - i < 441 ? static_cast<float>(count - i) / 441.0f : 1.0f;
    size_t idx = static_cast<size_t>(start + i) * channels_;
    if (channels_ == 1) {
      samples_[idx] += gain * out * fade;
    } else {
      samples_[idx] += gain * out * fade * left;
      samples_[idx + 1] += gain * out * fade * right;
    }
  }
  return *this;
}

Track& Track::Grains(float at, float span, int count, float fLow, float fHigh, float grainLength, float gain,
                     Wave wave, uint32_t seed) {
  Noise r(seed);
  for (int g = 0; g < count; ++g) {
    Voice v;
    v.wave = wave;
    v.at = at + r.Uniform(0, span);
    // Spreads grains evenly over octaves, not hertz. The draws share one sequence, so reordering
    // them changes the sound for a given seed.
    v.freq = fLow * std::pow(fHigh / fLow, r.Uniform(0, 1));
    v.length = grainLength * r.Uniform(0.6f, 1.4f);
    v.decay = v.length * 0.3f;
    v.gain = gain * r.Uniform(0.4f, 1.0f);
    v.pan = channels_ == 2 ? r.Uniform(-0.7f, 0.7f) : 0.0f;
    // Frequency has no effect on white noise, so the grain's pitch becomes the centre of a
    // band-pass.
    if (wave == Wave::Noise) {
      v.filter = Filter::BandPass;
      v.cutoff = v.freq;
      v.q = 4;
    }
    Add(v, seed * 31u + static_cast<uint32_t>(g));
  }
  return *this;
}

Track& Track::Echo(float delay, float feedback, float mix) {
  // Whole frames times channels, so an echo stays on its own side. With mix 0.4 and feedback 0.5
  // the repeats come at 0.4, 0.2 and 0.1.
  size_t d = static_cast<size_t>(delay * kRate) * channels_;
  std::vector<float> wet(samples_.size(), 0.0f);
  for (size_t i = d; i < samples_.size(); ++i) wet[i] = samples_[i - d] + feedback * wet[i - d];
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += mix * wet[i];
  return *this;
}

Track& Track::Reverb(float size, float mix) {
  static const int kCombs[] = {1116, 1188, 1277, 1356};
  static const int kAllpasses[] = {556, 441};
  for (int c = 0; c < channels_; ++c) {
    // The second channel's delays are 23 samples longer before scaling, so the two tails differ
    // and sound wide.
    const int spread = c * 23;
    std::vector<float> wet(static_cast<size_t>(frames()), 0.0f);
    for (int comb : kCombs) {
      // The extra cell keeps the buffer from being empty at size 0. Feedback is fixed, so a larger
      // size lengthens the tail through longer delays.
      std::vector<float> buf(static_cast<size_t>((comb + spread) * size) + 1, 0.0f);
      float damp = 0;
      for (size_t i = 0; i < wet.size(); ++i) {
        float& cell = buf[i % buf.size()];
        float out = cell;
        damp = out * 0.8f + damp * 0.2f;
        cell = samples_[i * channels_ + c] + damp * 0.84f;
        wet[i] += out * 0.25f;
      }
    }
    for (int ap : kAllpasses) {
      std::vector<float> buf(static_cast<size_t>((ap + spread) * size) + 1, 0.0f);
      for (size_t i = 0; i < wet.size(); ++i) {
        float& cell = buf[i % buf.size()];
        // The all-passes blur the combs' distinct repeats into a denser tail.
        float out = cell - wet[i];
        cell = wet[i] + cell * 0.5f;
        wet[i] = out;
      }
    }
    for (size_t i = 0; i < wet.size(); ++i) samples_[i * channels_ + c] += mix * wet[i];
  }
  return *this;
}

Track& Track::Saturate(float drive) {
  float norm = std::tanh(1.0f + drive);
  for (float& s : samples_) s = std::tanh(s * (1.0f + drive)) / norm;
  return *this;
}

Track& Track::FoldLoop(float loopSeconds) {
  size_t n = static_cast<size_t>(loopSeconds * kRate) * channels_;
  // The modulo wraps a tail longer than the loop: with n = 100, sample 250 lands on 50.
  for (size_t i = n; i < samples_.size(); ++i) samples_[(i - n) % n] += samples_[i];
  samples_.resize(std::min(n, samples_.size()));
  return *this;
}

Track& Track::CrossfadeLoop(float loopSeconds) {
  const size_t n = static_cast<size_t>(loopSeconds * kRate);
  const size_t fade = std::min(static_cast<size_t>(frames()) - std::min(n, static_cast<size_t>(frames())), n);
  for (size_t i = 0; i < fade; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(fade);
    for (int c = 0; c < channels_; ++c) {
      float& head = samples_[i * channels_ + c];
      // Frame 0 becomes wholly frame n, which was rendered right after the loop's last frame n -
      // 1, so the wrap is continuous.
      head = a * head + (1.0f - a) * samples_[(n + i) * channels_ + c];
    }
  }
  samples_.resize(std::min(n * channels_, samples_.size()));
  return *this;
}

Track& Track::Finish(float peak, bool fadeEnds) {
  if (samples_.empty()) return *this;
  for (int c = 0; c < channels_; ++c) {
    if (fadeEnds) {
      // Twenty-hertz high-pass: takes out DC and sub-sonic drift.
      const float r = 1.0f - 2.0f * kPi * 20.0f / kRate;
      float x1 = 0, y1 = 0;
      for (size_t i = static_cast<size_t>(c); i < samples_.size(); i += channels_) {
        float y = samples_[i] - x1 + r * y1;
        x1 = samples_[i];
        samples_[i] = y1 = y;
      }
    }
    // Whatever offset is left (all of it for loops, which a filter would make click).
    double mean = 0;
    for (size_t i = static_cast<size_t>(c); i < samples_.size(); i += channels_) mean += samples_[i];
    mean /= frames();
    for (size_t i = static_cast<size_t>(c); i < samples_.size(); i += channels_) samples_[i] -= static_cast<float>(mean);
  }
  float top = 0;
  for (float s : samples_) top = std::max(top, std::fabs(s));
  // One scale for all channels keeps the stereo balance; a silent track is left alone.
  if (top > 0)
    for (float& s : samples_) s *= peak / top;
  if (fadeEnds) {
    // 44 frames in and 220 out, about 1 and 5 ms. They follow the scaling, so they can lower the
    // peak but not raise it.
    const int in = kRate / 1000, out = kRate / 200;
    const int n = frames();
    for (int i = 0; i < std::min(in, n); ++i)
      for (int c = 0; c < channels_; ++c) samples_[static_cast<size_t>(i) * channels_ + c] *= float(i) / in;
    for (int i = 0; i < std::min(out, n); ++i)
      for (int c = 0; c < channels_; ++c) samples_[static_cast<size_t>(n - 1 - i) * channels_ + c] *= float(i) / out;
  }
  return *this;
}

}  // namespace sfx
