// The two music loops: eight bars each, cheerful, with every tail folded back
// onto the start so that they loop without a seam.
#include <cmath>

#include "Sounds.h"

namespace sfx {
namespace {

using W = Wave;
using F = Filter;

// Beats count from the start of the song, not of the bar: beat 16 opens the fifth bar.
struct N {
  float beat, note, beats;  // start, MIDI note, length in beats
};

// Lets the arrangements below be written in beats and turns each instrument hit into one or more
// voices on the track. It keeps only a reference, so the track must outlive it.
class Song {
 public:
  // beat_ is the length of one beat in seconds: 0.5 at 120 bpm, about 0.577 at 104.
  Song(Track& t, float bpm) : t_(t), beat_(60.0f / bpm) {}
  float At(float beat) const { return beat * beat_; }
  float Beats(float n) const { return n * beat_; }

  // The drum is a sine that drops quickly from 130 to 45 Hz; its lengths are in seconds, so it
  // does not stretch with the tempo.
  void Kick(float beat, float gain = 1) {
    t_.Add({.wave = W::Sine, .at = At(beat), .length = 0.3f, .gain = gain, .freq = 130, .freqEnd = 45,
            .glide = 0.08f, .attack = 0.001f, .decay = 0.09f, .release = 0.05f});
  }
  void Snare(float beat, float gain = 1) {
    // The noise seed comes from the beat, so hits on different beats get different seeds. Snare,
    // hat and shaker add 1, 7 and 13: on beat 1 the snare gets 101 and the hat 107. Beats must not
    // be negative, because the cast to unsigned would be undefined.
    t_.Add({.wave = W::Noise, .at = At(beat), .length = 0.22f, .gain = 0.7f * gain, .pan = 0.1f, .attack = 0.001f,
            .decay = 0.05f, .release = 0.05f, .filter = F::BandPass, .cutoff = 1900, .q = 0.8f},
           static_cast<uint32_t>(beat * 100) + 1);
    t_.Add({.wave = W::Sine, .at = At(beat), .length = 0.12f, .gain = 0.4f * gain, .freq = 200, .freqEnd = 160,
            .attack = 0.001f, .decay = 0.03f, .release = 0.03f});
  }
  void Hat(float beat, float gain, float pan = 0.35f) {
    t_.Add({.wave = W::Noise, .at = At(beat), .length = 0.05f, .gain = gain, .pan = pan, .attack = 0.001f,
            .decay = 0.012f, .release = 0.01f, .filter = F::HighPass, .cutoff = 7000, .q = 0.7f},
           static_cast<uint32_t>(beat * 100) + 7);
  }
  // A triangle carries the pitch, and a quieter square with a closing filter adds an edge that
  // fades sooner. Both use the same start and length, so they sound as one note.
  void Bass(float beat, float note, float beats, float gain = 0.55f) {
    float f = Midi(note);
    t_.Add({.wave = W::Triangle, .at = At(beat), .length = Beats(beats), .gain = gain, .freq = f,
            .attack = 0.005f, .decay = 0.4f, .release = 0.03f});
    t_.Add({.wave = W::Square, .at = At(beat), .length = Beats(beats), .gain = gain * 0.35f, .freq = f,
            .attack = 0.005f, .decay = 0.2f, .release = 0.03f, .filter = F::LowPass, .cutoff = 900,
            .cutoffEnd = 300, .q = 0.9f});
  }
  // Adds one voice per chord note at full `gain`, so a larger n is also louder. `chord` must hold
  // at least n notes.
  void Stab(float beat, const float* chord, int n, float gain, float pan) {
    for (int i = 0; i < n; ++i)
      t_.Add({.wave = W::Saw, .at = At(beat), .length = Beats(0.45f), .gain = gain, .pan = pan,
              .freq = Midi(chord[i]), .attack = 0.004f, .decay = 0.08f, .release = 0.03f, .filter = F::LowPass,
              .cutoff = 2800, .cutoffEnd = 900, .q = 1.1f});
  }
  // Square and triangle share pitch, timing and vibrato, which keeps them fused into one voice.
  // The 0.95 leaves a small gap between notes: one beat at 120 bpm sounds for 0.475 s of its 0.5
  // s.
  void Lead(const N& n, float gain, float pan) {
    t_.Add({.wave = W::Square, .at = At(n.beat), .length = Beats(n.beats) * 0.95f, .gain = gain * 0.5f,
            .pan = pan, .freq = Midi(n.note), .vibratoHz = 5.5f, .vibratoCents = 10, .attack = 0.01f,
            .decay = 0.8f, .release = 0.05f, .filter = F::LowPass, .cutoff = 3200, .q = 0.8f});
    t_.Add({.wave = W::Triangle, .at = At(n.beat), .length = Beats(n.beats) * 0.95f, .gain = gain, .pan = pan,
            .freq = Midi(n.note), .vibratoHz = 5.5f, .vibratoCents = 10, .attack = 0.01f, .decay = 0.8f,
            .release = 0.05f});
  }
  void Marimba(float beat, float note, float gain, float pan) {
    float f = Midi(note);
    t_.Add({.wave = W::Sine, .at = At(beat), .length = 0.5f, .gain = gain, .pan = pan, .freq = f, .fm = 0.6f,
            .fmRatio = 4.0f, .attack = 0.002f, .decay = 0.12f, .release = 0.05f});
    // A brief extra partial at four times the pitch, in line with the fmRatio of 4 above, makes
    // the strike of the mallet.
    t_.Add({.wave = W::Sine, .at = At(beat), .length = 0.1f, .gain = gain * 0.3f, .pan = pan, .freq = f * 4,
            .attack = 0.001f, .decay = 0.02f, .release = 0.02f});
  }
  void Whistle(const N& n, float gain, float pan) {
    t_.Add({.wave = W::Sine, .at = At(n.beat), .length = Beats(n.beats) * 0.92f, .gain = gain, .pan = pan,
            .freq = Midi(n.note), .vibratoHz = 6, .vibratoCents = 18, .attack = 0.03f, .decay = 1.2f,
            .release = 0.06f});
    // Breath noise: the narrow band-pass is centred on the note's own frequency, so the noise
    // follows the tune.
    t_.Add({.wave = W::Noise, .at = At(n.beat), .length = Beats(n.beats) * 0.92f, .gain = gain * 0.05f,
            .pan = pan, .attack = 0.03f, .decay = 1.2f, .release = 0.06f, .filter = F::BandPass,
            .cutoff = Midi(n.note), .q = 8});
  }
  // The attack of 0.015 s, against 0.001 s for the hat, gives a swish instead of a tick.
  void Shaker(float beat, float gain) {
    t_.Add({.wave = W::Noise, .at = At(beat), .length = 0.08f, .gain = gain, .pan = -0.4f, .attack = 0.015f,
            .decay = 0.02f, .release = 0.02f, .filter = F::BandPass, .cutoff = 6000, .q = 1.5f},
           static_cast<uint32_t>(beat * 100) + 13);
  }

 private:
  Track& t_;
  float beat_;
};

// Used both to place the notes and to compute the loop lengths in MusicLoops, so a tempo change
// keeps the two in step.
constexpr float kMusicBpm = 120, kMusic2Bpm = 104;

// C major, C G Am F | C G F G, a bouncy pop groove.
void BuildMusic(Track& t) {
  Song s(t, kMusicBpm);
  // One root and one chord per bar, as MIDI notes; the bar index selects both, so the two tables
  // must stay aligned.
  const float roots[8] = {36, 43, 45, 41, 36, 43, 41, 43};
  const float chords[8][3] = {{64, 67, 72}, {62, 67, 71}, {64, 69, 72}, {65, 69, 72},
                              {64, 67, 72}, {62, 67, 71}, {65, 69, 72}, {62, 67, 71}};
  for (int bar = 0; bar < 8; ++bar) {
    float b = bar * 4.0f;
    s.Kick(b), s.Kick(b + 2);
    // Every second bar gets a softer pickup kick half a beat before the next bar.
    if (bar % 2 == 1) s.Kick(b + 3.5f, 0.6f);
    s.Snare(b + 1), s.Snare(b + 3);
    // e counts half beats, so odd values are the off-beats, which are accented here.
    for (int e = 0; e < 8; ++e) s.Hat(b + e * 0.5f, e % 2 ? 0.22f : 0.12f);
    // Semitones above the bar's root: the first bar plays 36, 36, 48, 36, 43, 36, 48, 43.
    const float bassLine[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int e = 0; e < 8; ++e) s.Bass(b + e * 0.5f, roots[bar] + bassLine[e], 0.45f);
    for (float off : {0.5f, 1.5f, 2.5f, 3.5f}) s.Stab(b + off, chords[bar], 3, 0.07f, -0.35f);
  }
  // The last note starts at beat 31 and lasts one beat, ending exactly at the 32 beats of the
  // loop.
  const N melody[] = {
      {0, 76, 1},   {1, 79, 1},    {2, 81, .5f},  {2.5f, 79, .5f}, {3, 76, 1},  {4, 74, 1.5f},  {5.5f, 71, .5f},
      {6, 74, 1},   {7, 79, 1},    {8, 84, 1},    {9, 83, .5f},    {9.5f, 81, .5f}, {10, 76, 1.5f}, {11.5f, 81, .5f},
      {12, 79, 1},  {13, 77, .5f}, {13.5f, 76, .5f}, {14, 72, 2},  {16, 76, .5f}, {16.5f, 79, .5f}, {17, 84, 1},
      {18, 83, .5f}, {18.5f, 84, .5f}, {19, 79, 1}, {20, 83, 1},    {21, 81, .5f}, {21.5f, 79, .5f}, {22, 74, 2},
      {24, 81, 1},  {25, 79, .5f}, {25.5f, 77, .5f}, {26, 76, 1},  {27, 77, 1},   {28, 79, 1.5f}, {29.5f, 81, .5f},
      {30, 83, .5f}, {30.5f, 84, .5f}, {31, 86, 1},
  };
  for (const N& n : melody) s.Lead(n, 0.22f, 0.15f);
  // Given in beats so that the repeats stay in rhythm: 0.75 beat is 0.375 s at this tempo. The
  // effects are called once all voices have been added.
  t.Echo(s.Beats(0.75f), 0.3f, 0.18f);
  t.Reverb(0.8f, 0.12f);
}

// G major, G Em C D twice, marimba arpeggios under a whistled tune.
void BuildMusic2(Track& t) {
  Song s(t, kMusic2Bpm);
  const float roots[8] = {43, 40, 36, 38, 43, 40, 36, 38};
  const float arps[8][4] = {{67, 71, 74, 79}, {64, 67, 71, 76}, {60, 64, 67, 72}, {62, 66, 69, 74},
                            {67, 71, 74, 79}, {64, 67, 71, 76}, {60, 64, 67, 72}, {62, 66, 69, 74}};
  // Indexes into the bar's four chord notes, rising and then turning back: the first bar plays 67,
  // 71, 74, 79, 74, 71, 74, 79.
  const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 0; bar < 8; ++bar) {
    float b = bar * 4.0f;
    s.Kick(b, 0.8f), s.Kick(b + 2.5f, 0.6f);
    s.Snare(b + 1, 0.5f), s.Snare(b + 3, 0.5f);
    for (int e = 0; e < 8; ++e) s.Shaker(b + e * 0.5f, e % 2 ? 0.12f : 0.2f);
    // Root, fifth, octave, fifth. Each length is slightly under the step to the next note (1.4 of
    // 1.5 beats, 0.45 of 0.5), so the notes stay separate.
    s.Bass(b, roots[bar], 1.4f, 0.6f), s.Bass(b + 1.5f, roots[bar] + 7, 0.45f, 0.5f);
    s.Bass(b + 2, roots[bar] + 12, 1.4f, 0.5f), s.Bass(b + 3.5f, roots[bar] + 7, 0.45f, 0.5f);
    // Alternate notes go to opposite sides of the stereo field.
    for (int e = 0; e < 8; ++e) s.Marimba(b + e * 0.5f, arps[bar][order[e]], 0.16f, e % 2 ? 0.3f : -0.3f);
  }
  const N tune[] = {
      {0, 83, 1.5f}, {1.5f, 81, .5f}, {2, 79, 1},  {3, 74, 1},   {4, 76, 1},  {5, 79, 1},     {6, 83, 2},
      {8, 84, 1.5f}, {9.5f, 83, .5f}, {10, 81, 1}, {11, 79, 1},  {12, 81, 3}, {15, 74, 1},    {16, 83, .5f},
      {16.5f, 84, .5f}, {17, 86, 1}, {18, 83, 1},  {19, 79, 1},  {20, 76, .5f}, {20.5f, 78, .5f}, {21, 79, 1},
      {22, 83, 1},   {23, 81, 1},    {24, 79, 1},  {25, 76, 1},  {26, 84, 1}, {27, 83, 1},    {28, 81, 2},
      {30, 78, 1},   {31, 74, 1},
  };
  for (const N& n : tune) s.Whistle(n, 0.3f, -0.1f);
  t.Reverb(0.9f, 0.16f);
}

}  // namespace

std::vector<Sound> MusicLoops() {
  // Holds 32, the beats in eight bars of four. The loops thus last 16 s at 120 bpm and about 18.46
  // s at 104; adding bars to a builder means changing this as well.
  const float bars = 8 * 4;
  return {
      {"music", bars * 60.0f / kMusicBpm, BuildMusic, 0.7f, true, 2, 2.0f},
      {"music2", bars * 60.0f / kMusic2Bpm, BuildMusic2, 0.7f, true, 2, 2.0f},
  };
}

}  // namespace sfx
