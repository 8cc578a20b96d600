/*
 * Checks how Kelvora polls the attribution service after its start and what it does with the
 * answer. Reads come every five seconds, and a test scripts from which read on an attribution is
 * available. A network that differs from the stored source is sent as conversion_data and saved as
 * the new source; an equal one sends nothing. The last test skips the polling and passes
 * conversion data in directly.
 */
#include "engine/platform/DataFolder.h"
#include "game/publishing/KelvoraAttribution.h"
#include "PublishingFixture.h"

using namespace publishing_test;
using game::Kelvora;

namespace {

class AttributionStart : public PublishingTest {
 protected:
  // Only the network varies between tests, as it alone decides whether an attribution counts as
  // new.
  static engine::AttributionInfo Info(const std::string& network) {
    engine::AttributionInfo a;
    a.adid = "adid-1";
    a.network = network;
    a.campaign = "camp";
    a.creative = "crea";
    a.adgroup = "group";
    a.trackerToken = "tok";
    a.trackerName = "name";
    return a;
  }
  void StartWithAdjust() { StartWithConfig(R"({"game_settings":{"adjust_id":"adj-token"}})"); }
};

TEST_F(AttributionStart, AFirstReadIsForwardedStoredAndEndsThePolling) {
  // The read index starts at 0, so this answers the first read, and tryCount in the event is 0 as
  // well.
  attribution.Script(0, Info("Organic"));
  StartWithAdjust();
  h->Step(1);
  ASSERT_EQ(attribution.starts().size(), 1u);
  const engine::AttributionConfig& c = attribution.starts()[0];
  EXPECT_EQ(c.appToken, "adj-token");
  EXPECT_EQ(c.environment, engine::AttributionEnvironment::Production);
  EXPECT_EQ(c.logLevel, engine::AttributionLogLevel::Verbose);
  EXPECT_TRUE(c.needsCost);
  EXPECT_EQ(c.externalDeviceId, Kelvora::state().deviceId);
  EXPECT_EQ(c.urlStrategy, "india");
  EXPECT_EQ(EventsNamed("attribution_start")[0].record["context"], "adj-token");

  // Just past the first read at 5 s.
  StepSeconds(5.1);
  auto conversion = EventsNamed("conversion_data");
  ASSERT_EQ(conversion.size(), 1u);
  EXPECT_EQ(conversion[0].record["context"],
            R"({"adid":"adid-1","network":"Organic","adgroup":"group","campaign":"camp","creative":"crea",)"
            R"("clickLabel":"","trackerName":"name","trackerToken":"tok","tryCount":0})");
  const auto& k = Kelvora::state();
  EXPECT_EQ(k.source, "Organic");
  EXPECT_EQ(k.tracker, "tok");
  EXPECT_EQ(k.externalDeviceId, "adid-1");
  EXPECT_EQ(k.sourceAppId, "group");
  EXPECT_EQ(k.savedSettings.source, "Organic");
  EXPECT_FALSE(Kelvora::CheckSource());
  // Later events carry the new source.
  Kelvora::SendEvent("after", "");
  EXPECT_EQ(EventsNamed("after")[0].record["source"], "Organic");
  StepSeconds(30);
  // Thirty more seconds would have held six further reads, so a count of 1 shows that the polling
  // ended.
  EXPECT_EQ(attribution.polls(), 1);
}

TEST_F(AttributionStart, TheSameStoredNetworkIsNotForwardedAgain) {
  // The settings file must exist before the start for its source to be the one compared.
  engine::AtomicFile::Write(h->dataDir() / "KelvoraSettings.json", R"({"source":"Organic"})");
  attribution.Script(0, Info("Organic"));
  StartWithAdjust();
  // Covers the reads due at 5 and 10 s.
  StepSeconds(12);
  EXPECT_EQ(EventsNamed("attribution_start").size(), 1u);
  EXPECT_TRUE(EventsNamed("conversion_data").empty());
}

TEST_F(AttributionStart, AnAttributionFirstSeenAtTheSixthReadKeepsThePollingGoing) {
  attribution.Script(5, Info("Net"));
  StartWithAdjust();
  // The sixth read, index 5, falls at 6 x 5 = 30 s.
  StepSeconds(30.2);
  auto conversion = EventsNamed("conversion_data");
  ASSERT_EQ(conversion.size(), 1u);
  EXPECT_NE(conversion[0].record["context"].get<std::string>().find("\"tryCount\":5"), std::string::npos);
  StepSeconds(20);
  // By 50.2 s ten reads were due and all ten happened, so the success at the sixth did not stop
  // them.
  EXPECT_EQ(attribution.polls(), 10);
  EXPECT_EQ(EventsNamed("conversion_data").size(), 1u);  // the network no longer differs
}

TEST_F(AttributionStart, AMissingNetworkDiffersFromAnEmptySource) {
  engine::AttributionInfo none;
  attribution.Script(0, none);
  StartWithAdjust();
  StepSeconds(5.1);
  EXPECT_EQ(EventsNamed("conversion_data").size(), 1u);
}

TEST_F(AttributionStart, ConversionDataSetsTheSourceAndCampaign) {
  StartWithConfig("{}");
  Kelvora::SendConversionData(engine::json::Json{{"af_status", "Organic"}, {"campaign", "c1"}}, "{\"raw\":1}");
  EXPECT_EQ(EventsNamed("conversion_data")[0].record["context"], "{\"raw\":1}");
  EXPECT_EQ(Kelvora::state().source, "Organic");
  EXPECT_EQ(Kelvora::state().savedSettings.campaign, "c1");
  // With both keys present media_source wins over af_status, which served as the source above when
  // it stood alone. The missing campaign leaves the earlier "c1" in place.
  Kelvora::SendConversionData(engine::json::Json{{"media_source", "fb"}, {"af_status", "Non-organic"}}, "{}");
  EXPECT_EQ(Kelvora::state().source, "fb");
  EXPECT_EQ(Kelvora::state().campaign, "c1");
}

}  // namespace
