#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using app::CommandLine;
using app::LaunchFlags;

CommandLine::Result Parse(std::vector<std::string> args, LaunchFlags& flags) {
  args.insert(args.begin(), "boxfling");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), flags);
}

struct Refused {
  std::vector<std::string> args;
  const char* flag;  // the flag the message must name
};

TEST(CommandLine, RefusesMalformedAndOutOfRangeValuesWithOneLineNamingTheFlag) {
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
    const std::string shown = c.args.size() > 1 ? c.args[0] + " '" + c.args[1] + "'" : c.args[0];
    LaunchFlags flags;
    CommandLine::Result r = Parse(c.args, flags);
    EXPECT_EQ(r.outcome, CommandLine::Outcome::UsageError) << shown;
    EXPECT_NE(r.text.find(c.flag), std::string::npos) << shown << ": " << r.text;
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << shown << ": " << r.text;
    EXPECT_EQ(flags.frames, LaunchFlags{}.frames) << shown;
  }
}

TEST(CommandLine, ReadsEveryFlagInBothForms) {
  LaunchFlags f;
  CommandLine::Result r =
      Parse({"--headless", "--frames=0", "--data-dir", "/tmp/d", "--seed=7", "--window", "100x200", "--screenshot=a.png",
             "--dpi", "96.5", "--mute", "--gizmos", "--language=hi_IN", "--pause-at-frame", "30", "--autoplay",
             "--throws", "2147483647"},
            f);
  ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.text;
  EXPECT_TRUE(f.headless && f.mute && f.gizmos && f.autoplay);
  EXPECT_EQ(f.frames, 0);
  EXPECT_EQ(f.dataDir, "/tmp/d");
  EXPECT_EQ(f.seed, 7);
  EXPECT_EQ(f.width, 100);
  EXPECT_EQ(f.height, 200);
  EXPECT_EQ(f.screenshot, "a.png");
  EXPECT_FLOAT_EQ(f.dpi, 96.5f);
  EXPECT_EQ(f.language, "hi_IN");
  EXPECT_EQ(f.pauseAtFrame, 30);
  EXPECT_EQ(f.throws, 2147483647);

  LaunchFlags last;
  ASSERT_EQ(Parse({"--frames", "5", "--frames", "9"}, last).outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(last.frames, 9);
}

TEST(CommandLine, HelpListsTheShortFormAndVersionPrintsTheProjectVersion) {
  LaunchFlags f;
  for (const char* help : {"-h", "--help"}) {
    CommandLine::Result r = Parse({help}, f);
    EXPECT_EQ(r.outcome, CommandLine::Outcome::Exit);
    EXPECT_NE(r.text.find("-h,--help"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("--throws N"), std::string::npos) << r.text;
  }
  CommandLine::Result v = Parse({"--version"}, f);
  EXPECT_EQ(v.outcome, CommandLine::Outcome::Exit);
  EXPECT_EQ(v.text, std::string("boxfling ") + CommandLine::version() + "\n");
  EXPECT_STRNE(CommandLine::version(), "");
}

}  // namespace
