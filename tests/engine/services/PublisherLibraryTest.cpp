/*
 * Checks the desktop services and the scripted ones that tests can use in their place. The desktop
 * tests set up an engine, call the services or the events journal directly, and read back the JSON
 * lines on disk along with the file's mode, folder and size. The scripted tests create their
 * objects directly: they set the answers first, make the calls, then look at the recorded calls
 * and counters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherLibrary.h"
#include "engine/services/DesktopPublisherLibrary.h"
#include "engine/services/EventsJournal.h"
#include "engine/services/HapticsPlugin.h"
#include "engine/services/LocalAttribution.h"
#include "support/ScriptedAttribution.h"
#include "support/ScriptedHaptics.h"
#include "support/ScriptedPublisherLibrary.h"
#include "support/EngineHarness.h"

namespace {

// Parses without exceptions, so a broken line fails the test with its text but is still added,
// which keeps the line count true. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    out.push_back(j);
  }
  return out;
}

TEST(DesktopServices, EveryCallBecomesOneJsonLineInAPrivateFile) {
  testing_support::EngineHarness h;
  auto* lib = engine::PublisherLibrary::Current();
  auto* attribution = engine::Attribution::Current();
  ASSERT_NE(lib, nullptr);
  ASSERT_NE(attribution, nullptr);
  lib->Init("app-token-secret", "cfgkey");
  lib->determineAdvertisingInfo();
  EXPECT_FALSE(lib->CheckIdfa());
  EXPECT_EQ(lib->IDFA(), "");
  lib->SendEvent("level_start", R"({"level":3,"stage":0,"context":""})", "");
  // Neither argument text nor encoding is valid here: nlohmann's dump throws on a byte that is not
  // UTF-8 by default, yet the call must still leave one line that parses.
  lib->SendEvent("odd", "not json \xff", "[1,2]");
  // Two to the power of 40 does not fit in 32 bits, so a narrowed value would show up in the
  // journal.
  lib->firebaseLevelEnd(int64_t{1} << 40);
  lib->initializeFB();
  lib->initializeGameAnalytics("ga-key-secret", "ga-secret", "1.0");
  lib->showRatePopup();
  engine::AttributionConfig config;
  config.appToken = "attr-token-secret";
  config.needsCost = true;
  config.externalDeviceId = "dev";
  config.urlStrategy = "india";
  // There is no attribution before Start, while after it the answer is there on the first query.
  EXPECT_FALSE(attribution->GetAttribution().has_value());
  attribution->Start(config);
  attribution->TrackAdRevenue({engine::Attribution::kMediationRevenueSource, 0.25, "USD", "Desktop", "banner"});
  auto info = attribution->GetAttribution();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->network, "Organic");

  auto file = h.dataDir() / engine::EventsJournal::kFileName;
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto lines = ReadLines(file);
  // Eight publisher calls and two attribution calls. The queries CheckIdfa, IDFA and
  // GetAttribution leave no line.
  ASSERT_EQ(lines.size(), 10u);
  std::vector<std::string> calls;
  for (auto& l : lines) calls.push_back(l["service"].get<std::string>() + "." + l["call"].get<std::string>());
  EXPECT_EQ(calls, (std::vector<std::string>{"publisher.Init", "publisher.determineAdvertisingInfo",
                                             "publisher.SendEvent", "publisher.SendEvent",
                                             "publisher.firebaseLevelEnd", "publisher.initializeFB",
                                             "publisher.initializeGameAnalytics", "publisher.showRatePopup",
                                             "attribution.Start", "attribution.TrackAdRevenue"}));
  EXPECT_EQ(lines[2]["args"][0], "level_start");
  // The event's JSON text is stored as a nested object, not as an escaped string, so its fields
  // can be read directly.
  EXPECT_EQ(lines[2]["args"][1]["level"], 3);
  EXPECT_EQ(lines[4]["args"][0], int64_t{1} << 40);
  EXPECT_EQ(lines[8]["args"]["urlStrategy"], "india");
  EXPECT_EQ(lines[9]["args"]["revenue"], 0.25);
  // Credentials stay out of the journal.
  std::ifstream in(file);
  // Searches the raw text, so a credential is found whatever field it might have ended up in.
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* secret : {"app-token-secret", "ga-key-secret", "ga-secret", "attr-token-secret"})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST(DesktopServices, TheJournalIsKeptInTheStateFolderAndAnOldOneMovesThereOnce) {
  testing_support::TempDir data, state;
  std::ofstream(data.path() / engine::EventsJournal::kFileName) << "{\"old\":1}\n";
  std::ofstream(data.path() / engine::EventsJournal::kOlderFileName) << "{\"older\":1}\n";
  // Starts an engine on the two folders and sends one event; the caller resets the result, so each
  // start begins with the previous engine gone.
  auto start = [&] {
    engine::RuntimeOptions o;
    o.dataDir = data.path();
    o.stateDir = state.path();
    auto runtime = std::make_unique<engine::Runtime>(std::move(o));
    engine::PublisherLibrary::Current()->SendEvent("level_start", "{}", "");
    return runtime;
  };
  start().reset();
  EXPECT_FALSE(std::filesystem::exists(data.path() / engine::EventsJournal::kFileName));
  EXPECT_FALSE(std::filesystem::exists(data.path() / engine::EventsJournal::kOlderFileName));
  auto lines = ReadLines(state.path() / engine::EventsJournal::kFileName);
  // The moved line comes first and the new event is appended to it, so the move takes place before
  // the first write.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"old":1})"));
  EXPECT_EQ(lines[1]["call"], "SendEvent");
  EXPECT_EQ(ReadLines(state.path() / engine::EventsJournal::kOlderFileName).size(), 1u);

  // A journal that turns up in the data folder later (an older version run again) replaces nothing.
  std::ofstream(data.path() / engine::EventsJournal::kFileName) << "{\"stray\":1}\n";
  start().reset();
  // The old line and one event from each start make three. The stray file is neither merged nor
  // deleted.
  EXPECT_EQ(ReadLines(state.path() / engine::EventsJournal::kFileName).size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(data.path() / engine::EventsJournal::kFileName));
}

TEST(DesktopServices, AFullJournalMovesAsideSoTwoFilesAtMostAreKept) {
  testing_support::EngineHarness h;
  engine::EventsJournal journal(h.dataDir(), 300);
  // Numbers the events 0 to 39, so that gaps and dropped lines can be recognised afterwards.
  for (int i = 0; i < 40; ++i) journal.Append("publisher", "SendEvent", nlohmann::json::array({"level_start", i}));
  auto current = ReadLines(h.dataDir() / engine::EventsJournal::kFileName);
  auto older = ReadLines(h.dataDir() / engine::EventsJournal::kOlderFileName);
  // Both lists must have entries before front and back are used on them below.
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  // Nothing but the newest lines: the file before the last move was dropped.
  EXPECT_EQ(current.back()["args"][1], 39);
  // The number that ends the older file is followed directly by the first in the current one, so
  // no line is lost when the file moves aside.
  EXPECT_EQ(older.back()["args"][1].get<int>() + 1, current.front()["args"][1].get<int>());
  EXPECT_LT(current.size() + older.size(), 40u);
  struct stat st {};
  ASSERT_EQ(stat((h.dataDir() / engine::EventsJournal::kOlderFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Leaves 100 bytes over the limit of 300, as room for a line that crosses it.
  EXPECT_LT(st.st_size, 300 + 100);
}

TEST(DesktopServices, LocaleAndHapticsOfADesktop) {
  testing_support::TempDir dir;
  engine::RuntimeOptions o;
  o.dataDir = dir.path();
  o.language = "hi_IN";
  engine::Runtime runtime(std::move(o));
  EXPECT_EQ(engine::PublisherLibrary::Current()->getDefaultLocaleLanguage(), "hi");
  auto* haptics = engine::HapticsPlugin::Current();
  ASSERT_NE(haptics, nullptr);
  EXPECT_FALSE(haptics->IsSupported());
  // Unsupported haptics must still accept the call; an exception here would fail the test.
  haptics->Execute(0);
}

TEST(ScriptedServices, PublisherLibraryScriptsTheAdvertisingIdAndTheLocale) {
  engine::ScriptedPublisherLibrary lib;
  // The count is the number of checks that answer true: two do, the third answers false, and all
  // three are counted as reads.
  lib.ScriptAdvertisingId("idfa-1", 2);
  lib.determineAdvertisingInfo();
  EXPECT_TRUE(lib.CheckIdfa());
  EXPECT_TRUE(lib.CheckIdfa());
  EXPECT_FALSE(lib.CheckIdfa());
  EXPECT_EQ(lib.IDFA(), "idfa-1");
  EXPECT_EQ(lib.checkIdfaReads(), 3);

  // With a count of -1 the answer stays true however often it is asked.
  lib.ScriptAdvertisingId("", -1);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(lib.CheckIdfa());

  lib.ScriptLocale("hi");
  EXPECT_EQ(lib.getDefaultLocaleLanguage(), "hi");
  lib.ThrowFromLocale("no locale");
  EXPECT_THROW(lib.getDefaultLocaleLanguage(), std::runtime_error);

  lib.Init("tok", "key");
  lib.SendEvent("ping", "{}", "[60,59]");
  lib.firebaseLevelEnd(7);
  auto sends = lib.CallsOf("SendEvent");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].args, (std::vector<std::string>{"ping", "{}", "[60,59]"}));
  EXPECT_EQ(lib.CallsOf("Init")[0].args, (std::vector<std::string>{"tok", "key"}));
  // Arguments are recorded as text, so the number 7 is compared as a string.
  EXPECT_EQ(lib.CallsOf("firebaseLevelEnd")[0].args[0], "7");
}

TEST(ScriptedServices, AttributionAnswersAfterKPolls) {
  engine::ScriptedAttribution attribution;
  EXPECT_FALSE(attribution.GetAttribution().has_value());  // unscripted: never
  engine::AttributionInfo info;
  info.network = "NetworkX";
  info.trackerToken = "tt";
  // The next five polls come back empty and the sixth has the answer.
  attribution.Script(5, info);
  int empty = 0;
  while (!attribution.GetAttribution()) ++empty;
  EXPECT_EQ(empty, 5);
  // Polls before the script count as well: one unscripted, five empty and one answered. Later
  // polls go on returning the same answer.
  EXPECT_EQ(attribution.polls(), 7);
  EXPECT_EQ(attribution.GetAttribution()->network, "NetworkX");
  EXPECT_FALSE(attribution.GetAttribution()->adid.has_value());
  attribution.Start({});
  attribution.TrackAdRevenue({"s", 1.5, "USD", "n", "p"});
  EXPECT_EQ(attribution.starts().size(), 1u);
  EXPECT_EQ(attribution.revenue().at(0).revenue, 1.5);
}

TEST(ScriptedServices, HapticsCountAndThrowAsTold) {
  engine::ScriptedHaptics haptics;
  EXPECT_TRUE(haptics.IsSupported());
  haptics.Execute(0);
  haptics.throwOnExecute = true;
  EXPECT_THROW(haptics.Execute(0), std::runtime_error);
  haptics.throwOnSupportQuery = true;
  EXPECT_THROW(haptics.IsSupported(), std::runtime_error);
  // The Execute that threw is not recorded, whereas the support query that threw is counted, which
  // makes two.
  EXPECT_EQ(haptics.executed(), std::vector<int>{0});
  EXPECT_EQ(haptics.supportQueries(), 2);
}

}  // namespace
