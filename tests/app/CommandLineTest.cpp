/*
 * Feeds argument lists to the command line parser and checks the outcome, the message text and the
 * flags it fills in. The tests go through Parse, which builds an argv like that of a real start.
 * Refusals must give a usage error whose message is a single line naming the flag at fault, so
 * scripts and users see at once what to change. The accepted cases next to them pin down where the
 * limits lie.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineHarness.h"

namespace {

using app::CommandLine;
using app::LaunchFlags;

// Takes the list by value because it puts the program name in front. That insert has to come
// before the pointers are collected, since it moves the strings they point into; args then
// outlives the call to the parser.
CommandLine::Result Parse(std::vector<std::string> args, LaunchFlags& flags) {
  args.insert(args.begin(), "boxfling");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), flags);
}

// One command line that must be refused.
struct Refused {
  std::vector<std::string> args;
  const char* flag;  // the flag the message must name
};

TEST(CommandLine, RefusesMalformedAndOutOfRangeValuesWithOneLineNamingTheFlag) {
  // The numbers sit at the edges: 4294967296 is 2^32, which would turn into 0 if cut to 32 bits,
  // and 2147483648 is one more than a 32-bit int holds. Values such as "12abc" and "100x200junk"
  // check that the whole text must be a number or size, not just its start. In the pairs where
  // another flag follows, a missing or empty value must not be filled with that flag.
  const Refused cases[] = {
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "12abc"}, "--frames"},
      {{"--frames", ""}, "--frames"},
      {{"--frames", "99999999999"}, "--frames"},
      {{"--frames", "4294967296"}, "--frames"},
      {{"--frames", " 12"}, "--frames"},
      {{"--frames", "0x10"}, "--frames"},
      {{"--frames", "+5"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--throws", "0"}, "--throws"},
      {{"--throws=2147483648"}, "--throws"},
      {{"--seed", "-5"}, "--seed"},
      {{"--pause-at-frame", "1.5"}, "--pause-at-frame"},
      {{"--window", "0x0"}, "--window"},
      {{"--window", "100x200junk"}, "--window"},
      {{"--window", "99999999999x5"}, "--window"},
      {{"--window", "100"}, "--window"},
      {{"--window", "x100"}, "--window"},
      {{"--dpi", "nan"}, "--dpi"},
      {{"--dpi", "inf"}, "--dpi"},
      {{"--dpi", "-100"}, "--dpi"},
      {{"--dpi", "abc"}, "--dpi"},
      {{"--dpi", "96dpi"}, "--dpi"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--screenshot="}, "--screenshot"},
      {{"--data-dir=", "--headless"}, "--data-dir"},
      {{"--screenshot=", "--frames", "1"}, "--screenshot"},
      {{"--data-dir", "--headless"}, "--data-dir"},
      {{"--language", "--mute"}, "--language"},
      {{"--frames=", "--throws", "3"}, "--frames"},
      {{"--language", ""}, "--language"},
      {{"--bogus"}, "--bogus"},
  };
  for (const Refused& c : cases) {
    // Names the case in a failure, as the loop runs them all under one test. Quotes make an empty
    // or padded value visible.
    const std::string shown = c.args.size() > 1 ? c.args[0] + " '" + c.args[1] + "'" : c.args[0];
    LaunchFlags flags;
    CommandLine::Result r = Parse(c.args, flags);
    EXPECT_EQ(r.outcome, CommandLine::Outcome::UsageError) << shown;
    EXPECT_NE(r.text.find(c.flag), std::string::npos) << shown << ": " << r.text;
    // Exactly one newline means one finished line, with no usage text after it.
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << shown << ": " << r.text;
    // A refused value must leave the default in place, not a half-read number.
    EXPECT_EQ(flags.frames, LaunchFlags{}.frames) << shown;
  }
}

// Mixes "--flag value" with "--flag=value" in a single call, so the two forms are also tested side
// by side.
TEST(CommandLine, ReadsEveryFlagInBothForms) {
  LaunchFlags f;
  CommandLine::Result r =
      Parse({"--headless", "--frames=1", "--data-dir", "/tmp/d", "--seed=7", "--window", "100x200", "--screenshot=a.png",
             "--dpi", "96.5", "--mute", "--gizmos", "--language=hi_IN", "--pause-at-frame", "30", "--autoplay",
             "--throws", "2147483647"},
            f);
  // An assert, because the field checks below mean nothing if the line was refused.
  ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.text;
  EXPECT_TRUE(f.headless && f.mute && f.gizmos && f.autoplay);
  EXPECT_EQ(f.frames, 1);
  EXPECT_EQ(f.dataDir, "/tmp/d");
  EXPECT_EQ(f.seed, 7);
  EXPECT_EQ(f.width, 100);
  EXPECT_EQ(f.height, 200);
  EXPECT_EQ(f.screenshot, "a.png");
  EXPECT_FLOAT_EQ(f.dpi, 96.5f);
  EXPECT_EQ(f.language, "hi_IN");
  EXPECT_EQ(f.pauseAtFrame, 30);
  // The largest value accepted; one more is refused in the table above.
  EXPECT_EQ(f.throws, 2147483647);

  // Zero frames is valid by itself, though not together with --autoplay.
  LaunchFlags none;
  ASSERT_EQ(Parse({"--frames=0"}, none).outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(none.frames, 0);

  // When a flag is repeated, the last value wins: 9 replaces 5.
  LaunchFlags last;
  ASSERT_EQ(Parse({"--frames", "5", "--frames", "9"}, last).outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(last.frames, 9);
}

// A long value is cut in the error line, wherever the message shows it.
TEST(CommandLine, ALongValueIsShownCutInTheOneErrorLine) {
  const std::string huge(100000, '9');
  // Starts with a two-byte UTF-8 character, so its length is 100002 bytes but 100001 characters.
  const std::string wide = "\xC3\xA9" + std::string(100000, 'x');
  // Covers a long value after a space, after an equals sign, as a bare argument, inside an unknown
  // flag name, and as a flag standing where a value belongs.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--frames", huge}, {"--frames=" + huge}, {huge}, {"--bogus" + huge}, {"--window", wide},
           {"--data-dir", "--headless=" + huge}}) {
    LaunchFlags flags;
    CommandLine::Result r = Parse(args, flags);
    ASSERT_EQ(r.outcome, CommandLine::Outcome::UsageError);
    // The limit is on the whole message, so the 100000 characters cannot appear in any part of it.
    EXPECT_LT(r.text.size(), 300u) << r.text.substr(0, 300);
    // The long arguments have between 100000 and 100011 characters, so a length told in full
    // starts with 100 in each case.
    EXPECT_NE(r.text.find("100"), std::string::npos) << "the length is told: " << r.text;
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
  }
}

// The data folder must be one: a file, or a path through a file, is refused
// before anything would be saved nowhere.
TEST(CommandLine, ADataFolderThatIsAFileOrUnderOneIsRefused) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "save.txt";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // parser looks at it.
  std::ofstream(file) << "a file";
  // The last path goes through the file and back to it by "..", so it has a file in the middle as
  // well as at the end.
  for (const std::filesystem::path& p : {file, file / "sub", file / "sub" / "deeper", file / ".." / "save.txt"}) {
    LaunchFlags flags;
    CommandLine::Result r = Parse({"--data-dir", p.string()}, flags);
    EXPECT_EQ(r.outcome, CommandLine::Outcome::UsageError) << p;
    EXPECT_NE(r.text.find("--data-dir"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("is not one"), std::string::npos) << r.text;
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
  }
  // A folder that does not exist yet is accepted, even when its parent is missing too, and the
  // path is kept as it was given.
  for (const std::filesystem::path& p : {dir.path(), dir.path() / "new" / "deeper"}) {
    LaunchFlags flags;
    EXPECT_EQ(Parse({"--data-dir", p.string()}, flags).outcome, CommandLine::Outcome::Run) << p;
    EXPECT_EQ(flags.dataDir, p.string());
  }
}

// Each flag is valid alone; only the combination is refused, and the message must quote the value
// with the flag. A single frame is enough to make it valid.
TEST(CommandLine, AutoplayWithNoFrameToPlayIsAUsageError) {
  LaunchFlags flags;
  CommandLine::Result r = Parse({"--autoplay", "--frames", "0"}, flags);
  EXPECT_EQ(r.outcome, CommandLine::Outcome::UsageError);
  EXPECT_NE(r.text.find("--frames 0"), std::string::npos) << r.text;
  EXPECT_EQ(Parse({"--autoplay", "--frames", "1"}, flags).outcome, CommandLine::Outcome::Run);
}

TEST(CommandLine, HelpListsTheShortFormAndVersionPrintsTheProjectVersion) {
  LaunchFlags f;
  for (const char* help : {"-h", "--help"}) {
    CommandLine::Result r = Parse({help}, f);
    // Exit is neither a run nor an error: the text is the whole answer.
    EXPECT_EQ(r.outcome, CommandLine::Outcome::Exit);
    EXPECT_NE(r.text.find("-h,--help"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("--throws N"), std::string::npos) << r.text;
  }
  CommandLine::Result v = Parse({"--version"}, f);
  EXPECT_EQ(v.outcome, CommandLine::Outcome::Exit);
  EXPECT_EQ(v.text, std::string("boxfling ") + CommandLine::version() + "\n");
  // The comparison above would also hold for an empty version, so that is ruled out here.
  EXPECT_STRNE(CommandLine::version(), "");
}

}  // namespace
