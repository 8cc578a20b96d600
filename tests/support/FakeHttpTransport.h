#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

// A scripted server for tests: per URL an answer (status and body), a
// connection failure with its text, or no answer at all, so that the request
// ends by its time-out. Script keys without '?' match a request whatever its
// query (ids and random request numbers live there); keys with one match
// exactly. Unscripted URLs fail as an unknown host would. Every request is
// recorded with its headers. Times are the engine's real-time clock, so tests
// with a manual clock are exact.
class FakeHttpTransport final : public HttpTransport {
 public:
  struct Recorded {
    std::string url;
    HttpHeaders headers;
    double timeoutSeconds = 0;
    bool blocking = false;
    std::string Header(const std::string& name) const;
  };

  void Answer(const std::string& url, long status, std::string body, double afterSeconds = 0);
  void Fail(const std::string& url, std::string error, double afterSeconds = 0);
  void NeverAnswer(const std::string& url);

  const std::vector<Recorded>& requests() const { return requests_; }
  int inFlight() const { return static_cast<int>(pending_.size()); }

  Id Start(const HttpRequest& request, double now) override;
  void Cancel(Id id) override;
  void Poll(double now, const DoneFn& done) override;
  HttpResponse Perform(const HttpRequest& request) override;
  bool idle() const override { return pending_.empty(); }

  static constexpr const char* kTimeoutText = "Timeout was reached";
  static constexpr const char* kUnknownHostText = "Couldn't resolve host name";

 private:
  struct Script {
    enum class Kind { Answer, Fail, Silent } kind = Kind::Fail;
    long status = 0;
    std::string body;
    std::string error;
    double after = 0;
  };
  struct Pending {
    Id id;
    HttpRequest request;
    Script script;
    double started;
  };
  Script Find(const std::string& url) const;
  static HttpResponse Outcome(const Pending& p, double now, bool& ended);

  std::map<std::string, Script> scripts_;
  std::vector<Pending> pending_;
  std::vector<Recorded> requests_;
  Id nextId_ = 1;
};

}  // namespace engine
