#pragma once
#include <memory>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

struct WebRequestState;

// The engine's web client: carries every WebRequest over one transport and
// advances them once per frame (input phase). No threads.
class HttpClient {
 public:
  explicit HttpClient(std::shared_ptr<HttpTransport> transport);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client of the current engine context; null outside a runtime.
  static HttpClient* Current();

  HttpTransport& transport() { return *transport_; }
  // Tests swap in a scripted transport; requests in flight on the old one fail.
  void SetTransport(std::shared_ptr<HttpTransport> transport);

  void Begin(const std::shared_ptr<WebRequestState>& state);
  void Cancel(WebRequestState& state);
  // `now`: real time in seconds.
  void Poll(double now);
  int inFlight() const { return static_cast<int>(inFlight_.size()); }

 private:
  void Complete(HttpTransport::Id id, HttpResponse&& response);
  void AbortAll(const char* why);

  std::shared_ptr<HttpTransport> transport_;
  std::vector<std::shared_ptr<WebRequestState>> inFlight_;
  double now_ = 0;
};

}  // namespace engine
