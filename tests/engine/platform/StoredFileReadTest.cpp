#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/services/EventsJournal.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs `work` on a thread of its own. When it is still blocked on the FIFO after
// a few seconds, the FIFO gets a reader and a writer, so the blocked call
// returns and the test fails instead of hanging.
template <class F>
bool FinishesAlone(const fs::path& fifo, F work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) {
    done.get();
    return true;
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  done.get();
  if (reader >= 0) ::close(reader);
  return false;
}

enum class Kind { Folder, Fifo, LinkToDevZero, OverTheCap };

void Make(const fs::path& p, Kind kind) {
  switch (kind) {
    case Kind::Folder:
      fs::create_directory(p);
      break;
    case Kind::Fifo:
      ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
      break;
    case Kind::LinkToDevZero:
      fs::create_symlink("/dev/zero", p);
      break;
    case Kind::OverTheCap:
      // Sparse: no disk is used for it.
      std::ofstream(p) << "{}";
      fs::resize_file(p, AtomicFile::kMaxReadBytes + 1);
      break;
  }
}

TEST(AtomicFileRead, OnlyRegularFilesUpToTheCapAreReadAndNothingBlocks) {
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {{"folder", Kind::Folder},
               {"FIFO", Kind::Fifo},
               {"link to /dev/zero", Kind::LinkToDevZero},
               {"a byte over the cap", Kind::OverTheCap}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.json";
    Make(file, c.kind);
    std::string out = "untouched", reason;
    bool read = true;
    ASSERT_TRUE(FinishesAlone(file, [&] { read = AtomicFile::Read(file, out, reason); }));
    EXPECT_FALSE(read);
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(reason.empty());
  }
  // A file of exactly the cap is still a file.
  TempDir dir;
  const fs::path file = dir.path() / "big.json";
  std::ofstream(file) << "{}";
  fs::resize_file(file, AtomicFile::kMaxReadBytes);
  std::string out;
  EXPECT_TRUE(AtomicFile::Read(file, out));
  EXPECT_EQ(out.size(), AtomicFile::kMaxReadBytes);
}

// Whatever stands in the store's place, the start goes on with the backup, and
// the thing in the way is moved aside (not copied) so no save lands on it.
TEST(AtomicFileRead, AStoreThatIsNoReadableFileFallsBackToTheBackupWithoutBlocking) {
  for (Kind kind : {Kind::Fifo, Kind::LinkToDevZero, Kind::OverTheCap}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TempDir dir;
    std::ofstream(dir.path() / "prefs.json.bak") << R"({"coins":{"i":7}})";
    Make(dir.path() / "prefs.json", kind);
    testing_support::LogCapture logs;
    std::unique_ptr<Preferences> p;
    ASSERT_TRUE(FinishesAlone(dir.path() / "prefs.json", [&] { p = std::make_unique<Preferences>(dir.path()); }));
    EXPECT_EQ(p->Get<int>("coins", 0), 7);
    EXPECT_TRUE(logs.Contains("using the backup copy"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / "prefs.json.damaged")));
    ASSERT_TRUE(p->Flush());
    EXPECT_EQ(Preferences(dir.path()).Get<int>("coins", 0), 7);
  }
}

TEST(AtomicFileRead, AFifoInPlaceOfTheEventsJournalIsSkipped) {
  TempDir dir;
  const fs::path file = dir.path() / EventsJournal::kFileName;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EventsJournal journal(dir.path());
  EXPECT_TRUE(FinishesAlone(file, [&] { journal.Append("publisher", "Init", json::Json::array()); }));
}

// With the store gone, its backup is the only copy: a damaged one is kept aside
// before the second save would write the new store's first copy over it.
TEST(AtomicFileRead, AMissingStoreWithADamagedBackupWarnsAndKeepsTheBackup) {
  TempDir dir;
  const std::string damaged = "{\"coins\":{\"i\":12";
  std::ofstream(dir.path() / "prefs.json.bak") << damaged;
  testing_support::LogCapture logs;
  Preferences p(dir.path());
  EXPECT_FALSE(p.Has("coins"));
  EXPECT_EQ(logs.Count(LogKind::Warning), 1);
  EXPECT_TRUE(logs.Contains("prefs.json.bak.damaged"));
  p.Set<int>("coins", 1);
  ASSERT_TRUE(p.Flush());
  p.Set<int>("coins", 2);
  ASSERT_TRUE(p.Flush());
  EXPECT_EQ(ReadAll(dir.path() / "prefs.json.bak.damaged"), damaged);
  EXPECT_EQ(Preferences(dir.path()).Get<int>("coins", 0), 2);
}

}  // namespace

namespace {

// A write killed between its temporary and the rename leaves the temporary
// behind; the next start removes it, but never a live writer's, nor a file
// that only looks alike.
TEST(StaleTemporaries, AStartRemovesOnlyTheTemporariesOfDeadWriters) {
  TempDir dir;
  const fs::path d = dir.path();
  for (const char* name : {"prefs.json.AbC123.tmp", "KelvoraSettings.json.z9Y8x7.tmp", "device_id.000000.tmp",
                           "prefs.json.tmp", "prefs.json.AbC12.tmp", "prefs.json.AbC1-3.tmp", "notes.txt",
                           "prefs.json.Live01.tmp"})
    std::ofstream(d / name) << "half";
  fs::create_directory(d / "folder.AbC123.tmp");
  fs::create_symlink(d / "notes.txt", d / "link.AbC123.tmp");
  // A writer at work holds its temporary locked.
  const int live = ::open((d / "prefs.json.Live01.tmp").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  {
    testing_support::EngineHarness h(1, d);
  }
  ::close(live);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(d)) left.insert(e.path().filename().string());
  for (const char* gone : {"prefs.json.AbC123.tmp", "KelvoraSettings.json.z9Y8x7.tmp", "device_id.000000.tmp"})
    EXPECT_EQ(left.count(gone), 0u) << gone;
  for (const char* kept : {"prefs.json.tmp", "prefs.json.AbC12.tmp", "prefs.json.AbC1-3.tmp", "notes.txt",
                           "prefs.json.Live01.tmp", "folder.AbC123.tmp", "link.AbC123.tmp"})
    EXPECT_EQ(left.count(kept), 1u) << kept;
  // Its writer gone, that one goes too; our own writes leave none behind.
  EXPECT_EQ(DataFolder::RemoveStaleTemporaries(d), 1);
  ASSERT_TRUE(AtomicFile::Write(d / "prefs.json", "{}"));
  EXPECT_EQ(DataFolder::RemoveStaleTemporaries(d), 0);
}

}  // namespace
