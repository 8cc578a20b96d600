#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace app {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// Beyond any screen or texture size GL promises.
constexpr int kMaxWindowSide = 16384;
constexpr float kMaxDpi = 10000;

[[noreturn]] void Refuse(const std::string& flag, std::string_view value, const std::string& expected) {
  throw CLI::ValidationError(flag + " \"" + std::string(value) + "\": expected " + expected);
}

// Decimal digits only (a leading '-' allowed), the whole text, within [lo, hi].
bool ReadWhole(std::string_view text, int lo, int hi, int& out) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

std::string RangeText(int lo, int hi) {
  return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

void AddWhole(CLI::App& cli, const std::string& flag, int& target, int lo, const std::string& help) {
  cli.add_option_function<std::string>(
         flag,
         [flag, &target, lo](const std::string& v) {
           if (!ReadWhole(v, lo, kIntMax, target)) Refuse(flag, v, RangeText(lo, kIntMax));
         },
         help)
      ->type_name("N");
}

void AddText(CLI::App& cli, const std::string& flag, std::string& target, const std::string& type,
             const std::string& help) {
  cli.add_option_function<std::string>(
         flag,
         [flag, &target](const std::string& v) {
           if (v.empty()) Refuse(flag, v, "a non-empty value");
           target = v;
         },
         help)
      ->type_name(type);
}

void ReadWindow(const std::string& v, LaunchFlags& f) {
  const std::string_view text(v);
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !ReadWhole(text.substr(0, x), 1, kMaxWindowSide, w) ||
      !ReadWhole(text.substr(x + 1), 1, kMaxWindowSide, h)) {
    Refuse("--window", v, "WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxWindowSide));
  }
  f.width = w;
  f.height = h;
}

void ReadDpi(const std::string& v, LaunchFlags& f) {
  float d = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(d) || d < 1 || d > kMaxDpi) {
    Refuse("--dpi", v, "a density from 1 to " + std::to_string(static_cast<int>(kMaxDpi)));
  }
  f.dpi = d;
}

void Describe(CLI::App& cli, LaunchFlags& f) {
  cli.set_help_flag("-h,--help", "list the flags and exit");
  cli.set_version_flag("--version", std::string("boxfling ") + CommandLine::version(), "print the version and exit");
  cli.add_flag("--headless", f.headless, "run without a window, 1/60 s per frame");
  AddWhole(cli, "--frames", f.frames, 0, "stop after N frames (headless default: 300)");
  AddText(cli, "--data-dir", f.dataDir, "DIR", "keep saved data in DIR (default: $XDG_DATA_HOME/boxfling)");
  AddWhole(cli, "--seed", f.seed, 0, "seed the engine's random generator");
  cli.add_option_function<std::string>(
         "--window", [&f](const std::string& v) { ReadWindow(v, f); }, "window size (default 540x960)")
      ->type_name("WxH");
  AddText(cli, "--screenshot", f.screenshot, "PNG", "render offscreen and write PNG after --frames N (default 60)");
  cli.add_option_function<std::string>(
         "--dpi", [&f](const std::string& v) { ReadDpi(v, f); },
         "screen density to report (default: the display's, else 160)")
      ->type_name("N");
  cli.add_flag("--mute", f.mute, "no sound");
  cli.add_flag("--gizmos", f.gizmos, "draw the debug lines of the scene's objects");
  AddText(cli, "--language", f.language, "NAME", "system language to report (e.g. French, Hindi, or hi_IN)");
  AddWhole(cli, "--pause-at-frame", f.pauseAtFrame, 0, "raise the application's pause event at frame N");
  cli.add_flag("--autoplay", f.autoplay, "a bot plays; one line per throw, then quits");
  AddWhole(cli, "--throws", f.throws, 1, "throws the bot plays (default 1)");
  cli.add_flag("--autoplay-ads", f.autoplayAds, "the bot also takes the rewarded-ad offers");
  // A repeated flag takes its last value, as shells' aliases expect.
  for (CLI::Option* o : cli.get_options()) o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace

const char* CommandLine::version() { return BOXFLING_VERSION; }

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, LaunchFlags& flags) {
  CLI::App cli("A casual 3D game: throw a box along a track from a crane or a slingshot.", "boxfling");
  LaunchFlags parsed;
  Describe(cli, parsed);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {Outcome::Exit, cli.help()};
  } catch (const CLI::CallForVersion& e) {
    return {Outcome::Exit, std::string(e.what()) + "\n"};
  } catch (const CLI::ParseError& e) {
    return {Outcome::UsageError, std::string("boxfling: ") + e.what() + " (see --help)\n"};
  }
  flags = parsed;
  return {};
}

}  // namespace app
