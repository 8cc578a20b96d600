#include "game/core/LevelAnalytics.h"
#include "game/publishing/KelvoraPlatformManager.h"
#include "PublishingFixture.h"

using namespace publishing_test;
using game::Kelvora;
using game::KelvoraPlatformManager;

namespace {

using Events_ = PublishingTest;

TEST_F(Events_, TheRecordCarriesEveryMemberInItsOrder) {
  auto& k = Kelvora::state();
  k.appVersion = "1.0";
  k.device = "PC";
  k.deviceId = "id";
  k.deviceIDFA = "";
  k.deviceOS = "Linux";
  k.source = "src";
  EXPECT_EQ(KelvoraPlatformManager::EventJson(3, 1, "ctx", "pl", "net", 0.25),
            R"({"level":3,"stage":1,"context":"ctx","app_ver":"1.0","device":"PC","device_id":"id","device_idfa":"",)"
            R"("device_os":"Linux","source":"src","campaign":"","creative":"","tracker":"","external_device_id":"",)"
            R"("source_app_id":"","placement":"pl","ad_network":"net","revenue":0.25})");
}

TEST_F(Events_, ARevenueOfMinusOneIsReportedAsZero) {
  for (double revenue : {-1.0, -5.0}) {
    auto record = engine::json::Parse(KelvoraPlatformManager::EventJson(0, 0, "", "", "", revenue));
    EXPECT_DOUBLE_EQ(record["revenue"].get<double>(), 0.0);
  }
  auto kept = engine::json::Parse(KelvoraPlatformManager::EventJson(0, 0, "", "", "", -0.5));
  EXPECT_DOUBLE_EQ(kept["revenue"].get<double>(), -0.5);
}

TEST_F(Events_, CurrencyEventsCarryAmountTotalAndPlace) {
  StartWithConfig("{}");
  Kelvora::SoftIncome(5, 120, "shop");
  Kelvora::HardOutcome(1, 0, "say \"hi\"");
  EXPECT_EQ(EventsNamed("soft_income")[0].record["context"], R"({"amount":5,"total":120,"place":"shop"})");
  // A quote in the place cannot break the record.
  auto hard = engine::json::Parse(EventsNamed("hard_outcome")[0].record["context"].get<std::string>());
  ASSERT_FALSE(hard.is_discarded());
  EXPECT_EQ(hard["place"], "say \"hi\"");
}

TEST_F(Events_, PlatformCallsPassTheirArguments) {
  StartWithConfig("{}");
  Kelvora::FirebaseLevelEnd(4);
  Kelvora::showRatePopup();
  ASSERT_EQ(library.CallsOf("firebaseLevelEnd").size(), 1u);
  EXPECT_EQ(library.CallsOf("firebaseLevelEnd")[0].args[0], "4");
  EXPECT_EQ(library.CallsOf("showRatePopup").size(), 1u);
}

// Completing a world reports its number; the world named by the remote
// "firebase_level_end" (4 built in) also sends the one end-of-level call.
TEST_F(Events_, LevelAnalyticsReportTheWorldAndTheExtraEndOfLevelCallOnce) {
  StartWithConfig("{}");
  ASSERT_EQ(Kelvora::remoteConfig().firebase_level_end, 4);
  for (int world : {3, 4, 5}) game::LevelAnalytics::LevelCompleted(world, "ignored");
  game::LevelAnalytics::LevelFailed(6, "ignored");
  game::LevelAnalytics::LevelStarted(7);
  auto completed = EventsNamed("level_complete");
  ASSERT_EQ(completed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(completed[static_cast<size_t>(i)].record["level"], 3 + i);
    EXPECT_EQ(completed[static_cast<size_t>(i)].record["context"], "");
  }
  ASSERT_EQ(library.CallsOf("firebaseLevelEnd").size(), 1u);
  EXPECT_EQ(library.CallsOf("firebaseLevelEnd")[0].args[0], "4");
  ASSERT_EQ(EventsNamed("level_fail").size(), 1u);
  EXPECT_EQ(EventsNamed("level_fail")[0].record["level"], 6);
  ASSERT_EQ(EventsNamed("level_start").size(), 1u);
  EXPECT_EQ(EventsNamed("level_start")[0].record["level"], 7);
}

// The fps ping samples in real time; frames of 1/16 s give about 16 a second.
void StepExact(testing_support::EngineHarness& h, double seconds) { h.Step(static_cast<int>(seconds * 16), 0.0625); }

// The samples of a ping's list; each must be a plausible 16-frame second.
size_t Samples(const std::string& list) {
  auto parsed = engine::json::Parse(list);
  if (!parsed.is_array()) return 999;
  for (auto& v : parsed) EXPECT_TRUE(v == 16 || v == 15) << list;
  return parsed.size();
}

TEST_F(Events_, PingsComeEveryTwentySecondsAndALevelStartSendsThePendingSamples) {
  StartWithConfig("{}");
  StepExact(*h, 19.5);
  EXPECT_TRUE(EventsNamed("ping").empty());
  StepExact(*h, 1);
  auto pings = EventsNamed("ping");
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0].record["level"], 0);
  EXPECT_EQ(pings[0].record["context"], "");
  EXPECT_EQ(Samples(pings[0].extra), 19u);  // the first ping of a stretch

  StepExact(*h, 3);
  Kelvora::LevelStart(6, "");
  StepExact(*h, 1);
  pings = EventsNamed("ping");
  ASSERT_EQ(pings.size(), 2u);
  EXPECT_EQ(pings[1].record["level"], 0);  // the samples before the level
  EXPECT_EQ(Samples(pings[1].extra), 4u);  // the one after the first ping and three more

  StepExact(*h, 4);
  Kelvora::LevelComplete(6, "");
  StepExact(*h, 1);
  pings = EventsNamed("ping");
  ASSERT_EQ(pings.size(), 3u);
  EXPECT_EQ(pings[2].record["level"], 6);
  EXPECT_EQ(Samples(pings[2].extra), 4u);  // the tick at which the level began is dropped
}

// Headless frames of 1/60 s take far less wall-clock time than that.
TEST_F(Events_, HeadlessSamplesCountTheFramesOfASteppedSecond) {
  StartWithConfig("{}");
  for (int i = 0; i < 21 * 60; ++i) {
    h->clock().Advance(1.0 / 600.0);
    h->runtime().Step(1.0 / 60.0);
  }
  auto pings = EventsNamed("ping");
  ASSERT_EQ(pings.size(), 1u);
  auto samples = engine::json::Parse(pings[0].extra);
  ASSERT_EQ(samples.size(), 19u) << pings[0].extra;
  for (auto& v : samples) EXPECT_TRUE(v == 60 || v == 59) << pings[0].extra;
}

TEST_F(Events_, APauseGivesOneLowSampleOverItsWholeLength) {
  StartWithConfig("{}");
  StepSeconds(2);
  h->Step(1, 60.0);  // a minute away in one frame
  StepSeconds(17.5);
  auto pings = EventsNamed("ping");
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_NE(pings[0].extra.find(",0,"), std::string::npos) << pings[0].extra;
}

}  // namespace
