// Web requests through the scripted transport, stepped frame by frame with the
// harness's manual clock.
#include <gtest/gtest.h>

#include "support/FakeHttpTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineHarness.h"

namespace {

using engine::FakeHttpTransport;
using engine::WebRequest;

// Puts the scripted transport under the harness's own client. Requests sent with Send then move on
// only when a test steps a frame, which makes the timing exact.
class WebRequestFake : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_ = std::make_shared<FakeHttpTransport>();
    client().SetTransport(fake_);
  }
  engine::HttpClient& client() { return *harness_.context().Find<engine::HttpClient>(); }

  testing_support::EngineHarness harness_;
  std::shared_ptr<FakeHttpTransport> fake_;
};

// Send never ends a request within the call here. Even a host without a script stays InProgress
// until the next step.
TEST_F(WebRequestFake, ScriptedOutcomesArriveInTheNextInputPhase) {
  fake_->Answer("https://cfg.test/mobile/info", 200, R"({"ts_int":1700000000})");
  fake_->Answer("https://cfg.test/missing", 404, "nope");
  fake_->Fail("https://cfg.test/down", "Couldn't connect to server");
  struct Case {
    const char* url;
    WebRequest::Result result;
    long status;
    const char* body;
    const char* error;
  };
  // A connection failure has status 0, no body and an error text. A 404 is a ProtocolError with
  // status and body, and its error text is empty.
  for (const Case& c :
       {Case{"https://cfg.test/mobile/info", WebRequest::Result::Success, 200, R"({"ts_int":1700000000})", ""},
        Case{"https://cfg.test/missing", WebRequest::Result::ProtocolError, 404, "nope", ""},
        Case{"https://cfg.test/down", WebRequest::Result::ConnectionError, 0, "", "Couldn't connect to server"},
        Case{"https://unscripted.test/", WebRequest::Result::ConnectionError, 0, "",
             FakeHttpTransport::kUnknownHostText}}) {
    SCOPED_TRACE(c.url);
    WebRequest r = WebRequest::Get(c.url);
    r.Send();
    EXPECT_FALSE(r.isDone());
    EXPECT_EQ(r.result(), WebRequest::Result::InProgress);
    harness_.Step();
    ASSERT_TRUE(r.isDone());
    EXPECT_EQ(r.result(), c.result);
    EXPECT_EQ(r.responseCode(), c.status);
    EXPECT_EQ(r.text(), c.body);
    EXPECT_EQ(r.error(), c.error);
  }
}

TEST_F(WebRequestFake, SilentServerEndsExactlyAtTheTimeOut) {
  // The script names only the path, and it also applies to the request below, which adds a query.
  fake_->NeverAnswer("https://cfg.test/mobile/configs/k/1.0");
  // One frame passes before the request is sent, so a time-out counted from the start of the clock
  // instead of from Send would end one frame early.
  harness_.Step();
  WebRequest r = WebRequest::Get("https://cfg.test/mobile/configs/k/1.0?request_id=123456789&device_id=x");
  r.SetTimeout(5);
  r.Send();
  // 5 s of frames at 1/60 s: 299 frames still waiting, the 300th ends it.
  harness_.Step(299);
  EXPECT_FALSE(r.isDone());
  harness_.Step();
  ASSERT_TRUE(r.isDone());
  EXPECT_EQ(r.result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(r.error(), FakeHttpTransport::kTimeoutText);
}

TEST_F(WebRequestFake, DelayedAnswerBeatsALongerTimeOut) {
  // A delay of 2 s is 120 frames at 1/60 s: after 119 the request still waits, and the next one
  // delivers it. The time-out of 3 s would need 180 frames.
  fake_->Answer("https://cfg.test/slow", 200, "late", 2.0);
  WebRequest r = WebRequest::Get("https://cfg.test/slow");
  r.SetTimeout(3);
  r.Send();
  harness_.Step(119);
  EXPECT_FALSE(r.isDone());
  harness_.Step();
  EXPECT_EQ(r.text(), "late");
}

TEST_F(WebRequestFake, RecordsUrlsHeadersAndTimeOuts) {
  fake_->Answer("https://cfg.test/a", 200, "");
  WebRequest r = WebRequest::Get("https://cfg.test/a?x=1");
  EXPECT_TRUE(r.SetRequestHeader("Authorization", "Bearer t0k3n"));
  // A line break in the value would start a second header, so the header is refused; a colon in
  // the name is refused too. Neither is stored, which is why one header is recorded below.
  EXPECT_FALSE(r.SetRequestHeader("X-Evil", "v\r\nInjected: 1"));
  EXPECT_FALSE(r.SetRequestHeader("Bad:Name", "v"));
  r.SetTimeout(5);
  r.Send();
  r.Send();  // a second send does nothing
  WebRequest b = WebRequest::Get("https://cfg.test/mobile/info");
  b.SetTimeout(3);
  // This address has no script, so the request fails, but it is still recorded and marked as
  // blocking. It also finishes without a step.
  b.SendAndWait();
  ASSERT_EQ(fake_->requests().size(), 2u);
  const auto& first = fake_->requests()[0];
  EXPECT_EQ(first.url, "https://cfg.test/a?x=1");
  EXPECT_EQ(first.headers.size(), 1u);
  // Header names are looked up without regard to case.
  EXPECT_EQ(first.Header("authorization"), "Bearer t0k3n");
  EXPECT_DOUBLE_EQ(first.timeoutSeconds, 5);
  EXPECT_FALSE(first.blocking);
  EXPECT_TRUE(fake_->requests()[1].blocking);
  EXPECT_EQ(b.result(), WebRequest::Result::ConnectionError);
}

// The query v=1 has no script of its own and falls back to the one for the bare path, while v=2
// matches its full address.
TEST_F(WebRequestFake, ExactQueryScriptWinsOverThePath) {
  fake_->Answer("https://cfg.test/q", 200, "any");
  fake_->Answer("https://cfg.test/q?v=2", 200, "two");
  WebRequest a = WebRequest::Get("https://cfg.test/q?v=1");
  WebRequest b = WebRequest::Get("https://cfg.test/q?v=2");
  a.Send();
  b.Send();
  harness_.Step();
  EXPECT_EQ(a.text(), "any");
  EXPECT_EQ(b.text(), "two");
}

// The request is destroyed at the end of the block. Both the client and the transport must let go
// of it, or an answer could arrive for an object that is gone.
TEST_F(WebRequestFake, DroppingARequestInFlightCancelsIt) {
  fake_->NeverAnswer("https://cfg.test/hang");
  {
    WebRequest r = WebRequest::Get("https://cfg.test/hang");
    r.Send();
    EXPECT_EQ(client().inFlight(), 1);
  }
  EXPECT_EQ(client().inFlight(), 0);
  EXPECT_EQ(fake_->inFlight(), 0);
}

// The answer has to follow the request to its new object, so nothing in flight may depend on the
// address of the old one.
TEST_F(WebRequestFake, MovedRequestKeepsItsAnswer) {
  fake_->Answer("https://cfg.test/m", 200, "moved");
  WebRequest a = WebRequest::Get("https://cfg.test/m");
  a.Send();
  WebRequest b = std::move(a);
  harness_.Step();
  EXPECT_EQ(b.text(), "moved");
}

// There is nobody to poll the request, so it has to fail inside Send; otherwise a caller would
// wait forever.
TEST(WebRequest, WithoutAClientFailsAtOnce) {
  engine::Context context;  // current while it lives; no runtime, no web client
  WebRequest r = WebRequest::Get("https://cfg.test/");
  r.Send();
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.result(), WebRequest::Result::ConnectionError);
}

// Letters, digits and the signs ~._- pass unchanged. Each other byte becomes a percent sign and
// two upper-case hex digits.
TEST(WebRequest, EscapesQueryValues) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"0123456789abcdef", "0123456789abcdef"},
                        Case{"4b0c6a1e-3f7d-4a70-9c2e-5d1b8f00aa11", "4b0c6a1e-3f7d-4a70-9c2e-5d1b8f00aa11"},
                        Case{"", ""}, Case{"a b", "a%20b"}, Case{"x&y=z", "x%26y%3Dz"}, Case{"~._-", "~._-"},
                        Case{"é", "%C3%A9"}, Case{"?#/", "%3F%23%2F"}}) {
    EXPECT_EQ(WebRequest::EscapeURL(c.in), c.out) << c.in;
  }
  // The second call finds a query already there and joins with an ampersand. In "1%202" the space
  // is %20 and the last 2 belongs to the value.
  EXPECT_EQ(WebRequest::AppendQuery(WebRequest::AppendQuery("https://h/p", "a", "1 2"), "b", "&"),
            "https://h/p?a=1%202&b=%26");
}

}  // namespace

// A sequence sends, waits for the answer, and reads it.
#include "engine/core/GameObject.h"
#include "engine/platform/WebRequestAwait.h"
#include "engine/sequence/Sequences.h"

namespace {

// A sequence is started on a behaviour, and this one adds nothing of its own.
class Host : public engine::Behaviour {};

// The url is taken by value so that the coroutine keeps its own copy after the caller's text is
// gone. The target of out must live until the sequence has written to it.
engine::Sequence FetchTime(std::string url, std::string* out) {
  WebRequest request = WebRequest::Get(url);
  request.SetTimeout(3);
  request.Send();
  // The sequence is suspended here until the request is done, so the frame count below is that of
  // the frame in which it resumes.
  co_await request;
  *out = std::to_string(engine::Time::frameCount()) + " " + request.text();
}

TEST_F(WebRequestFake, SequenceAwaitsTheRequest) {
  fake_->Answer("https://cfg.test/mobile/info", 200, "42", 0.5);
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  std::string got;
  engine::StartSequence(*host, FetchTime("https://cfg.test/mobile/info", &got));
  // The delay of 0.5 s is 30 frames at 1/60 s, so after 29 nothing may have been written.
  harness_.Step(29);
  EXPECT_EQ(got, "");
  // The answer arrives in the input phase of frame 30; the sequence reads it after Update.
  harness_.Step();
  EXPECT_EQ(got, "30 42");
}

}  // namespace
