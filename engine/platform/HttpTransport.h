#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// False for a header that would break the header block (line breaks, NUL, ':' in the name).
inline bool IsValidHeader(const std::string& name, const std::string& value) {
  auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  if (name.empty() || name.find(':') != std::string::npos) return false;
  for (char c : name)
    if (bad(c)) return false;
  for (char c : value)
    if (bad(c)) return false;
  return true;
}

struct HttpRequest {
  std::string url;
  HttpHeaders headers;
  double timeoutSeconds = 0;  // 0: no limit
  size_t maxBodyBytes = 4 * 1024 * 1024;
};

// Either the request never got an answer (connection refused, TLS refused,
// time-out, a body over the cap) and `error` says why, or `status` and `body`
// hold the server's answer, whatever the status.
struct HttpResponse {
  bool connectionFailed = false;
  std::string error;
  long status = 0;
  std::string body;

  static HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.connectionFailed = true;
    r.error = std::move(error);
    return r;
  }
  static HttpResponse Answer(long status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
  }
};

// Where requests actually go: libcurl in the game, a script in tests. Nothing
// here runs on another thread; requests advance only inside Poll.
class HttpTransport {
 public:
  using Id = uint64_t;
  using DoneFn = std::function<void(Id, HttpResponse&&)>;

  virtual ~HttpTransport() = default;
  // Begins a GET; its answer arrives through a later Poll. `now` is real time in seconds.
  virtual Id Start(const HttpRequest& request, double now) = 0;
  // Forgets a request in flight; its answer is never reported.
  virtual void Cancel(Id id) = 0;
  // Advances requests in flight and reports each one that ended.
  virtual void Poll(double now, const DoneFn& done) = 0;
  // Runs one request to its end, blocking the caller (at most about its time-out).
  virtual HttpResponse Perform(const HttpRequest& request) = 0;
  virtual bool idle() const = 0;
};

}  // namespace engine
