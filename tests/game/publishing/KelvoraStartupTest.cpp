/*
 * Runs the whole publishing start-up with the platform library, the server and the ad SDK
 * scripted, and checks its order: advertising id, configuration request, library start, then the
 * app_start event. Tests either call Kelvora::Init() and step frames themselves, to look at a
 * moment in between, or use StartWithConfig to begin from a finished start. From there they check
 * what is saved to the settings file, which events go out, and how focus changes, pauses and
 * logged exceptions are handled. The static state in Kelvora ties these together: level calls
 * change it, the settings file keeps part of it, and later events report it.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemInfo.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/KelvoraDebug.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "PublishingFixture.h"
#include "support/KelvoraHold.h"

using namespace publishing_test;
using game::Kelvora;

namespace {

// The path lies in the harness's data folder, so a test can put a file there before Init() reads
// it.
std::string SettingsPath(testing_support::EngineHarness& h) { return (h.dataDir() / "KelvoraSettings.json").string(); }

std::string ReadFile(const std::string& path) {
  std::string text;
  engine::AtomicFile::Read(path, text);
  return text;
}

unsigned Mode(const std::string& path) {
  struct stat st {};
  // The struct starts zeroed and the result of stat is not checked, so a missing file shows as
  // mode 0 and fails a comparison with 0600.
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

int CountObjectsNamed(const std::string& name) {
  int n = 0;
  // Null entries are skipped before the name is read.
  for (auto& go : engine::Context::Current().objects())
    if (go && go->name == name) ++n;
  return n;
}

using KelvoraStartup = PublishingTest;

TEST_F(KelvoraStartup, StartsOnceAndWritesADeviceIdIntoAFreshSettingsFile) {
  AnswerConfig("{}");
  Kelvora::Init();
  // Init() is called again both while the start is running and after it has finished, since either
  // could create a second object or start the library twice.
  Kelvora::Init();
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 600));
  Kelvora::Init();
  EXPECT_EQ(CountObjectsNamed("[Kelvora]"), 1);
  EXPECT_EQ(library.CallsOf("determineAdvertisingInfo").size(), 1u);
  EXPECT_EQ(library.CallsOf("Init").size(), 1u);

  std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(Kelvora::state().deviceId, id);
  // The whole text is compared, so the order of the fields, their names and the defaults of a
  // fresh file are all fixed by this line.
  EXPECT_EQ(ReadFile(SettingsPath(*h)),
            "{\"deviceId\":\"" + id +
                "\",\"source\":\"\",\"campaign\":\"\",\"creative\":\"\",\"tracker\":\"\",\"externalDeviceId\":\"\","
                "\"sourceAppId\":\"\",\"level\":0,\"stage\":0,\"trackingPopupShown\":false,\"registeredSKAD\":false}");
  EXPECT_EQ(Mode(SettingsPath(*h)), 0600u);
}

TEST_F(KelvoraStartup, SavedValuesSurviveAndAnEmptyDeviceIdIsReplaced) {
  // An empty id counts as no id and is filled in, while the values saved next to it have to come
  // through the same load unchanged.
  engine::AtomicFile::Write(SettingsPath(*h), R"({"deviceId":"","source":"net","campaign":"c","level":4,"stage":2})");
  StartWithConfig("{}");
  EXPECT_EQ(Kelvora::state().deviceId, engine::SystemInfo::deviceUniqueIdentifier());
  EXPECT_EQ(Kelvora::state().source, "net");
  EXPECT_EQ(Kelvora::state().campaign, "c");
  // app_start carries the saved level and stage.
  auto start = EventsNamed("app_start");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].record["level"], 4);
  EXPECT_EQ(start[0].record["stage"], 2);
  EXPECT_EQ(start[0].record["context"], "07-03-2022 (1)");
  EXPECT_EQ(start[0].record["source"], "net");
}

TEST_F(KelvoraStartup, KeepsAWrittenDeviceId) {
  // The counterpart of the case above: an id that is present wins over the device's own one, so an
  // installation keeps its identity.
  engine::AtomicFile::Write(SettingsPath(*h), R"({"deviceId":"kept-id"})");
  StartWithConfig("{}");
  EXPECT_EQ(Kelvora::state().deviceId, "kept-id");
}

TEST_F(KelvoraStartup, AnInvalidSettingsFileIsReportedAndOverwrittenByTheNextSave) {
  engine::AtomicFile::Write(SettingsPath(*h), "{not json");
  testing_support::LogCapture log;
  StartWithConfig("{}");
  EXPECT_TRUE(log.Contains("Kelvora save file was invalid!"));
  // Starting a level saves the settings, which replaces the broken text; the file is then parsed
  // to show that it is valid again.
  Kelvora::LevelStart(7, "");
  auto saved = engine::json::FromJsonText<game::KelvoraSavedSettings>(ReadFile(SettingsPath(*h)));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->level, 7);
}

TEST_F(KelvoraStartup, AFailedSettingsWriteIsLoggedAndTheStartGoesOn) {
  std::filesystem::create_directory(SettingsPath(*h) + "");  // a folder where the file should be
  // The capture spans the whole test, so the counts further down include the failure during the
  // start.
  testing_support::LogCapture log;
  StartWithConfig("{}");
  EXPECT_TRUE(log.Contains("Setting save exception: "));
  EXPECT_FALSE(Kelvora::state().deviceId.empty());
  // Each level start saves again: the failure is reported once, until a save works.
  for (int level = 1; level <= 3; ++level) Kelvora::LevelStart(level, "");
  // Counts over all lines so far, so the expected numbers are running totals and not counts per
  // step.
  auto failures = [&] {
    int n = 0;
    for (const auto& l : log.lines) n += l.message.rfind("Setting save exception: ", 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(failures(), 1);
  // Removing the folder clears the way: the save for level 4 works, and that success is what
  // allows the next failure to be reported.
  std::filesystem::remove(SettingsPath(*h));
  Kelvora::LevelStart(4, "");
  EXPECT_EQ(engine::json::FromJsonText<game::KelvoraSavedSettings>(ReadFile(SettingsPath(*h)))->level, 4);
  // The path now holds the file of level 4, which must go before a folder can take its place and
  // make saving fail again.
  std::filesystem::remove(SettingsPath(*h));
  std::filesystem::create_directory(SettingsPath(*h));
  Kelvora::LevelStart(5, "");
  EXPECT_EQ(failures(), 2) << "a new failure after a good save is reported";
}

TEST_F(KelvoraStartup, WaitsForTheAdvertisingIdThenTheConfigurationAnswer) {
  // The id is ready after three reads, one per step. The request has to wait for it, because the
  // id is part of the URL.
  library.ScriptAdvertisingId("idfa-1", 3);
  http->Answer(ConfigUrl(), 200, "{}", 1.0);
  Kelvora::Init();
  h->Step(3);
  EXPECT_TRUE(http->requests().empty());  // CheckIdfa read true three times
  EXPECT_EQ(library.checkIdfaReads(), 3);
  // The fourth step sees the id and sends the request in the same frame.
  h->Step(1);
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_EQ(Kelvora::state().deviceIDFA, "idfa-1");
  const auto& request = http->requests()[0];
  EXPECT_NE(request.url.find("&device_idfa=idfa-1&device_id=" + Kelvora::state().deviceId), std::string::npos);
  EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_DOUBLE_EQ(request.timeoutSeconds, 5);
  // Thirty steps are meant to end before the answer's delay of one second is over, so the start is
  // still open here.
  h->Step(30);
  EXPECT_FALSE(Kelvora::initialized());
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 60));
  auto init = library.CallsOf("Init");
  ASSERT_EQ(init.size(), 1u);
  // The order counts: the token first, then the key.
  EXPECT_EQ(init[0].args, (std::vector<std::string>{kToken, kKey}));
}

TEST_F(KelvoraStartup, AnUnansweredRequestEndsTheStartUpAfterItsTimeOut) {
  http->NeverAnswer(ConfigUrl());
  // The shipped document asks for the consent step, which the ad SDK's start ends.
  ads.On(engine::AdOperation::InitializeSdk, {engine::AdStep(1, engine::AdCallback::SdkInitialized)});
  Kelvora::Init();
  // Steps to just before and just after the five-second limit, 4.8 s and 5.3 s. The consent step
  // scripted above has to fit into that last half second as well.
  StepSeconds(4.8);
  EXPECT_FALSE(Kelvora::initialized());
  StepSeconds(0.5);
  EXPECT_TRUE(Kelvora::initialized());
}

TEST_F(KelvoraStartup, EventsBeforeTheStartUpEndsAreLost) {
  // The delay keeps the start-up open while the two events below are sent.
  http->Answer(ConfigUrl(), 200, "{}", 0.5);
  Kelvora::Init();
  Kelvora::LevelStart(3, "");
  Kelvora::SendEvent(game::KelvoraConfig::kEventX5Reached, "X5 modifier reached");
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 200));
  // The early events are dropped and not queued: after the start, app_start stands alone, and the
  // same LevelStart call made again now gets through.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"app_start"});
  Kelvora::LevelStart(3, "");
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_start", "level_start"}));
}

TEST_F(KelvoraStartup, HeldInitialisationWaitsUntilReleased) {
  testing_support::HoldKelvoraInitialization(true);
  AnswerConfig("{}");
  Kelvora::Init();
  // Thirty seconds are far longer than the request's limit, so it is the hold that keeps the start
  // open and not a pending answer.
  StepSeconds(30);
  EXPECT_FALSE(Kelvora::initialized());
  // Even app_start has to wait for the release.
  EXPECT_TRUE(Events().empty());
  testing_support::HoldKelvoraInitialization(false);
  h->Step(2);
  EXPECT_TRUE(Kelvora::initialized());
}

TEST_F(KelvoraStartup, OptionalServicesStartOnlyWithTheirIds) {
  // An id that is present but empty, as adjust_id here, counts as missing.
  StartWithConfig(R"({"game_settings":{"facebook_id":"fb","ga_key":"gk","ga_secret":"gs","adjust_id":""}})");
  EXPECT_EQ(library.CallsOf("initializeFB").size(), 1u);
  auto ga = library.CallsOf("initializeGameAnalytics");
  ASSERT_EQ(ga.size(), 1u);
  EXPECT_EQ(ga[0].args, (std::vector<std::string>{"gk", "gs", engine::Application::version()}));
  // Leaves time for a delayed start, so that the absence of attribution is not just a matter of
  // looking too early.
  StepSeconds(20);
  EXPECT_TRUE(attribution.starts().empty());
  EXPECT_TRUE(EventsNamed("attribution_start").empty());
}

TEST_F(KelvoraStartup, EventsReportTheDocumentVersionOnlyWhenItIsSet) {
  StartWithConfig(R"({"version":"2.5"})");
  EXPECT_EQ(EventsNamed("app_start")[0].record["app_ver"], "2.5");
}

TEST_F(KelvoraStartup, EventsReportTheApplicationVersionWhenTheDocumentHasNone) {
  StartWithConfig(R"({"version":""})");
  EXPECT_EQ(EventsNamed("app_start")[0].record["app_ver"], engine::Application::version());
}

TEST_F(KelvoraStartup, TestAdsWithConsentEnabledStillFinishTheStartUp) {
  // Test ads leave the ad SDK unstarted, so no SdkInitialized callback arrives to end the consent
  // step. The start has to finish without it although consent is switched on.
  StartWithConfig(R"({"ad_config":{"test_ads":true},"internals":{"gdpr_enabled":true}})");
  EXPECT_EQ(ads.CountCalls("InitializeSdk"), 0);
}

TEST_F(KelvoraStartup, LevelStartIsSavedAndReportedByLaterEvents) {
  StartWithConfig("{}");
  // Sets the stage to 3 before the level starts. The saved file and later events must carry both
  // numbers, so LevelStart may not reset the stage in the state.
  Kelvora::StageStart(1, 3, "");
  Kelvora::LevelStart(7, "");
  auto saved = engine::json::FromJsonText<game::KelvoraSavedSettings>(ReadFile(SettingsPath(*h)));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->level, 7);
  EXPECT_EQ(saved->stage, 3);
  Kelvora::SendEvent("custom", "ctx");
  Kelvora::SendAdEvent("int_start", "ad_interstitial_next_level", "ad_interstitial_next_level");
  for (const char* name : {"custom", "int_start"}) {
    auto e = EventsNamed(name);
    ASSERT_EQ(e.size(), 1u) << name;
    EXPECT_EQ(e[0].record["level"], 7);
    EXPECT_EQ(e[0].record["stage"], 3);
  }
  // The level_start event is the exception: it reports stage 0 although the state holds 3 at that
  // moment.
  EXPECT_EQ(EventsNamed("level_start")[0].record["stage"], 0);
  EXPECT_TRUE(Kelvora::state().levelInProgress);
  Kelvora::LevelFail(7, "");
  EXPECT_FALSE(Kelvora::state().levelInProgress);
}

// The limit is 120 s away: 119 s changes nothing, while 120 s starts the library a second time and
// sends another app_start, this time with an empty context.
TEST_F(KelvoraStartup, ALongFocusLossRestartsThePlatformSession) {
  StartWithConfig("{}");
  auto& rt = h->runtime();
  rt.SetApplicationFocused(true);  // before any loss: nothing
  rt.SetApplicationFocused(false);
  // Moves the clock directly instead of stepping frames, so no other timer runs on.
  utc += 119;
  rt.SetApplicationFocused(true);
  EXPECT_EQ(library.CallsOf("Init").size(), 1u);
  rt.SetApplicationFocused(false);
  utc += 120;
  rt.SetApplicationFocused(true);
  EXPECT_EQ(library.CallsOf("Init").size(), 2u);
  auto starts = EventsNamed("app_start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].record["context"], "");
}

TEST_F(KelvoraStartup, APauseStampsTheTimeAwayAndResumingDoesNothing) {
  StartWithConfig("{}");
  // Rounding half up would give 1700000001; half to even gives 1700000000, which is what the check
  // below expects.
  utc = 1700000000.5;  // halves round to even
  h->runtime().SetApplicationPaused(true);
  EXPECT_EQ(Kelvora::state().lastPauseTime, 1700000000);
  // Far beyond the 120 s that restart the session after a focus loss, which shows that returning
  // from a pause does not go by that rule.
  utc += 300;
  h->runtime().SetApplicationPaused(false);
  EXPECT_EQ(library.CallsOf("Init").size(), 1u);
}

TEST_F(KelvoraStartup, ExceptionsAreForwardedAtMostOnceEveryFiveSeconds) {
  testing_support::LogCapture log;
  StartWithConfig("{}");
  // Falls into the window that opens with the run itself, so even the very first exception is
  // dropped.
  engine::Log::Write(engine::LogKind::Exception, "early", "stack");  // within the first 5 s
  engine::Log::Error("not an exception");
  // Six seconds clear the window. "first" then goes out, and "second", two seconds later, falls
  // into the window that "first" opened.
  StepSeconds(6);
  engine::Log::Write(engine::LogKind::Exception, "first", "at A");
  StepSeconds(2);
  engine::Log::Write(engine::LogKind::Exception, "second", "at B");
  auto sent = EventsNamed(Kelvora::kExceptionEvent);
  ASSERT_EQ(sent.size(), 1u);
  // The event's context is a string that holds JSON of its own, so it has to be parsed before its
  // fields can be compared.
  auto record = engine::json::Parse(sent[0].record["context"].get<std::string>());
  EXPECT_EQ(engine::json::Dump(record), R"({"scene":"Empty","exception":"first","stackTrace":"at A"})");
}

TEST_F(KelvoraStartup, AnExceptionFromABehaviourSaysWhereItCameFrom) {
  struct Crasher : engine::Behaviour {
    // Throws whenever it is called. Should the second step reach it again, the five-second limit
    // still leaves a single event.
    void LateUpdate() override { throw std::runtime_error("index out of range"); }
  };
  testing_support::LogCapture log;
  StartWithConfig("{}");
  StepSeconds(6);
  engine::GameObject::Create("Slot Reel")->AddComponent<Crasher>();
  h->Step(2);
  auto sent = EventsNamed(Kelvora::kExceptionEvent);
  ASSERT_EQ(sent.size(), 1u);
  auto record = engine::json::Parse(sent[0].record["context"].get<std::string>());
  EXPECT_EQ(record["exception"], "index out of range");
  // The trace is put together from the class name, the method and the object's name, so a report
  // can be followed back to one object in the scene.
  EXPECT_EQ(record["stackTrace"], "Crasher.LateUpdate () on \"Slot Reel\"");
}

TEST_F(KelvoraStartup, ExceptionsBeforeTheStartUpEndsAreDroppedButStillThrottle) {
  testing_support::LogCapture log;
  testing_support::HoldKelvoraInitialization(true);
  AnswerConfig("{}");
  Kelvora::Init();
  StepSeconds(8);
  ASSERT_FALSE(Kelvora::initialized());
  engine::Log::Write(engine::LogKind::Exception, "dropped", "");
  // The time of the last report moves on although nothing was sent. That is why "too soon", logged
  // a few frames later and after the start has finished, is dropped as well.
  EXPECT_GT(game::KelvoraDebug::lastReportTime(), 7.9f);
  testing_support::HoldKelvoraInitialization(false);
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 10));
  engine::Log::Write(engine::LogKind::Exception, "too soon", "");
  EXPECT_TRUE(EventsNamed(Kelvora::kExceptionEvent).empty());
}

}  // namespace
