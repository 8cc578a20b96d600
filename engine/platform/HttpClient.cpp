/*
 * Keeps the list of requests in flight and delivers each answer by writing it into the request's
 * shared state. Begin starts a request on the transport and lists it, and Poll lets the transport
 * report ended ones to Complete. Whichever way a state leaves the list, its client pointer is
 * cleared.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/platform/WebRequest.h"

namespace engine {

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

HttpClient::~HttpClient() { AbortAll("Request aborted"); }

HttpClient* HttpClient::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<HttpClient>() : nullptr;
}

void HttpClient::SetTransport(std::shared_ptr<HttpTransport> transport) {
  if (!transport) return;
  // Must come before the swap: the ids in the list belong to the old transport, which has to
  // cancel them.
  AbortAll("Request aborted");
  transport_ = std::move(transport);
}

void HttpClient::AbortAll(const char* why) {
  for (auto& s : inFlight_) {
    transport_->Cancel(s->id);
    s->response = HttpResponse::Failure(why);
    s->done = true;
    s->client = nullptr;
  }
  inFlight_.clear();
}

void HttpClient::Begin(const std::shared_ptr<WebRequestState>& state) {
  state->client = this;
  state->id = transport_->Start(state->request, now_);
  inFlight_.push_back(state);
}

void HttpClient::Cancel(WebRequestState& state) {
  transport_->Cancel(state.id);
  state.client = nullptr;
  std::erase_if(inFlight_, [&](const auto& s) { return s.get() == &state; });
}

void HttpClient::Poll(double now) {
  // Stored even when idle, because Begin passes this time on as the start of the next request.
  now_ = now;
  if (inFlight_.empty()) return;
  transport_->Poll(now, [this](HttpTransport::Id id, HttpResponse&& r) { Complete(id, std::move(r)); });
}

void HttpClient::Complete(HttpTransport::Id id, HttpResponse&& response) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [id](const auto& s) { return s->id == id; });
  if (it == inFlight_.end()) return;
  // Holds the state alive past the erase, in case the list had the last reference.
  std::shared_ptr<WebRequestState> s = std::move(*it);
  inFlight_.erase(it);
  s->response = std::move(response);
  s->done = true;
  s->client = nullptr;
}

}  // namespace engine
