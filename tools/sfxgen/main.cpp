// sfxgen: synthesises every sound of the game into WAV files.
//   sfxgen OUT_DIR     writes OUT_DIR/<name>.wav for each sound and OUT_DIR/sounds.txt
// and prints each sound's length, peak, loudness and DC offset. Fails when a sound
// is silent or clips.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Sounds.h"
#include "Wav.h"

namespace {

struct Measure {
  float peak = 0;
  double rms = 0, dc = 0;
};

// The figures cover all channels together; dc is the mean sample.
Measure MeasureTrack(const sfx::Track& t) {
  Measure m;
  for (float v : t.samples()) {
    m.peak = std::max(m.peak, std::fabs(v));
    m.rms += double(v) * v;
    m.dc += v;
  }
  // An empty track divides by 1 and measures as silence.
  size_t n = std::max<size_t>(t.samples().size(), 1);
  m.rms = std::sqrt(m.rms / n);
  m.dc /= n;
  return m;
}

// A loop of 8 s with a 2 s tail is rendered as 10 s and cut back to 8. Finish runs after the cut,
// so peak and offset are those of the final loop, and loops skip the end fades, which would leave
// a dip at the seam.
sfx::Track Render(const sfx::Sound& s) {
  sfx::Track t(s.seconds + (s.loop ? s.tail : 0.0f), s.channels);
  s.build(t);
  if (s.loop && s.crossfade) t.CrossfadeLoop(s.seconds);
  if (s.loop && !s.crossfade) t.FoldLoop(s.seconds);
  t.Finish(s.peak, !s.loop);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUT_DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto sounds = sfx::EffectSounds();
  for (auto& m : sfx::MusicLoops()) sounds.push_back(std::move(m));

  int failures = 0;
  // Built under a temporary name and renamed only when no sound failed, so a failed run leaves an
  // earlier sounds.txt in place.
  std::ofstream manifest(dir / "sounds.txt.tmp", std::ios::trunc);
  for (const auto& s : sounds) {
    sfx::Track t = Render(s);
    Measure m = MeasureTrack(t);
    bool ok = m.peak > 0.05f && m.peak < 0.99f && std::fabs(m.dc) < 0.005;
    std::printf("%-26s %d ch %6.2f s  peak %6.1f dB  rms %6.1f dB  dc %+.5f%s%s\n", s.name.c_str(), t.channels(),
                t.seconds(), 20 * std::log10(std::max(m.peak, 1e-9f)), 20 * std::log10(std::max(m.rms, 1e-9)), m.dc,
                s.loop ? "  loop" : "", ok ? "" : "  BAD");
    // A sound that fails the check is not written, but the run goes on so that one pass reports
    // all failures.
    if (!ok || !sfx::WriteWav(dir / (s.name + ".wav"), t)) {
      ++failures;
      continue;
    }
    manifest << s.name << '\n';
  }
  manifest.close();
  if (failures) {
    std::fprintf(stderr, "sfxgen: %d sound(s) failed\n", failures);
    return 1;
  }
  std::filesystem::rename(dir / "sounds.txt.tmp", dir / "sounds.txt", ec);
  return ec ? 1 : 0;
}
