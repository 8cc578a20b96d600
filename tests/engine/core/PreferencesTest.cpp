/*
 * Checks how small files are written and read back, and how Preferences keeps typed values on top
 * of that. Each test works in its own folder, damages or blocks files there by hand, and opens a
 * new Preferences to see what a later run would find. A damaged main file is set aside and the
 * backup is used if it can be read. A save that fails keeps the changes in memory for the next
 * Flush.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::TempDir;

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::string s;
  // The result is dropped, so callers judge by the text alone.
  AtomicFile::Read(p, s);
  return s;
}

// Another process writing the same file in the same folder has its own
// temporary; neither writer truncates or renames away the other's.
TEST(AtomicFileTest, AnotherWritersTemporaryIsLeftAloneAndNoneOfOursRemains) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "prefs.json";
  for (const char* name : {"prefs.json.tmp", "prefs.json.AbC123.tmp"}) {
    // The stream is a temporary, so the file is complete and closed before the first Write below.
    std::ofstream(dir.path() / name) << "another writer's half";
  }
  ASSERT_TRUE(AtomicFile::Write(file, "{\"a\":1}"));
  // Writing over an existing file also applies the mode, which is checked at the end.
  ASSERT_TRUE(AtomicFile::Write(file, "{\"a\":2}", 0600));
  EXPECT_EQ(ReadAll(file), "{\"a\":2}");
  EXPECT_EQ(ReadAll(dir.path() / "prefs.json.tmp"), "another writer's half");
  EXPECT_EQ(ReadAll(dir.path() / "prefs.json.AbC123.tmp"), "another writer's half");
  // Two writes have taken place, so any temporary left behind would push the count above three.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 3) << "the written file and the two others' temporaries";
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, std::filesystem::perms(0600));
}

TEST(PreferencesTest, ValuesRoundTripWithTheirTypes) {
  TempDir dir;
  {
    // The block ends this store before the next one opens, so the values below must come from
    // disk.
    Preferences p(dir.path());
    p.Set<int>("level", 3);
    p.Set<float>("volume", 0.1f);
    p.Set<std::string>("save_game", "{\"a\":1}");
    ASSERT_TRUE(p.Flush());
  }
  Preferences p(dir.path());
  EXPECT_EQ(p.Get<int>("level", 0), 3);
  EXPECT_FLOAT_EQ(p.Get<float>("volume", 0), 0.1f);
  EXPECT_EQ(p.Get<std::string>("save_game", ""), "{\"a\":1}");
  // The default comes back for a value stored under another type; nothing is converted.
  EXPECT_EQ(p.Get<int>("volume", -1), -1) << "a float is not read as an int";
  EXPECT_FALSE(p.Has("missing"));
  // The brace directly after 0.1 rules out a longer form such as 0.10000000149.
  EXPECT_NE(ReadAll(dir.path() / "prefs.json").find("0.1}"), std::string::npos) << "floats in shortest form";
  auto perms = std::filesystem::status(dir.path() / "prefs.json").permissions();
  EXPECT_EQ(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

TEST(PreferencesTest, TruncatedFileFallsBackToBackupAndIsKeptAside) {
  TempDir dir;
  {
    Preferences p(dir.path());
    // The first Flush stores 10. The second stores 20 and moves the file with 10 to the backup, so
    // the value read later tells which file it came from.
    p.Set<int>("coins", 10);
    p.Flush();
    p.Set<int>("coins", 20);
    p.Flush();  // the first good file becomes the backup
  }
  auto main = dir.path() / "prefs.json";
  std::string good = ReadAll(main);
  {
    std::ofstream out(main, std::ios::trunc);
    // Half of the text leaves its braces open, so it can't be parsed.
    out << good.substr(0, good.size() / 2);
  }
  testing_support::LogCapture logs;
  Preferences p(dir.path());
  EXPECT_EQ(p.Get<int>("coins", 0), 10);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.damaged"));
  EXPECT_EQ(ReadAll(dir.path() / "prefs.json.damaged"), good.substr(0, good.size() / 2));
  EXPECT_EQ(logs.Count(LogKind::Warning), 1);
  // Saving now must not turn the damaged file into the backup.
  p.Set<int>("coins", 11);
  ASSERT_TRUE(p.Flush());
  Preferences again(dir.path());
  EXPECT_EQ(again.Get<int>("coins", 0), 11);
  // The backup still holds 10; if the damaged file had been moved there, the last good copy would
  // be lost.
  EXPECT_NE(ReadAll(dir.path() / "prefs.json.bak").find("10"), std::string::npos);
}

TEST(PreferencesTest, StaticFrontReachesTheRuntimeStore) {
  testing_support::EngineHarness h;
  Preferences::SetInt("GDPRConsent", 1);
  // Visible before Save, so reads don't depend on the file.
  EXPECT_TRUE(Preferences::HasKey("GDPRConsent"));
  Preferences::Save();
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "prefs.json"));
  Preferences::DeleteKey("GDPRConsent");
  EXPECT_EQ(Preferences::GetInt("GDPRConsent", -1), -1);
}

TEST(PreferencesTest, BothFilesUnreadableStartsEmptyAndSaysSo) {
  struct Case {
    const char* name;
    const char* backup;  // null: no backup file
  } cases[] = {{"no backup", nullptr}, {"damaged backup", "{\"coins\":"}};
  for (const Case& c : cases) {
    TempDir dir;
    {
      std::ofstream out(dir.path() / "prefs.json");
      out << "{\"coins\":{\"i\":";
    }
    // A null backup means that none is written, so this must be tested before streaming it.
    if (c.backup) std::ofstream(dir.path() / "prefs.json.bak") << c.backup;
    testing_support::LogCapture logs;
    Preferences p(dir.path());
    EXPECT_FALSE(p.Has("coins")) << c.name;
    // The message about using the backup must not appear when the backup is unreadable too.
    EXPECT_FALSE(logs.Contains("using the backup copy")) << c.name;
    EXPECT_TRUE(logs.Contains("no readable backup; starting with empty preferences")) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.damaged")) << c.name;
  }
}

TEST(PreferencesTest, StoredIntegersOutsideTheIntRangeAreNotRead) {
  TempDir dir;
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. Getting the default 5 shows that
  // it was refused instead.
  std::ofstream(dir.path() / "prefs.json") << R"({"a":{"i":4294967297},"b":{"i":-7}})";
  Preferences p(dir.path());
  EXPECT_EQ(p.Get<int>("a", 5), 5);
  EXPECT_EQ(p.Get<int>("b", 5), -7);
}

TEST(PreferencesTest, AnUnwritableFolderLogsOnceKeepsTheChangesAndRetries) {
  TempDir dir;
  const auto folder = dir.path() / "data";
  Preferences p(folder);
  // The folder must not exist yet at this point, or the file below could not take its place.
  p.Set<int>("coins", 5);
  // A file where the folder should be: unwritable even for root.
  std::ofstream(folder) << "in the way";
  testing_support::LogCapture logs;
  EXPECT_FALSE(p.Flush());
  EXPECT_FALSE(p.Flush());
  EXPECT_TRUE(p.saveFailing());
  // Two failed flushes give one error, so repeated attempts don't fill the log.
  EXPECT_EQ(logs.Count(LogKind::Error), 1);
  EXPECT_TRUE(logs.Contains("Could not save preferences"));
  std::filesystem::remove(folder);
  // Nothing was set again, so this success shows that the unsaved change was still waiting.
  EXPECT_TRUE(p.Flush());
  EXPECT_FALSE(p.saveFailing());
  EXPECT_TRUE(logs.Contains("saved again"));
  EXPECT_EQ(Preferences(folder).Get<int>("coins", 0), 5);
}

}  // namespace
