/*
 * Runs game::Kelvora against scripted services, so a test decides what the server answers and
 * reads back what was sent. SetUp wires the services and settings, a test then scripts the config
 * answer and calls Start, and Events turns the calls recorded by the scripted library into parsed
 * records. The config address and the cache path take the same key and version, so both move
 * together when a test passes another version.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/platform/Application.h"
#include "support/FakeHttpTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PublisherSettings.h"
#include "support/ScriptedAdMediation.h"
#include "support/ScriptedAttribution.h"
#include "support/ScriptedPublisherLibrary.h"
#include "game/publishing/Kelvora.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

namespace publishing_test {

inline constexpr const char* kBase = "https://config.test";
inline constexpr const char* kToken = "header.payload.signature";
inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// The SDK on a bare engine with every platform service scripted: the
// publisher library, the ad SDK, attribution, a scripted server and a manual UTC clock.
class PublishingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<testing_support::EngineHarness>();
    auto& ctx = h->context();
    ctx.SetService<engine::PublisherLibrary>(&library);
    ctx.SetService<engine::AdMediation>(&ads);
    ctx.SetService<engine::Attribution>(&attribution);
    http = std::make_shared<engine::FakeHttpTransport>();
    engine::HttpClient::Current()->SetTransport(http);
    auto& settings = engine::PublisherSettings::Instance();
    settings.serverBaseAddress = kBase;
    settings.appToken = kToken;
    settings.configKey = kKey;
    settings.adSdkKey = "sdk-key";
    // The clock reads the fixture's utc at the time of the call, so a test moves time on by
    // assigning utc.
    game::Kelvora::state().utcNow = [this] { return utc; };
    // Every start loads an empty scene first, as the loading scene would be.
    h->LoadScene("Empty", [] {});
  }
  // The context holds plain pointers to library, ads and attribution. Members are destroyed in
  // reverse order, so h, declared first, would otherwise outlive them; the reset ends the engine
  // while they still exist.
  void TearDown() override { h.reset(); }

  std::string ConfigUrl(const std::string& version = engine::Application::version()) const {
    return std::string(kBase) + "/mobile/configs/" + kKey + "/" + version;
  }
  std::string CachePath(const std::string& version = engine::Application::version()) const {
    return (h->dataDir() / ("GameConfig_" + std::string(kKey) + "_" + version)).string();
  }
  // Scripts the address of the running application's version, so it has to come before Start for
  // the first request to find it.
  void AnswerConfig(const std::string& body, long status = 200) { http->Answer(ConfigUrl(), status, body); }

  // Starts the SDK and steps until it reports itself initialised.
  void Start() {
    game::Kelvora::Init();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(h->StepUntil([] { return game::Kelvora::initialized(); }, 2000));
  }
  void StartWithConfig(const std::string& body) {
    AnswerConfig(body);
    Start();
  }

  struct Sent {
    std::string name;
    engine::json::Json record;
    std::string extra;
  };
  std::vector<Sent> Events() const {
    std::vector<Sent> out;
    // The recorded arguments are, in order, the event name, its record as JSON text and the extra
    // string.
    for (const auto& c : library.CallsOf("SendEvent"))
      out.push_back({c.args[0], engine::json::Parse(c.args[1]), c.args[2]});
    return out;
  }
  std::vector<Sent> EventsNamed(const std::string& name) const {
    std::vector<Sent> out;
    for (auto& e : Events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (auto& e : Events()) out.push_back(e.name);
    return out;
  }

  // Seconds of game time in frames of 1/20 s.
  void StepSeconds(double seconds) { h->Step(static_cast<int>(seconds * 20 + 0.5), 0.05); }

  std::unique_ptr<testing_support::EngineHarness> h;
  engine::ScriptedPublisherLibrary library;
  engine::ScriptedAdMediation ads;
  engine::ScriptedAttribution attribution;
  std::shared_ptr<engine::FakeHttpTransport> http;
  double utc = 1700000000;
};

}  // namespace publishing_test
