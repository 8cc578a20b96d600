/*
 * Carries one HTTP GET from its set-up to its answer, in a state object that the request shares
 * with the client. Send passes that state to the current client and returns, while SendAndWait
 * calls the client's transport directly and blocks. Either one marks the request as sent, so a
 * request runs only once.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include "engine/platform/HttpClient.h"

namespace engine {

WebRequest WebRequest::Get(std::string url) {
  auto state = std::make_shared<WebRequestState>();
  state->request.url = std::move(url);
  return WebRequest(std::move(state));
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    // Must come before the pointer is replaced, or the old request would run on with no handle to
    // cancel it.
    Abandon();
    state_ = std::move(other.state_);
  }
  return *this;
}

WebRequest::~WebRequest() { Abandon(); }

void WebRequest::Abandon() {
  // state_ is null after a move, which the destructor also meets.
  if (state_ && state_->client && !state_->done) state_->client->Cancel(*state_);
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (!IsValidHeader(name, value)) return false;
  state_->request.headers.emplace_back(name, value);
  return true;
}

void WebRequest::Send() {
  if (state_->sent) return;
  state_->sent = true;
  if (HttpClient* client = HttpClient::Current()) {
    client->Begin(state_);
  } else {
    // Marking the request done at once lets a sequence waiting on isDone() go on.
    state_->response = HttpResponse::Failure("No web client");
    state_->done = true;
  }
}

void WebRequest::SendAndWait() {
  if (state_->sent) return;
  state_->sent = true;
  HttpClient* client = HttpClient::Current();
  state_->response = client ? client->transport().Perform(state_->request) : HttpResponse::Failure("No web client");
  state_->done = true;
}

WebRequest::Result WebRequest::result() const {
  if (!state_->done) return Result::InProgress;
  if (state_->response.connectionFailed) return Result::ConnectionError;
  long s = state_->response.status;
  // So 204 is a Success, but 304 is a ProtocolError.
  return s >= 200 && s < 300 ? Result::Success : Result::ProtocolError;
}

std::string WebRequest::EscapeURL(std::string_view text) {
  // libcurl ignores the handle argument since 7.82.
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out = escaped;
  // The buffer belongs to libcurl, so it is copied first and then released with curl_free.
  curl_free(escaped);
  return out;
}

std::string WebRequest::AppendQuery(std::string url, std::string_view key, std::string_view value) {
  url += url.find('?') == std::string::npos ? '?' : '&';
  url += EscapeURL(key);
  url += '=';
  url += EscapeURL(value);
  return url;
}

}  // namespace engine
