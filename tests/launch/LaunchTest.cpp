// The game as a player starts it on a machine unlike the developer's: no
// display, no sound card, no fonts, no data. Each case runs the real
// executable and reads what it prints and how it exits.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/EngineHarness.h"

namespace {

using testing_support::TempDir;

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs `game` with `environment` (`-u NAME` unsets first, then shell assignments) and `arguments`.
Outcome RunGame(const std::string& environment, const std::string& arguments,
            const std::string& game = BOXFLING_GAME_BINARY) {
  const std::string command = "env " + environment + " '" + game + "' " + arguments + " 2>&1";
  Outcome result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string DataDir(const TempDir& dir) { return "--data-dir '" + (dir.path() / "data").string() + "'"; }

// For runs that open GL: llvmpipe's JIT keeps allocations LeakSanitizer reports
// (the reason the GL tests stay out of the sanitizer run), none of them ours.
const std::string kGlRun = "ASAN_OPTIONS=detect_leaks=0 ";

bool PrintsLibraryAudioLines(const std::string& output) {
  return output.find("ALSA lib") != std::string::npos || output.find("AL lib") != std::string::npos;
}

TEST(Launch, WithNoDisplayTheGameSaysHowToRunHeadlessAndStops) {
  TempDir dir;
  const Outcome run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", DataDir(dir) + " --mute --frames 600");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("[error] no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ran 0 frames"), std::string::npos) << run.output;

  // A driver chosen by name still wins: the offscreen one draws where nobody looks, as asked.
  const Outcome chosen = RunGame("-u DISPLAY -u WAYLAND_DISPLAY " + kGlRun + "SDL_VIDEODRIVER=offscreen", DataDir(dir) + " --mute --frames 2");
  EXPECT_EQ(chosen.status, 0) << chosen.output;
  EXPECT_NE(chosen.output.find("ran 2 frames"), std::string::npos) << chosen.output;
}

TEST(Launch, MutedRunsOpenNoSoundDeviceAndAMissingOneIsOneLineOfOurs) {
  TempDir dir;
  const std::string shot = "--screenshot '" + (dir.path() / "shot.png").string() + "' --frames 1 ";
  const Outcome muted = RunGame("-u ALSOFT_LOGLEVEL " + kGlRun, shot + DataDir(dir) + " --mute");
  EXPECT_EQ(muted.status, 0) << muted.output;
  EXPECT_FALSE(PrintsLibraryAudioLines(muted.output)) << muted.output;
  EXPECT_EQ(muted.output.find("Audio:"), std::string::npos) << muted.output;

  // Build machines have no sound card; where one answers, there is simply no warning.
  const Outcome sounding = RunGame("-u ALSOFT_LOGLEVEL " + kGlRun, shot + DataDir(dir));
  EXPECT_EQ(sounding.status, 0) << sounding.output;
  EXPECT_FALSE(PrintsLibraryAudioLines(sounding.output)) << sounding.output;
  const size_t warning = sounding.output.find("Audio:");
  if (warning != std::string::npos) {
    EXPECT_EQ(sounding.output.find("Audio:", warning + 1), std::string::npos) << sounding.output;
  }
}

TEST(Launch, WithNoFontAtAllTheGameStopsWithOneClearError) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "fonts");
  std::ofstream(dir.path() / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir.path() / "fonts").string()
                                           << "</dir><cachedir>" << (dir.path() / "fc-cache").string()
                                           << "</cachedir></fontconfig>\n";
  const Outcome run = RunGame("FONTCONFIG_FILE='" + (dir.path() / "fonts.conf").string() + "'",
                          "--headless --frames 5 --mute " + DataDir(dir));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output.rfind("boxfling: no usable font found.", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("fonts-lato"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("ran "), std::string::npos) << "the game ran on: " << run.output;
}

TEST(Launch, WithoutAHomeTheGameAsksForADataFolderUnlessTheSessionHasAPrivateOne) {
  TempDir dir;
  const Outcome refused = RunGame("-u HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR", "--headless --frames 2 --mute");
  EXPECT_EQ(refused.status, 1) << refused.output;
  EXPECT_NE(refused.output.find("Pass --data-dir DIR"), std::string::npos) << refused.output;
  EXPECT_EQ(refused.output.find("ran "), std::string::npos) << refused.output;

  const std::filesystem::path runtime = dir.path() / "run";
  std::filesystem::create_directories(runtime);
  const Outcome played = RunGame("-u HOME -u XDG_DATA_HOME XDG_RUNTIME_DIR='" + runtime.string() + "'",
                                 "--headless --frames 2 --mute");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_TRUE(std::filesystem::exists(runtime / "boxfling" / "device_id")) << played.output;
}

TEST(Launch, WithItsDataGoneTheGameNamesWhereItLookedAndStops) {
  TempDir dir;
  // A copy of the executable away from any build tree or installation.
  std::filesystem::create_directories(dir.path() / "bin");
  const std::filesystem::path game = dir.path() / "bin/boxfling";
  std::filesystem::copy_file(BOXFLING_GAME_BINARY, game);
  const Outcome run = RunGame("-u BOXFLING_ASSET_DIR", "--headless --autoplay --mute " + DataDir(dir), game.string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output.rfind("boxfling: the game's data is missing", 0), 0u) << run.output;
  for (const std::string& where : {std::string("$BOXFLING_ASSET_DIR (not set)"),
                                   (dir.path() / "share/boxfling").string() + " (beside the executable)",
                                   (dir.path() / "assets").string() + " (the build tree)"})
    EXPECT_NE(run.output.find(where), std::string::npos) << where << " not in: " << run.output;

  const Outcome pointed = RunGame("BOXFLING_ASSET_DIR='" + (dir.path() / "nowhere").string() + "'",
                              "--headless --frames 1 --mute " + DataDir(dir), game.string());
  EXPECT_EQ(pointed.status, 1) << pointed.output;
  EXPECT_NE(pointed.output.find("$BOXFLING_ASSET_DIR (" + (dir.path() / "nowhere").string() + ")"), std::string::npos)
      << pointed.output;
}

}  // namespace
