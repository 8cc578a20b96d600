// Web requests over real TLS against a local server with a CA made by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpsServer.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineHarness.h"

namespace {

using engine::CurlTransport;
using engine::HttpClient;
using engine::WebRequest;
using testing_support::LocalHttpsServer;
using testing_support::TempDir;
using testing_support::TestCertificates;

// The folder, the certificates and the server are shared by all tests of the suite, while each
// test gets its own harness and transport. A test may therefore swap the transport without
// affecting the next one.
class WebRequestHttps : public ::testing::Test {
 protected:
  // The order matters: the certificates are written into the folder, and the server needs them to
  // start. If they could not be made, server_ stays null and SetUp skips each test.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    certs_ = new TestCertificates(dir_->path());
    if (certs_->ok()) server_ = new LocalHttpsServer(certs_->serverCert, certs_->serverKey);
  }
  // Goes in the reverse order of creation. Deleting a null server_ does nothing, so this also
  // works when no server was started.
  static void TearDownTestSuite() {
    delete server_;
    delete certs_;
    delete dir_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (!server_ || server_->port() <= 0) GTEST_SKIP() << "no openssl command or no local server";
    curl_ = std::make_shared<CurlTransport>();
    // The test CA has to be trusted explicitly, or each handshake with the local server would
    // fail.
    curl_->SetCaInfo(certs_->caFile.string());
    harness_.context().Find<HttpClient>()->SetTransport(curl_);
  }

  // Steps frames (each polls the client once) until the request ends; real
  // time passes between frames so that the sockets make progress.
  void StepUntilDone(const WebRequest& r) {
    // This limit on real time keeps a request that never ends from hanging the run. It lies well
    // above the 5 seconds that Fetch allows by default.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r.isDone() && std::chrono::steady_clock::now() < until) {
      harness_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT returns from this helper only, so the calling test goes on with an
    // unfinished request.
    ASSERT_TRUE(r.isDone());
  }

  // The limits are set before Send so that they apply to the request from its start. By default
  // the body may have 4 MiB.
  WebRequest Fetch(const std::string& url, size_t cap = 4 * 1024 * 1024, double timeout = 5) {
    WebRequest r = WebRequest::Get(url);
    r.SetTimeout(timeout);
    r.SetMaxBodyBytes(cap);
    r.Send();
    StepUntilDone(r);
    return r;
  }

  static TempDir* dir_;
  static TestCertificates* certs_;
  static LocalHttpsServer* server_;
  testing_support::EngineHarness harness_;
  std::shared_ptr<CurlTransport> curl_;
};

TempDir* WebRequestHttps::dir_ = nullptr;
TestCertificates* WebRequestHttps::certs_ = nullptr;
LocalHttpsServer* WebRequestHttps::server_ = nullptr;

// A 404 counts as a ProtocolError but still delivers its status and body. The chunked answer
// arrives joined into one text.
TEST_F(WebRequestHttps, AnswersArriveWithStatusAndBody) {
  struct Case {
    const char* path;
    WebRequest::Result result;
    long status;
    const char* body;
  };
  for (const Case& c : {Case{"/ok", WebRequest::Result::Success, 200, "hello"},
                        Case{"/missing", WebRequest::Result::ProtocolError, 404, "not here"},
                        Case{"/chunked", WebRequest::Result::Success, 200, "chunk-one,chunk-two"}}) {
    SCOPED_TRACE(c.path);
    WebRequest r = Fetch(server_->Url(c.path));
    EXPECT_EQ(r.result(), c.result) << r.error();
    EXPECT_EQ(r.responseCode(), c.status);
    EXPECT_EQ(r.text(), c.body);
  }
}

// Both bodies have 2000 bytes. A cap of 1999 fails and a cap of 2000 succeeds, so the cap itself
// is still allowed. After a failure no partial text is left.
TEST_F(WebRequestHttps, BodyOverTheCapFailsWithOrWithoutLength) {
  for (const char* path : {"/big", "/bigchunked"}) {
    SCOPED_TRACE(path);
    WebRequest over = Fetch(server_->Url(path), 1999);
    EXPECT_EQ(over.result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(over.error().find("larger than 1999 bytes"), std::string::npos) << over.error();
    EXPECT_TRUE(over.text().empty());
    WebRequest fits = Fetch(server_->Url(path), 2000);
    EXPECT_EQ(fits.result(), WebRequest::Result::Success) << fits.error();
    EXPECT_EQ(fits.text().size(), 2000u);
  }
}

// Escaping works on the bytes of the UTF-8 text: the space becomes %20, and é becomes the two
// groups %C3%A9. The first parameter is joined with a question mark, the second with an ampersand.
TEST_F(WebRequestHttps, HeadersAndEscapedQueryReachTheServer) {
  std::string url = WebRequest::AppendQuery(server_->Url("/echo"), "device_id", "a b&c=d/é");
  url = WebRequest::AppendQuery(url, "request_id", "123456789");
  WebRequest r = WebRequest::Get(url);
  r.SetRequestHeader("Authorization", "Bearer abc.def.ghi");
  r.SetTimeout(5);
  r.Send();
  StepUntilDone(r);
  ASSERT_EQ(r.result(), WebRequest::Result::Success) << r.error();
  // The server echoes the request target on its first line and the headers after it, so the text
  // is cut at the first line break.
  EXPECT_EQ(r.text().substr(0, r.text().find('\n')), "/echo?device_id=a%20b%26c%3Dd%2F%C3%A9&request_id=123456789");
  EXPECT_NE(r.text().find("Authorization: Bearer abc.def.ghi\n"), std::string::npos) << r.text();
}

TEST_F(WebRequestHttps, RefusedPortFailsWithText) {
  WebRequest r = Fetch("https://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + "/ok");
  EXPECT_EQ(r.result(), WebRequest::Result::ConnectionError);
  EXPECT_NE(r.error().find("Couldn't connect"), std::string::npos) << r.error();
  // The address is a private setting; the text that reaches the log leaves it out.
  EXPECT_EQ(r.error().find("127.0.0.1"), std::string::npos) << r.error();
}

TEST_F(WebRequestHttps, SilentServerTimesOutAtTheTimeOut) {
  // This port takes the place of a server that never answers, so only the time-out can end the
  // request.
  testing_support::SilentPort silent;
  auto start = std::chrono::steady_clock::now();
  WebRequest r = Fetch("https://127.0.0.1:" + std::to_string(silent.port()) + "/ok", 1024, 0.3);
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.result(), WebRequest::Result::ConnectionError);
  EXPECT_NE(r.error().find("Timeout"), std::string::npos) << r.error();
  // The bound lies slightly under 0.3 s to allow for timer rounding. It proves that the request
  // did not fail early for another reason.
  EXPECT_GE(waited, 0.29);
}

TEST_F(WebRequestHttps, CertificatesAreChecked) {
  // With only the system's roots, the test CA (self-signed) is not trusted.
  auto system = std::make_shared<CurlTransport>();
  // Replaces the transport from SetUp, which trusts the test CA.
  harness_.context().Find<HttpClient>()->SetTransport(system);
  WebRequest selfSigned = Fetch(server_->Url("/ok"));
  EXPECT_EQ(selfSigned.result(), WebRequest::Result::ConnectionError);
  EXPECT_FALSE(selfSigned.error().empty());

  // A trusted certificate for another host name.
  LocalHttpsServer named(certs_->otherHostCert, certs_->otherHostKey);
  // With the trusting transport back in place, the host name is the only thing left that can make
  // the request fail.
  harness_.context().Find<HttpClient>()->SetTransport(curl_);
  WebRequest wrongHost = Fetch(named.Url("/ok"));
  EXPECT_EQ(wrongHost.result(), WebRequest::Result::ConnectionError);
  // The same transport succeeds with the matching certificate, so the failure above comes from the
  // name and not from the setup.
  EXPECT_EQ(Fetch(server_->Url("/ok")).result(), WebRequest::Result::Success);
}

// No frames are stepped here: SendAndWait has to finish the request by itself, and it has to keep
// to the time-out as well.
TEST_F(WebRequestHttps, BlockingRequestReturnsTheAnswer) {
  WebRequest r = WebRequest::Get(server_->Url("/ok"));
  r.SetTimeout(3);
  r.SendAndWait();
  ASSERT_TRUE(r.isDone());
  EXPECT_EQ(r.responseCode(), 200);
  EXPECT_EQ(r.text(), "hello");

  testing_support::SilentPort silent;
  WebRequest late = WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/info");
  late.SetTimeout(0.2);
  late.SendAndWait();
  EXPECT_EQ(late.result(), WebRequest::Result::ConnectionError);
}

// The plain request goes to the port of the running server, so a closed port cannot explain the
// failure. The file exists on an ordinary Linux system, so the empty text shows that nothing was
// read from it.
TEST_F(WebRequestHttps, OnlyHttpsIsSpoken) {
  WebRequest plain = Fetch("http://127.0.0.1:" + std::to_string(server_->port()) + "/ok");
  EXPECT_EQ(plain.result(), WebRequest::Result::ConnectionError);
  WebRequest file = Fetch("file:///etc/passwd");
  EXPECT_EQ(file.result(), WebRequest::Result::ConnectionError);
  EXPECT_TRUE(file.text().empty());
}

}  // namespace
