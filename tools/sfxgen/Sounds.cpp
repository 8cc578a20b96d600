// The game's sound effects, each a few synth voices. Casual and soft: short
// attacks without harsh clicks, bright but filtered tops, tonal cues on a C/G
// major palette so they sit with the music.
#include "Sounds.h"

namespace sfx {
namespace {

using W = Wave;
using F = Filter;

// A struck or plucked note: quick attack, exponential fall.
Voice Note(W wave, float at, float length, float freq, float gain, float decay) {
  // Attack and release are fixed at 3 ms and 20 ms. Callers that need a filter or vibrato set
  // those fields on the returned Voice before adding it.
  return {.wave = wave, .at = at, .length = length, .gain = gain, .freq = freq, .attack = 0.003f, .decay = decay,
          .release = 0.02f};
}

// A noise burst through a swept filter.
Voice Hiss(float at, float length, F filter, float cutoff, float cutoffEnd, float q, float gain, float decay,
           float attack = 0.001f) {
  // Only the attack has a default. A longer one turns the burst into a swell, as in ropeSnapWhoosh
  // with 0.08 s.
  return {.wave = W::Noise, .at = at, .length = length, .gain = gain, .attack = attack, .decay = decay,
          .release = 0.02f, .filter = filter, .cutoff = cutoff, .cutoffEnd = cutoffEnd, .q = q};
}

// A falling sine thump: the body of hits and shots.
Voice Thump(float at, float length, float from, float to, float gain, float decay) {
  // The glide is tied to half the length, so a longer thump also falls more slowly: 0.22 s gives
  // 0.11 s.
  return {.wave = W::Sine, .at = at, .length = length, .gain = gain, .freq = from, .freqEnd = to,
          .glide = length * 0.5f, .attack = 0.001f, .decay = decay, .release = 0.02f};
}

// A bell-like tone from a sine with an inharmonic modulator.
Voice Bell(float at, float length, float freq, float gain, float decay, float fm = 1.2f, float ratio = 3.5f) {
  // The ratio decides the character. Whole ratios such as the 2.0 of the hit cues keep the
  // overtones in tune, while 2.63 or 2.41 sound like struck metal.
  return {.wave = W::Sine, .at = at, .length = length, .gain = gain, .freq = freq, .fm = fm, .fmRatio = ratio,
          .attack = 0.002f, .decay = decay, .release = 0.03f};
}

// Filled by position in Guns, and nearly every field is a float, so two swapped values still
// compile. Keep this order and the rows there in step. `length` is in seconds.
struct GunSpec {
  float length, bodyFrom, bodyTo, crackCutoff, crackEnd, crackDecay, drive, room;
  uint32_t seed;
};

// Layers three voices that all start at 0: a fixed 12 ms snap, a filtered noise crack and a
// falling body. Only the crack takes the gun's own seed.
void Gun(Track& t, const GunSpec& g) {
  t.Add(Hiss(0, 0.012f, F::HighPass, 3000, 0, 0.7f, 0.6f, 0.004f));  // the snap of the shot
  t.Add(Hiss(0, g.length, F::LowPass, g.crackCutoff, g.crackEnd, 0.9f, 1.0f, g.crackDecay), g.seed);
  // The body's decay scales with the length: 0.22 s gives 0.066 s.
  t.Add(Thump(0, g.length, g.bodyFrom, g.bodyTo, 0.9f, g.length * 0.3f));
  // Zero switches a stage off; the Minigun row has a room of 0 and so gets no reverb.
  if (g.drive > 0) t.Saturate(g.drive);
  if (g.room > 0) t.Reverb(0.6f, g.room);
}

// The common base of the explosions. Decays and crackle scale with `length`, so a shorter boom is
// also tighter. It takes both `seed` and `seed + 1`, so a caller adding its own noise should pick
// another number, as explodeRocket does with 30 beside 31 and 32.
void Boom(Track& t, float length, float from, float to, float cutoff, float cutoffEnd, uint32_t seed) {
  t.Add(Thump(0, length, from, to, 1.0f, length * 0.28f));
  t.Add(Hiss(0, length, F::LowPass, cutoff, cutoffEnd, 0.8f, 0.9f, length * 0.22f, 0.004f), seed);
  t.Grains(0.02f, length * 0.5f, 40, 300, 3000, 0.02f, 0.25f, W::Noise, seed + 1);  // crackle
  t.Saturate(0.8f);
  t.Reverb(0.8f, 0.18f);
}

// Each entry gives a name, a length in seconds, a function that fills the track, and a peak level,
// with further settings for some. The functions run after this one has returned, so they capture
// the note constants by value; capturing by reference would leave them dangling.
std::vector<Sound> Catalogue() {
  const float C5 = Midi(72), E5 = Midi(76), G5 = Midi(79), A5 = Midi(81), B5 = Midi(83), C6 = Midi(84),
              E6 = Midi(88), G6 = Midi(91), C4 = Midi(60), E4 = Midi(64), G4 = Midi(67);
  return {
      {"testSound", 0.4f, [=](Track& t) { t.Add(Note(W::Triangle, 0, 0.4f, Midi(81), 1, 0.2f)); }, 0.6f},
      {"playerReadyToFire", 0.3f, [=](Track& t) {
         // Two rising notes, a fourth apart. The first lasts 0.12 s and the second starts at 0.08
         // s, so they overlap instead of leaving a gap.
         t.Add(Note(W::Triangle, 0, 0.12f, E5, 0.8f, 0.08f));
         t.Add(Note(W::Triangle, 0.08f, 0.22f, A5, 1, 0.1f));
       }, 0.6f},
      {"tonalRopeSnap", 1.0f, [=](Track& t) {
         // Two plucks an octave apart, notes 45 and 57, under one short noise snap.
         t.Pluck(0, Midi(45), 1.0f, 1.0f, 0.9f);
         t.Pluck(0, Midi(57), 0.8f, 0.5f, 0.8f, 0, 11);
         t.Add(Hiss(0, 0.03f, F::HighPass, 2500, 0, 0.7f, 0.5f, 0.008f));
       }, 0.8f},
      {"ropeSnapWhoosh", 0.7f, [=](Track& t) {
         // One sweep rises while the second, from 0.15 s, falls back, which gives the impression
         // of something passing. The second ends at 0.15 + 0.55 = 0.7 s, the length of the sound.
         t.Add(Hiss(0, 0.7f, F::BandPass, 400, 2600, 2.0f, 1, 0.25f, 0.08f));
         t.Add(Hiss(0.15f, 0.55f, F::BandPass, 2600, 350, 1.5f, 0.7f, 0.2f, 0.05f));
       }, 0.65f},
      {"tonalHitConfirm", 0.35f, [=](Track& t) {
         t.Add(Bell(0, 0.35f, E5, 1, 0.09f, 0.8f, 2.0f));
         // A quiet sine one octave up brightens the start and is gone well before the bell.
         t.Add(Note(W::Sine, 0, 0.2f, E5 * 2, 0.25f, 0.05f));
       }, 0.7f},
      {"tonalLastHit3", 0.45f, [=](Track& t) {
         // The three tonalLastHit cues build up as their number falls: a single G5, then G5 to C6,
         // then a full C major chord with reverb. Keep them in proportion when changing one.
         t.Add(Bell(0, 0.45f, G5, 1, 0.12f, 0.9f, 2.0f));
         t.Add(Note(W::Square, 0, 0.08f, G5, 0.1f, 0.03f));
       }, 0.7f},
      {"tonalLastHit2", 0.6f, [=](Track& t) {
         t.Add(Bell(0, 0.3f, G5, 0.8f, 0.08f, 0.9f, 2.0f));
         t.Add(Bell(0.09f, 0.5f, C6, 1, 0.14f, 0.9f, 2.0f));
         t.Reverb(0.5f, 0.15f);
       }, 0.75f},
      {"tonalLastHit1", 1.1f, [=](Track& t) {
         // All four bells start together, so this is a chord and not an arpeggio; the low saw
         // below adds weight under it.
         for (float f : {C5, E5, G5, C6}) t.Add(Bell(0, 1.1f, f, 0.6f, 0.3f, 0.7f, 2.0f));
         t.Add(Note(W::Saw, 0, 0.5f, C4, 0.25f, 0.15f));
         t.Reverb(0.9f, 0.25f);
       }, 0.8f},
      {"cofettiBurst", 1.0f, [=](Track& t) {
         t.Add(Hiss(0, 0.06f, F::HighPass, 900, 0, 0.7f, 1, 0.015f));
         t.Add(Thump(0, 0.12f, 300, 120, 0.6f, 0.03f));
         // The sparkles start 0.03 s in, just after the pop, and are sine grains, not noise.
         t.Grains(0.03f, 0.7f, 45, 2500, 7000, 0.05f, 0.22f, W::Sine, 5);
         t.Reverb(0.6f, 0.2f);
       }, 0.7f},
      {"coinCollectableCollect", 0.45f, [=](Track& t) {
         // A decay of 1 s on a 0.07 s note keeps it nearly level until the second note takes over.
         // That one starts at 0.065 s, so the two overlap by 5 ms and the jump from B5 to E6 has
         // no hole.
         Voice a = Note(W::Square, 0, 0.07f, B5, 0.35f, 1);
         a.filter = F::LowPass, a.cutoff = 5000;
         Voice b = Note(W::Square, 0.065f, 0.38f, E6, 0.35f, 0.12f);
         b.filter = F::LowPass, b.cutoff = 6000, b.cutoffEnd = 2000;
         t.Add(a).Add(b);
         // Plain sines double both square notes with the same timing; move them together with a
         // and b.
         t.Add(Note(W::Sine, 0, 0.07f, B5, 0.5f, 1)).Add(Note(W::Sine, 0.065f, 0.38f, E6, 0.5f, 0.12f));
       }, 0.65f},
      {"click", 0.06f, [=](Track& t) {
         t.Add(Thump(0, 0.05f, 1400, 700, 1, 0.012f));
         t.Add(Hiss(0, 0.008f, F::BandPass, 4000, 0, 1.0f, 0.4f, 0.002f));
       }, 0.55f},
      {"preclick", 0.04f, [=](Track& t) { t.Add(Thump(0, 0.035f, 2000, 1500, 1, 0.008f)); }, 0.35f},
      {"uiWeaponEquip", 0.35f, [=](Track& t) {
         t.Add(Hiss(0, 0.05f, F::BandPass, 3200, 0, 3, 1, 0.012f));
         // The second click comes 0.09 s after the first and is brighter, as of a part locking
         // home; the thump below shares its start time.
         t.Add(Hiss(0.09f, 0.08f, F::BandPass, 5200, 0, 3, 1, 0.02f), 3);
         t.Add(Thump(0.09f, 0.12f, 260, 140, 0.6f, 0.03f));
         t.Add(Bell(0.12f, 0.23f, Midi(93), 0.35f, 0.06f, 1.5f, 2.76f));
       }, 0.65f},
      {"uiWinCompleted", 1.8f, [=](Track& t) {
         float notes[] = {C5, E5, G5, C6};
         // Four rising notes 0.11 s apart, each a filtered square doubled by a triangle.
         for (int i = 0; i < 4; ++i) {
           Voice v = Note(W::Square, i * 0.11f, 0.25f, notes[i], 0.22f, 0.1f);
           v.filter = F::LowPass, v.cutoff = 4000;
           t.Add(v).Add(Note(W::Triangle, i * 0.11f, 0.3f, notes[i], 0.5f, 0.15f));
         }
         for (float f : {C5, E5, G5, C6, E6}) {
           // The held chord starts at 0.44 s, which is 4 * 0.11, right where a fifth step would
           // fall, and lasts 1.36 s to reach the full 1.8 s. Changing the step or the number of
           // notes means moving this and the grains below.
           Voice v = Note(W::Saw, 0.44f, 1.36f, f, 0.12f, 0.6f);
           v.filter = F::LowPass, v.cutoff = 3500, v.cutoffEnd = 1200, v.vibratoHz = 5, v.vibratoCents = 8;
           t.Add(v);
         }
         t.Grains(0.44f, 0.9f, 18, 3000, 7000, 0.06f, 0.12f, W::Sine, 9);
         t.Reverb(0.9f, 0.25f);
       }, 0.8f},
      {"uiLoseFailed", 1.5f, [=](Track& t) {
         // A fall by semitones, 67, 66, 65, that ends on the E4 (64) below.
         float notes[] = {G4, Midi(66), Midi(65)};
         for (int i = 0; i < 3; ++i) t.Add(Note(W::Triangle, i * 0.28f, 0.3f, notes[i], 0.8f, 0.2f));
         // Starts at 3 * 0.28 = 0.84 s, directly after the loop's last step, and fills the rest of
         // the 1.5 s. The wide vibrato makes it sag.
         Voice last = Note(W::Triangle, 0.84f, 0.66f, E4, 0.9f, 0.4f);
         last.vibratoHz = 6, last.vibratoCents = 40;
         t.Add(last);
         t.Reverb(0.7f, 0.15f);
       }, 0.65f},
      {"ropeHolderAppear", 0.35f, [=](Track& t) {
         t.Add({.wave = W::Sine, .length = 0.22f, .gain = 1, .freq = 280, .freqEnd = 880, .attack = 0.02f,
                .decay = 0.2f, .release = 0.05f});
         // Lands at 0.2 s, just as the rising tone dies away at 0.22 s.
         t.Add(Thump(0.2f, 0.15f, 500, 250, 0.6f, 0.03f));
       }, 0.6f},
      {"trailSfx", 2.0f, [=](Track& t) {
         // The voice runs 2.4 s for a 2 s sound, longer by the 0.4 in the settings below; keep
         // that sum. The tremolo makes 2.5 * 2 = 5 whole cycles in the 2 s, so it is at the same
         // phase at the end as at the start.
         t.Add({.wave = W::Noise, .length = 2.4f, .gain = 1, .attack = 0.001f, .release = 0.001f,
                .filter = F::BandPass, .cutoff = 1100, .q = 1.2f, .tremoloHz = 2.5f, .tremoloDepth = 0.5f});
       }, 0.4f, true, 1, 0.4f, true},
      {"distanceCounter", 0.08f, [=](Track& t) {
         t.Add(Note(W::Sine, 0, 0.08f, Midi(69), 1, 0.025f));
         t.Add(Note(W::Triangle, 0, 0.05f, Midi(81), 0.3f, 0.015f));
       }, 0.45f},
      {"ropeHookCollision", 0.4f, [=](Track& t) {
         // Two bells with unrelated pitches and fractional ratios give a clank without a clear
         // note.
         t.Add(Bell(0, 0.4f, 520, 0.7f, 0.08f, 2.2f, 2.63f));
         t.Add(Bell(0, 0.3f, 1370, 0.35f, 0.05f, 1.5f, 1.71f));
         t.Add(Hiss(0, 0.02f, F::HighPass, 2000, 0, 0.7f, 0.6f, 0.005f));
         t.Add(Thump(0, 0.1f, 200, 90, 0.5f, 0.025f));
       }, 0.7f},
      {"bigParticleExplosionSfx", 1.6f, [=](Track& t) { Boom(t, 1.6f, 70, 32, 3200, 150, 21); }, 0.9f},
      {"boxExplode", 0.9f, [=](Track& t) {
         // Added before Boom, and so ahead of the saturation and reverb that Boom calls on the
         // track.
         t.Add(Hiss(0, 0.05f, F::HighPass, 1200, 0, 0.7f, 0.8f, 0.012f));
         Boom(t, 0.9f, 110, 45, 4000, 250, 22);
       }, 0.85f},
      {"boxParticles", 0.7f, [=](Track& t) {
         // Many short noise grains make the splinters; a dozen lower sine grains add the heavier
         // pieces.
         t.Grains(0, 0.55f, 35, 600, 3500, 0.03f, 0.5f, W::Noise, 23);
         t.Grains(0.05f, 0.5f, 12, 180, 500, 0.05f, 0.35f, W::Sine, 24);
       }, 0.6f},
      {"attachRocket", 0.35f, [=](Track& t) {
         t.Add(Hiss(0, 0.03f, F::BandPass, 2500, 0, 2, 1, 0.008f));
         // The second click and the thump share the 0.1 s start, so they are heard as one clunk
         // after the first click.
         t.Add(Hiss(0.1f, 0.05f, F::BandPass, 1800, 0, 2, 1, 0.012f), 4);
         t.Add(Thump(0.1f, 0.2f, 160, 70, 0.9f, 0.05f));
       }, 0.65f},
      {"flyRocket", 2.0f, [=](Track& t) {
         // Both voices outlast the 2 s by the 0.3 in the settings below. In those 2 s the tremolo
         // makes 26 whole cycles and the 55 Hz saw 110; choose new rates that also give whole
         // numbers.
         t.Add({.wave = W::Noise, .length = 2.3f, .gain = 1, .attack = 0.001f, .release = 0.001f,
                .filter = F::LowPass, .cutoff = 1600, .q = 0.8f, .tremoloHz = 13, .tremoloDepth = 0.25f});
         t.Add({.wave = W::Saw, .length = 2.3f, .gain = 0.15f, .freq = 55, .attack = 0.001f, .release = 0.001f,
                .filter = F::LowPass, .cutoff = 300});
       }, 0.5f, true, 1, 0.3f, true},
      {"explodeRocket", 1.4f, [=](Track& t) {
         // A rising whoosh that swells in over 0.05 s, laid under the start of the blast.
         t.Add(Hiss(0, 0.35f, F::BandPass, 600, 2500, 1.5f, 0.4f, 0.15f, 0.05f), 30);
         Boom(t, 1.4f, 80, 35, 3500, 180, 31);
       }, 0.9f},
      {"boostConveyor", 0.55f, [=](Track& t) {
         // The pitch climbs two octaves, from 180 to 720 Hz, while the filter opens from 600 to
         // 3000 Hz, so the tone brightens as it rises.
         t.Add({.wave = W::Saw, .length = 0.55f, .gain = 0.6f, .freq = 180, .freqEnd = 720, .glide = 0.4f,
                .attack = 0.01f, .decay = 0.3f, .release = 0.1f, .filter = F::LowPass, .cutoff = 600,
                .cutoffEnd = 3000, .q = 2});
         t.Add(Hiss(0, 0.5f, F::BandPass, 800, 3000, 1.5f, 0.4f, 0.25f, 0.03f));
       }, 0.6f},
      {"jumpTrampoline", 0.6f, [=](Track& t) {
         t.Add({.wave = W::Sine, .length = 0.6f, .gain = 1, .freq = 170, .freqEnd = 440, .glide = 0.18f,
                .vibratoHz = 14, .vibratoCents = 90, .attack = 0.003f, .decay = 0.22f, .release = 0.05f});
         // Stays one octave above the sine throughout: start and end pitch are doubled, and glide
         // and vibrato are equal. Change them in both voices or the two drift apart.
         t.Add({.wave = W::Triangle, .length = 0.4f, .gain = 0.3f, .freq = 340, .freqEnd = 880, .glide = 0.18f,
                .vibratoHz = 14, .vibratoCents = 90, .attack = 0.003f, .decay = 0.12f, .release = 0.05f});
       }, 0.7f},
      {"explodeMine", 1.3f, [=](Track& t) {
         Boom(t, 1.3f, 90, 38, 3800, 200, 41);
         // Added after Boom, so it comes later than the effects Boom calls.
         t.Add(Bell(0, 0.8f, 310, 0.25f, 0.2f, 2.5f, 2.41f));
       }, 0.9f},
      {"flyDrone", 2.0f, [=](Track& t) {
         // The 1.5 Hz difference makes the pair beat slowly. Over 2 s the voices complete 360 and
         // 363 cycles, the beating 3 and the tremolo 48, all whole numbers.
         for (float f : {180.0f, 181.5f})
           t.Add({.wave = W::Saw, .length = 2.2f, .gain = 0.5f, .freq = f, .attack = 0.001f, .release = 0.001f,
                  .filter = F::LowPass, .cutoff = 1400, .q = 1.5f, .tremoloHz = 24, .tremoloDepth = 0.3f});
       }, 0.45f, true, 1, 0.2f, true},
      {"buildObject", 0.5f, [=](Track& t) {
         t.Add(Thump(0, 0.12f, 220, 120, 1, 0.03f));
         t.Add(Hiss(0, 0.04f, F::BandPass, 900, 0, 2, 0.6f, 0.01f));
         // Both bells are timed to end with the sound: 0.08 + 0.42 and 0.14 + 0.36 each give 0.5
         // s.
         t.Add(Bell(0.08f, 0.42f, E6, 0.4f, 0.12f, 0.6f, 2.0f));
         t.Add(Bell(0.14f, 0.36f, G6, 0.3f, 0.1f, 0.6f, 2.0f));
       }, 0.65f},
      {"selectObject", 0.12f, [=](Track& t) {
         t.Add({.wave = W::Sine, .length = 0.12f, .gain = 1, .freq = 520, .freqEnd = 980, .glide = 0.06f,
                .attack = 0.004f, .decay = 0.05f, .release = 0.02f});
       }, 0.55f},
  };
}

// These functions use only literal values, so they need no captures, unlike those in Catalogue.
std::vector<Sound> ObjectSounds() {
  return {
      {"collisionLow", 0.25f, [](Track& t) {
         // The three collision sounds form a scale of force: length and peak rise from low to
         // high, and only the high one adds debris grains and saturation.
         t.Add(Thump(0, 0.2f, 120, 70, 1, 0.05f));
         t.Add(Hiss(0, 0.12f, F::LowPass, 500, 200, 0.7f, 0.5f, 0.03f));
       }, 0.6f},
      {"collisionMid", 0.3f, [](Track& t) {
         t.Add(Thump(0, 0.25f, 150, 80, 1, 0.06f));
         t.Add(Hiss(0, 0.15f, F::BandPass, 1000, 500, 1.2f, 0.7f, 0.03f));
       }, 0.7f},
      {"collisionHigh", 0.45f, [](Track& t) {
         t.Add(Thump(0, 0.4f, 100, 48, 1, 0.09f));
         t.Add(Hiss(0, 0.3f, F::LowPass, 2500, 400, 0.8f, 0.8f, 0.05f));
         t.Grains(0.02f, 0.2f, 10, 400, 1500, 0.03f, 0.25f, W::Noise, 51);
         t.Saturate(0.5f);
       }, 0.85f},
      {"windNoise", 4.0f, [](Track& t) {
         // Two noise layers swell at different rates, 0.5 and 0.75 Hz, which make 2 and 3 whole
         // cycles in 4 s, so they line up again only at the end. Both run 4.6 s, longer by the 0.6
         // in the settings below.
         t.Add({.wave = W::Noise, .length = 4.6f, .gain = 1, .attack = 0.001f, .release = 0.001f,
                .filter = F::LowPass, .cutoff = 700, .q = 0.9f, .tremoloHz = 0.5f, .tremoloDepth = 0.4f});
         t.Add({.wave = W::Noise, .length = 4.6f, .gain = 0.4f, .attack = 0.001f, .release = 0.001f,
                .filter = F::BandPass, .cutoff = 1500, .q = 3, .tremoloHz = 0.75f, .tremoloDepth = 0.7f}, 61);
       }, 0.5f, true, 1, 0.6f, true},
      {"bulletHit", 0.18f, [](Track& t) {
         t.Add(Hiss(0, 0.05f, F::BandPass, 1600, 700, 1.5f, 1, 0.012f));
         t.Add(Thump(0, 0.15f, 220, 110, 0.8f, 0.035f));
       }, 0.7f},
      {"bulletHitAddon", 0.25f, [](Track& t) {
         // Two bells a fifth apart, notes 91 and 98, with no thump or noise of their own.
         t.Add(Bell(0, 0.25f, Midi(91), 0.6f, 0.05f, 0.7f, 1.5f));
         t.Add(Bell(0, 0.2f, Midi(98), 0.3f, 0.04f, 0.5f, 1.5f));
       }, 0.5f},
      {"ropeCreak", 0.6f, [](Track& t) {
         // At 32 to 55 Hz, such narrow pulses are heard as a row of separate ticks, not as a note.
         // The band-pass gives each tick its woody colour, and the wide vibrato makes their
         // spacing uneven.
         Voice creak{.wave = W::Pulse, .length = 0.6f, .gain = 1, .freq = 32, .freqEnd = 55, .vibratoHz = 7,
                     .vibratoCents = 250, .pulseWidth = 0.05f, .attack = 0.08f, .decay = 0.5f, .release = 0.12f,
                     .filter = F::BandPass, .cutoff = 750, .cutoffEnd = 600, .q = 6};
         t.Add(creak);
       }, 0.55f},
      {"currencySpawn", 0.4f, [](Track& t) {
         t.Grains(0, 0.25f, 10, 2200, 4500, 0.08f, 0.5f, W::Sine, 71);
         t.Reverb(0.4f, 0.15f);
       }, 0.5f},
      {"currencyCount", 0.1f, [](Track& t) {
         t.Add(Bell(0, 0.1f, Midi(93), 1, 0.03f, 0.5f, 1.5f));
       }, 0.45f},
      {"timerTick", 0.05f, [](Track& t) {
         t.Add(Hiss(0, 0.015f, F::BandPass, 2500, 0, 2, 1, 0.004f));
         // The thump barely falls, from 1100 to 900 Hz, so it reads as a short tick with little
         // body.
         t.Add(Thump(0, 0.04f, 1100, 900, 0.6f, 0.01f));
       }, 0.45f},
  };
}

std::vector<Sound> Guns() {
  // Prefixes the name with "gun" and uses the spec's length for the sound as well. The spec is
  // captured by value because the parameter is gone by the time the function runs.
  auto gun = [](const char* name, GunSpec g, float peak) {
    return Sound{std::string("gun") + name, g.length, [g](Track& t) { Gun(t, g); }, peak};
  };
  std::vector<Sound> guns = {
      gun("M16A4", {0.22f, 190, 60, 6000, 500, 0.035f, 0.6f, 0.1f, 101}, 0.8f),
      gun("UMP", {0.16f, 230, 90, 3500, 400, 0.025f, 0.3f, 0.06f, 102}, 0.7f),
      gun("KAR98", {0.7f, 150, 42, 7000, 300, 0.06f, 0.9f, 0.25f, 104}, 0.9f),
      gun("AK47", {0.25f, 165, 52, 5000, 400, 0.04f, 1.0f, 0.1f, 105}, 0.85f),
      gun("M249", {0.18f, 145, 58, 5500, 500, 0.03f, 0.8f, 0.08f, 107}, 0.8f),
      gun("Minigun", {0.08f, 260, 120, 5000, 1200, 0.015f, 0.4f, 0.0f, 108}, 0.65f),
  };
  guns.push_back({"gunShotgun", 0.6f, [](Track& t) {
                    // Built by hand because the sound, at 0.6 s, must outlast the 0.35 s shot to
                    // leave room for the pump. The two pump clicks start at 0.38 and 0.48 s, after
                    // the shot's voices have ended.
                    Gun(t, {0.35f, 120, 38, 4500, 250, 0.07f, 1.2f, 0.15f, 103});
                    t.Add(Hiss(0.38f, 0.04f, F::BandPass, 2200, 0, 2.5f, 0.35f, 0.01f), 5);  // the pump
                    t.Add(Hiss(0.48f, 0.05f, F::BandPass, 1700, 0, 2.5f, 0.35f, 0.012f), 6);
                  }, 0.9f});
  guns.push_back({"gunBazooka", 0.9f, [](Track& t) {
                    t.Add(Thump(0, 0.3f, 90, 40, 1, 0.08f));
                    // No snap and no call to Gun: a long noise sweep, rising from 500 to 2800 Hz,
                    // carries the rocket away behind a short thump.
                    t.Add(Hiss(0, 0.9f, F::BandPass, 500, 2800, 1.2f, 0.9f, 0.3f, 0.02f), 109);
                    t.Reverb(0.6f, 0.15f);
                  }, 0.85f});
  return guns;
}

}  // namespace

std::vector<Sound> EffectSounds() {
  std::vector<Sound> all = Catalogue();
  // The braces form an initializer_list, whose elements are const, so the sounds are copied out of
  // it and not moved. The result keeps a fixed order: Catalogue, then ObjectSounds, then Guns.
  for (auto&& list : {ObjectSounds(), Guns()}) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace sfx
