#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/HttpTransport.h"

namespace engine {

class HttpClient;

// What a request shares with the client that carries it.
struct WebRequestState {
  HttpRequest request;
  HttpResponse response;
  bool sent = false;
  bool done = false;
  HttpClient* client = nullptr;  // while in flight
  HttpTransport::Id id = 0;
};

// One HTTPS GET. Send() hands it to the engine's web client, which advances it
// once per frame; a sequence waits for it with
//   co_await engine::Until([&] { return request.isDone(); });
// Dropping a request in flight cancels it.
class WebRequest {
 public:
  enum class Result {
    InProgress,       // not sent yet, or no answer yet
    Success,          // a 2xx answer
    ConnectionError,  // no answer: refused, time-out, TLS refused, body over the cap
    ProtocolError,    // an answer with any other status
  };

  static WebRequest Get(std::string url);

  WebRequest(WebRequest&&) noexcept = default;
  WebRequest& operator=(WebRequest&& other) noexcept;
  ~WebRequest();

  // False (and nothing added) for a name or value that would break the header block.
  bool SetRequestHeader(const std::string& name, const std::string& value);
  void SetTimeout(double seconds) { state_->request.timeoutSeconds = seconds; }
  void SetMaxBodyBytes(size_t bytes) { state_->request.maxBodyBytes = bytes; }

  void Send();
  // Sends and waits for the end, blocking the frame (at most about the time-out).
  void SendAndWait();

  bool isDone() const { return state_->done; }
  Result result() const;
  const std::string& error() const { return state_->response.error; }
  long responseCode() const { return state_->response.status; }
  const std::string& text() const { return state_->response.body; }
  const std::string& url() const { return state_->request.url; }

  // Percent-encodes a query value (RFC 3986 unreserved characters stay).
  static std::string EscapeURL(std::string_view text);
  // `url` + "?" or "&" + key + "=" + escaped value.
  static std::string AppendQuery(std::string url, std::string_view key, std::string_view value);

 private:
  explicit WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}
  void Abandon();
  std::shared_ptr<WebRequestState> state_;
};

}  // namespace engine
