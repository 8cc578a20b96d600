#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

namespace app {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// Beyond any screen or texture size GL promises.
constexpr int kMaxWindowSide = 16384;
constexpr float kMaxDpi = 10000;

// An argument longer than this is shown cut in an error line: a line, not a page.
constexpr size_t kMaxShown = 64;

// The first bytes of a long text (never half a UTF-8 character) and its length.
std::string Shown(std::string_view text) {
  if (text.size() <= kMaxShown) return std::string(text);
  size_t cut = kMaxShown - 16;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The message with every over-long argument in it cut, and every long value
// given as --flag=value.
std::string CutArguments(std::string message, const std::vector<std::string>& args) {
  auto cut = [&message](const std::string& a) {
    if (a.size() <= kMaxShown) return;
    const std::string shown = Shown(a);
    for (size_t at = message.find(a); at != std::string::npos; at = message.find(a, at + shown.size()))
      message.replace(at, a.size(), shown);
  };
  for (const std::string& a : args) {
    cut(a);
    if (const size_t eq = a.find('='); a.starts_with("--") && eq != std::string::npos) cut(a.substr(eq + 1));
  }
  return message;
}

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

// A folder, or a path where one can be made: no part of it may be a file.
void ReadDataDir(const std::string& v, LaunchFlags& f) {
  if (v.empty()) Refuse("--data-dir", v, "a non-empty value");
  std::error_code ec;
  for (std::filesystem::path p = std::filesystem::path(v).lexically_normal(); !p.empty(); p = p.parent_path()) {
    const std::filesystem::file_status st = std::filesystem::status(p, ec);
    if (std::filesystem::exists(st)) {
      if (!std::filesystem::is_directory(st)) Refuse("--data-dir", v, "a folder (" + Shown(p.string()) + " is not one)");
      break;
    }
    if (p == p.parent_path()) break;
  }
  f.dataDir = v;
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
  cli.add_option_function<std::string>(
         "--data-dir", [&f](const std::string& v) { ReadDataDir(v, f); },
         "keep saved data in DIR (default: $XDG_DATA_HOME/boxfling)")
      ->type_name("DIR");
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

// Whether `token` names one of the options: 1 when it takes a value, 0 for a flag,
// -1 for anything else.
int Kind(const CLI::App& cli, std::string_view token) {
  if (!token.starts_with("-")) return -1;
  const CLI::Option* o = cli.get_option_no_throw(std::string(token.substr(0, token.find('='))));
  return o ? (o->get_expected_min() > 0 ? 1 : 0) : -1;
}

// CLI11 reads "--opt=" as "--opt" and then takes the next argument as its value,
// and takes a following flag as a value too ("--data-dir --headless" makes a
// folder called --headless). Here "--opt=" is an empty value, judged like any
// other, and an option followed by another option has no value.
std::string MissingValue(const CLI::App& cli, std::vector<std::string>& args) {
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--") break;
    if (Kind(cli, args[i]) != 1) continue;
    const size_t eq = args[i].find('=');
    if (eq == args[i].size() - 1) {
      args[i].pop_back();
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::string());
      ++i;
    } else if (eq == std::string::npos && i + 1 < args.size() && Kind(cli, args[i + 1]) >= 0) {
      return args[i] + ": expected a value before " + args[i + 1];
    }
  }
  return {};
}

}  // namespace

const char* CommandLine::version() { return BOXFLING_VERSION; }

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, LaunchFlags& flags) {
  CLI::App cli("A casual 3D game: throw a box along a track from a crane or a slingshot.", "boxfling");
  LaunchFlags parsed;
  Describe(cli, parsed);
  std::vector<std::string> args(argv, argv + argc);
  if (std::string missing = MissingValue(cli, args); !missing.empty())
    return {Outcome::UsageError, "boxfling: " + CutArguments(missing, args) + " (see --help)\n"};
  std::vector<const char*> pointers;
  for (const std::string& a : args) pointers.push_back(a.c_str());
  try {
    cli.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::CallForHelp&) {
    return {Outcome::Exit, cli.help()};
  } catch (const CLI::CallForVersion& e) {
    return {Outcome::Exit, std::string(e.what()) + "\n"};
  } catch (const CLI::ParseError& e) {
    return {Outcome::UsageError, "boxfling: " + CutArguments(e.what(), args) + " (see --help)\n"};
  }
  // The bot would stop before its first frame: no throw, and nothing to say why.
  if (parsed.autoplay && parsed.frames == 0)
    return {Outcome::UsageError, "boxfling: --frames 0 leaves --autoplay no frame to play (see --help)\n"};
  flags = parsed;
  return {};
}

}  // namespace app
