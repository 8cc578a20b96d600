/*
 * Drives the publishing start-up against a scripted HTTP server and checks which configuration
 * ends up in force: the server's answer, the copy stored on disk, the shipped document or the
 * built-in values. The usual test first prepares the application version, the stored copy and the
 * server's answer, then calls Kelvora::Init() and steps frames until the configuration reports
 * itself initialized. That order matters, because the local copy is read and the request is sent
 * during those frames. Further tests cover the request's URL and number, and the separate blocking
 * call that asks the server for its time.
 */
#include <sys/stat.h>

#include "engine/platform/DataFolder.h"
#include "game/publishing/KelvoraRemoteConfig.h"
#include "game/publishing/LocalizationManager.h"
#include "PublishingFixture.h"

using namespace publishing_test;
using game::Kelvora;
using game::KelvoraRemoteConfig;

namespace {

// Drops the result of the read itself: the tests compare the text with the document they expect in
// the store.
std::string Read(const std::string& path) {
  std::string text;
  engine::AtomicFile::Read(path, text);
  return text;
}

// Adds to the shared fixture one way to script both kinds of outcome, so that a table of cases can
// hold answers and connection failures side by side.
class RemoteConfig : public PublishingTest {
 protected:
  // A status of 0 scripts a connection failure.
  void Script(const std::string& url, long status, const std::string& body, const std::string& error) {
    if (status) {
      http->Answer(url, status, body);
    } else {
      http->Fail(url, error);
    }
  }
};

TEST_F(RemoteConfig, WithNothingStoredNothingShippedAndNoAnswerEveryValueIsBuiltIn) {
  engine::Application::SetVersion("9.9.9");  // no document ships for this version
  http->NeverAnswer(ConfigUrl());
  // A marker put in before the start: if any document were applied, even one without this field,
  // the value would go back to a default or a sent number, so a surviving 42 shows that nothing
  // was written.
  Kelvora::remoteConfig().rate_us_level = 42;
  Kelvora::Init();
  // 4.8 s and then 0.5 s bracket the request's five-second limit: still waiting at 4.8, given up
  // by 5.3.
  StepSeconds(4.8);
  EXPECT_FALSE(KelvoraRemoteConfig::initialized());
  StepSeconds(0.5);
  EXPECT_TRUE(KelvoraRemoteConfig::initialized());
  EXPECT_EQ(Kelvora::remoteConfig().rate_us_level, 42);  // nothing was applied
  EXPECT_EQ(game::LocalizationManager::GetText("title"), "NOT FOUND[title]");
  // A request that timed out must not leave a stored copy behind, or the next start would take it
  // for a good one.
  EXPECT_FALSE(std::filesystem::exists(CachePath()));
}

TEST_F(RemoteConfig, AGoodAnswerReplacesTheStoredCopyWholeAndBecomesTheNextCopy) {
  // Stored and answered documents overlap only in box_mass. A merge would keep rate_us_level at 7
  // and the version at "3"; a whole replacement takes both back to their defaults.
  engine::AtomicFile::Write(CachePath(), R"({"game_config":{"rate_us_level":7,"box_mass":9},"version":"3"})");
  const std::string body = R"({"game_config":{"box_mass":2.5},"internals":{"banner_enabled":false}})";
  // The delay of 0.5 s leaves room for the three steps below to see the stored copy before the
  // answer lands.
  http->Answer(ConfigUrl(), 200, body, 0.5);
  Kelvora::Init();
  h->Step(3);
  // The stored copy is in force while the request runs.
  EXPECT_EQ(Kelvora::remoteConfig().rate_us_level, 7);
  EXPECT_EQ(KelvoraRemoteConfig::state().version, "3");
  ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
  EXPECT_FLOAT_EQ(Kelvora::remoteConfig().box_mass, 2.5f);
  // Compared with a freshly built config, so the test still holds when the default changes.
  EXPECT_EQ(Kelvora::remoteConfig().rate_us_level, game::RemoteGameConfig{}.rate_us_level);
  EXPECT_EQ(KelvoraRemoteConfig::state().version, "");
  EXPECT_FALSE(KelvoraRemoteConfig::state().gameInternalSettings.banner_enabled);
  // The answer names banner_enabled but not its neighbour, which therefore keeps its built-in
  // value: fields missing inside a section that was sent are filled with defaults too.
  EXPECT_TRUE(KelvoraRemoteConfig::state().gameInternalSettings.rewarded_enabled);
  // The store gets the server's text byte for byte, not a document written out again from the
  // parsed values.
  EXPECT_EQ(Read(CachePath()), body);
  struct stat st {};
  stat(CachePath().c_str(), &st);
  // The mask strips the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

struct FailureCase {
  const char* name;
  long status;  // 0: connection failure
  const char* body;
  // True where the transport itself failed. A bad status or an unreadable body is passed over
  // without an "Error: " line.
  bool logsError;
};

TEST_F(RemoteConfig, FailedOrUnreadableAnswersKeepTheStoredValues) {
  // The 404 case carries a well-formed document with rate_us_level 1, so a reader that looked at
  // the body without checking the status would turn the 7 into a 1.
  const FailureCase cases[] = {
      {"not found", 404, "{\"game_config\":{\"rate_us_level\":1}}", false},
      {"server error", 500, "", false},
      {"not json", 200, "<html>", false},
      {"json but no object", 200, "[1,2]", false},
      {"no connection", 0, "", true},
  };
  const std::string stored = R"({"game_config":{"rate_us_level":7}})";
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new fixture, so no stored file, scripted answer or static state carries
    // over from the case before. The framework's own TearDown pairs with the last SetUp made here.
    TearDown();
    SetUp();
    engine::AtomicFile::Write(CachePath(), stored);
    Script(ConfigUrl(), c.status, c.body, "Could not connect to server");
    // Must exist before Init(), since the lines of interest are written while the start-up runs.
    testing_support::LogCapture log;
    Kelvora::Init();
    ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
    EXPECT_EQ(Kelvora::remoteConfig().rate_us_level, 7);
    EXPECT_EQ(Read(CachePath()), stored);
    int errorLines = 0;
    // rfind with position 0 matches at the start of the text only, so this counts lines that begin
    // with "Error: " and not those that merely contain it.
    for (auto& l : log.lines) errorLines += l.message.rfind("Error: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(errorLines, c.logsError ? 1 : 0);
    EXPECT_EQ(log.Contains("Error: Could not connect to server"), c.logsError);
  }
}

TEST_F(RemoteConfig, AStoredCopyOfAnotherVersionIsNotReadAndTheShippedDocumentIsUsed) {
  // The version is part of the stored copy's path. With 1.0 running, the copy written for 0.9 is
  // passed over, and its "old" banner must not show up even though the server is offline.
  engine::AtomicFile::Write(CachePath("0.9"), R"({"ad_internals":{"banner_id":"old"}})");
  engine::Application::SetVersion("1.0");
  http->Fail(ConfigUrl(), "offline");
  Kelvora::Init();
  ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
  EXPECT_EQ(KelvoraRemoteConfig::state().adsInternalSettings.banner_id, "boxfling_banner");
}

struct BadStoredCopy {
  const char* name;
  bool isFolder;  // else a file that is not a document
  const char* line;
  const char* bannerInForce;  // before the answer
  // A folder at the path blocks the later save as well as the read, whereas a broken file can
  // simply be overwritten.
  bool saveFails;
};

// A copy that cannot be read or is not a document counts as none: it is thrown
// away and the shipped document steps in (so its consent switch holds). Either
// way the log names no file: the file name holds the config key.
TEST_F(RemoteConfig, BadStoredCopiesAreReportedWithoutTheKey) {
  const BadStoredCopy cases[] = {
      {"unreadable (a folder)", true, "LoadLocalGameConfig exception: ", "boxfling_banner", true},
      {"not a document", false, "LoadLocalGameConfig Resources exception: ", "boxfling_banner", false},
  };
  for (const BadStoredCopy& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    engine::Application::SetVersion("1.0");
    if (c.isFolder) {
      std::filesystem::create_directory(CachePath());
    } else {
      engine::AtomicFile::Write(CachePath(), "{broken");
    }
    http->Answer(ConfigUrl(), 200, R"({"ad_internals":{"banner_id":"answered"}})", 0.5);
    testing_support::LogCapture log;
    Kelvora::Init();
    // Three steps stay well inside the answer's delay of 0.5 s, so the banner seen next comes from
    // the local documents.
    h->Step(3);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(KelvoraRemoteConfig::state().adsInternalSettings.banner_id, c.bannerInForce);
    ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
    EXPECT_EQ(KelvoraRemoteConfig::state().adsInternalSettings.banner_id, "answered");
    EXPECT_EQ(log.Contains("Save exception: "), c.saveFails);
    // Without this check an empty log would let the loop below pass without having looked at
    // anything.
    EXPECT_FALSE(log.lines.empty());
    for (const auto& l : log.lines) {
      EXPECT_EQ(l.message.find(kKey), std::string::npos) << l.message;
      EXPECT_EQ(l.message.find(kToken), std::string::npos) << l.message;
    }
  }
}

// The consent switch comes with the shipped document: a stored copy that is of
// no use, whatever is wrong with it, must not leave the built-in "off" in force.
TEST_F(RemoteConfig, AStoredCopyOfNoUseIsThrownAwayAndTheShippedDocumentHolds) {
  // The ways to spoil the copy differ in where reading goes wrong: in the parse, in the type of
  // the root value, in a source that never ends, and in the size limit.
  enum class Bad { NotJson, NotAnObject, LinkToDevZero, OverTheCap };
  const struct {
    const char* name;
    Bad bad;
  } cases[] = {{"not json", Bad::NotJson},
               {"no object", Bad::NotAnObject},
               {"link to /dev/zero", Bad::LinkToDevZero},
               {"over the size cap", Bad::OverTheCap}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    engine::Application::SetVersion("1.0");
    switch (c.bad) {
      case Bad::NotJson:
        // Two braces open and one closes, so the text is cut short. It says gdpr_enabled false, so
        // keeping a half-read document would show in the consent check below.
        engine::AtomicFile::Write(CachePath(), R"({"internals":{"gdpr_enabled":false})");
        break;
      case Bad::NotAnObject:
        engine::AtomicFile::Write(CachePath(), "[1]");
        break;
      case Bad::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", CachePath());
        break;
      case Bad::OverTheCap:
        engine::AtomicFile::Write(CachePath(), "{}");
        // Growing the file pads it with zero bytes to one byte past the limit, the smallest size
        // that has to be refused.
        std::filesystem::resize_file(CachePath(), engine::AtomicFile::kMaxReadBytes + 1);
        break;
    }
    http->Fail(ConfigUrl(), "offline");
    Kelvora::Init();
    ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
    EXPECT_TRUE(KelvoraRemoteConfig::state().gameInternalSettings.gdpr_enabled);
    EXPECT_EQ(KelvoraRemoteConfig::state().adsInternalSettings.banner_id, "boxfling_banner");
    // symlink_status looks at the link itself. A plain exists() would follow it to /dev/zero and
    // report a file even when the path's own entry was being asked about.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(CachePath())));
  }
}

// Values a throw cannot live with are clamped for this run, and the answer is
// not stored: the next start, offline too, begins from the last good copy.
TEST_F(RemoteConfig, AnAnswerThatBreaksThrowsIsUsedClampedButNotStored) {
  const struct {
    const char* name;
    const char* gameConfig;
    // A piece of the warning that must name the offending field. Worlds are counted from 1 there,
    // so the second entry of the list is reported as "world 2".
    const char* warned;
  } cases[] = {
      {"heavy box", R"({"box_mass":1000})", "box_mass = 1000"},
      {"weightless box", R"({"box_mass":0})", "box_mass = 0"},
      {"never still", R"({"box_stay_time":1e9})", "box_stay_time"},
      {"stiff slingshot", R"({"elastic_sensitivity":0})", "elastic_sensitivity"},
      {"empty track, no hit points",
       R"({"worlds_json":"{\"worlds\":[{\"length\":50,\"boxHp\":20},{\"length\":0,\"boxHp\":0}]}"})",
       "world 2 length = 0"},
      {"one hit point", R"({"worlds_json":"{\"worlds\":[{\"length\":50,\"boxHp\":1}]}"})", "world 1 boxHp = 1"},
  };
  const std::string stored = R"({"game_config":{"rate_us_level":7}})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    engine::AtomicFile::Write(CachePath(), stored);
    // worlds_json is a string that itself holds JSON, hence the escaped quotes in the table; this
    // line only wraps the fragment in a complete document.
    http->Answer(ConfigUrl(), 200, std::string(R"({"game_config":)") + c.gameConfig + "}");
    testing_support::LogCapture log;
    Kelvora::Init();
    ASSERT_TRUE(h->StepUntil([] { return KelvoraRemoteConfig::initialized(); }, 100));
    EXPECT_TRUE(log.Contains(c.warned));
    EXPECT_TRUE(log.Contains("not stored"));
    EXPECT_EQ(Read(CachePath()), stored);
    const game::RemoteGameConfig& config = Kelvora::remoteConfig();
    // The bounds are checked for every case, so a mass of 1000 has to come down to 20 or less and
    // a mass of 0 up to 2.5 or more, while cases that send no mass show that the default lies
    // within the range.
    EXPECT_GE(config.box_mass, 2.5f);
    EXPECT_LE(config.box_mass, 20.0f);
    EXPECT_LE(config.box_stay_time, 10.0f);
    EXPECT_GT(config.elastic_sensitivity, 0.0f);
  }
}

TEST_F(RemoteConfig, TheRequestCarriesANineDigitNumberAndTheIds) {
  // The numbers vary from call to call, so many draws are checked against the range; both limits
  // have nine digits, which keeps the length fixed.
  for (int i = 0; i < 200; ++i) {
    int id = KelvoraRemoteConfig::NewRequestId();
    ASSERT_GE(id, 100000000);
    ASSERT_LE(id, 899999999);
  }
  // The ampersand would end the parameter early if it went in raw. It has to arrive as %26, giving
  // device_idfa=a%26b.
  Kelvora::state().deviceIDFA = "a&b";
  Kelvora::state().deviceId = "dev";
  EXPECT_EQ(KelvoraRemoteConfig::RequestUrl(kBase, kKey, "1.0", 123456789),
            std::string(kBase) + "/mobile/configs/" + kKey + "/1.0?request_id=123456789&device_idfa=a%26b&device_id=dev");
}

TEST_F(RemoteConfig, AConfigurationWithoutAServerEndsAtOnce) {
  // With no address there is nothing to ask, so the start has to finish within 20 steps instead of
  // waiting out the request's limit, and no request may be recorded.
  engine::PublisherSettings::Instance().serverBaseAddress.clear();
  // The shipped document asks for the consent step, which the ad SDK's start ends.
  ads.On(engine::AdOperation::InitializeSdk, {engine::AdStep(1, engine::AdCallback::SdkInitialized)});
  testing_support::LogCapture log;
  Kelvora::Init();
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 20));
  EXPECT_TRUE(http->requests().empty());
  EXPECT_TRUE(log.Contains("Error: "));
}

struct TimeCase {
  const char* name;
  long status;  // 0: connection failure
  const char* body;
  int expected;
};

// The call blocks, so the value is checked right after it without stepping a frame. Text is not
// converted: "5" in quotes gives -1 just like a missing field.
TEST_F(RemoteConfig, ServerTimeIsTheAnswersTsIntOrMinusOne) {
  const TimeCase cases[] = {
      {"answer", 200, R"({"ts_int":1712345678})", 1712345678},
      {"no ts_int", 200, R"({"ts":5})", -1},
      {"not json", 200, "time: 5", -1},
      {"wrong type", 200, R"({"ts_int":"5"})", -1},
      {"server error", 503, R"({"ts_int":5})", -1},
      {"no connection", 0, "", -1},
  };
  const std::string url = std::string(kBase) + "/mobile/info";
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Script(url, c.status, c.body, "refused");
    EXPECT_EQ(Kelvora::GetServerTime(), c.expected);
  }
  // The last request belongs to the connection failure, since requests are recorded whatever their
  // outcome. Its limit is 3 s, shorter than the configuration's 5 s.
  const auto& last = http->requests().back();
  EXPECT_TRUE(last.blocking);
  EXPECT_DOUBLE_EQ(last.timeoutSeconds, 3);
  EXPECT_EQ(last.Header("Authorization"), std::string("Bearer ") + kToken);
}

TEST_F(RemoteConfig, ServerTimeOfAnUnansweredRequestIsMinusOne) {
  // No frame is stepped here, so the call has to give up by itself and return.
  http->NeverAnswer(std::string(kBase) + "/mobile/info");
  EXPECT_EQ(Kelvora::GetServerTime(), -1);
}

}  // namespace
