#pragma once
// A small synthesiser for the game's sounds: band-limited oscillators, noise,
// envelopes, resonant filters and pitch sweeps, rendered into float tracks.
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

struct Voice {
  Wave wave = Wave::Sine;
  float at = 0;         // start, seconds into the track
  float length = 0.2f;  // seconds, release included
  float gain = 1;
  float pan = 0;        // -1 left … 1 right (stereo tracks)

  float freq = 440;     // Hz at the start…
  float freqEnd = 0;    // …gliding exponentially to this over `glide` (0: no glide)
  float glide = 0;      // seconds; 0: the whole length
  float vibratoHz = 0;
  float vibratoCents = 0;
  float pulseWidth = 0.25f;
  float fm = 0;         // index of a sine modulator at `fmRatio` × freq (bells, metal)
  float fmRatio = 1.4f;

  float attack = 0.002f;   // linear rise
  float decay = 1e9f;      // time constant of the exponential fall after the attack
  float release = 0.01f;   // linear fade at the end

  Filter filter = Filter::None;
  float cutoff = 1000;     // Hz at the start…
  float cutoffEnd = 0;     // …sweeping exponentially to this over the length (0: fixed)
  float q = 0.7f;
  float drive = 0;         // tanh saturation amount
  float tremoloHz = 0;
  float tremoloDepth = 0;
};

// Interleaved float samples at kRate.
class Track {
 public:
  Track(float seconds, int channels = 1);

  int channels() const { return channels_; }
  int frames() const { return static_cast<int>(samples_.size()) / channels_; }
  float seconds() const { return static_cast<float>(frames()) / kRate; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  Track& Add(const Voice& v, uint32_t seed = 1);
  // A decaying plucked string (Karplus-Strong).
  Track& Pluck(float at, float freq, float length, float gain, float brightness = 0.5f, float pan = 0,
               uint32_t seed = 7);
  // Many short random grains: sparkles, debris, crackle.
  Track& Grains(float at, float span, int count, float fLow, float fHigh, float grainLength, float gain,
                Wave wave, uint32_t seed);

  Track& Echo(float delay, float feedback, float mix);
  Track& Reverb(float size, float mix);
  Track& Saturate(float drive);
  // Removes DC, scales to `peak`, and fades the very ends so nothing clicks.
  Track& Finish(float peak, bool fadeEnds = true);
  // Folds everything past `loopSeconds` back onto the start and cuts there: notes
  // ringing past the end of a music loop ring on at its start.
  Track& FoldLoop(float loopSeconds);
  // Cross-fades the part past `loopSeconds` into the start and cuts there: a steady
  // bed (noise, engines) that loops without a seam or a swell.
  Track& CrossfadeLoop(float loopSeconds);

 private:
  int channels_;
  std::vector<float> samples_;
};

float Midi(float note);  // 69 = A4 = 440 Hz

}  // namespace sfx
