/*
 * Stands in for the network by answering requests from scripts keyed by URL, on a time line the
 * caller supplies. Start copies the matching script into a pending entry, and Poll later asks
 * Outcome whether that entry has ended; Perform gets its result from the same Outcome in one call.
 * Both ways of sending are recorded, so tests can inspect what was requested.
 */
#include "support/FakeHttpTransport.h"

#include <algorithm>
#include <strings.h>

namespace engine {

// Names compare without regard to case; the first match wins, and an absent header gives an empty
// string.
std::string FakeHttpTransport::Recorded::Header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  return {};
}

// A second script for the same URL replaces the first, but requests already started keep the copy
// they took.
void FakeHttpTransport::Answer(const std::string& url, long status, std::string body, double afterSeconds) {
  Script s;
  s.kind = Script::Kind::Answer;
  s.status = status;
  s.body = std::move(body);
  s.after = afterSeconds;
  scripts_[url] = std::move(s);
}

void FakeHttpTransport::Fail(const std::string& url, std::string error, double afterSeconds) {
  Script s;
  s.kind = Script::Kind::Fail;
  s.error = std::move(error);
  s.after = afterSeconds;
  scripts_[url] = std::move(s);
}

void FakeHttpTransport::NeverAnswer(const std::string& url) {
  Script s;
  s.kind = Script::Kind::Silent;
  scripts_[url] = std::move(s);
}

// An exact match comes first, then the URL without its query: "/a?x=1" falls back to a script for
// "/a", yet its own script would win.
FakeHttpTransport::Script FakeHttpTransport::Find(const std::string& url) const {
  if (auto it = scripts_.find(url); it != scripts_.end()) return it->second;
  if (auto it = scripts_.find(url.substr(0, url.find('?'))); it != scripts_.end()) return it->second;
  Script unknown;
  unknown.error = kUnknownHostText;
  return unknown;
}

HttpResponse FakeHttpTransport::Outcome(const Pending& p, double now, bool& ended) {
  double elapsed = now - p.started;
  double limit = p.request.timeoutSeconds;
  // The small tolerance absorbs rounding in summed frame times, so an elapsed 1.9999999999 meets a
  // limit of 2. A limit of zero or less never times out.
  bool timedOut = limit > 0 && elapsed >= limit - 1e-9;
  bool answered = p.script.kind != Script::Kind::Silent && elapsed >= p.script.after - 1e-9;
  ended = answered || timedOut;
  // Also reached while the request is still waiting, so callers must look at ended before using
  // the result. When answer and time-out fall due together, the answer wins.
  if (!answered) return HttpResponse::Failure(kTimeoutText);
  if (p.script.kind == Script::Kind::Fail) return HttpResponse::Failure(p.script.error);
  if (p.script.body.size() > p.request.maxBodyBytes)
    return HttpResponse::Failure("Response body larger than " + std::to_string(p.request.maxBodyBytes) + " bytes");
  return HttpResponse::Answer(p.script.status, p.script.body);
}

HttpTransport::Id FakeHttpTransport::Start(const HttpRequest& request, double now) {
  requests_.push_back({request.url, request.headers, request.timeoutSeconds, false});
  Id id = nextId_++;
  pending_.push_back({id, request, Find(request.url), now});
  return id;
}

void FakeHttpTransport::Cancel(Id id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void FakeHttpTransport::Poll(double now, const DoneFn& done) {
  if (pending_.empty()) return;
  std::vector<std::pair<Id, HttpResponse>> finished;
  for (auto it = pending_.begin(); it != pending_.end();) {
    bool ended = false;
    HttpResponse r = Outcome(*it, now, ended);
    if (!ended) {
      ++it;
      continue;
    }
    finished.emplace_back(it->id, std::move(r));
    it = pending_.erase(it);
  }
  // Callbacks run only after the loop above is done, since one that calls Start or Cancel changes
  // pending_ and would invalidate the iterator. These entries have already left pending_, so
  // Cancel can't hold back their delivery.
  for (auto& [id, response] : finished) done(id, std::move(response));
}

HttpResponse FakeHttpTransport::Perform(const HttpRequest& request) {
  requests_.push_back({request.url, request.headers, request.timeoutSeconds, true});
  // A blocking call waits out whatever delay the script has: the answer or the time-out.
  Pending p{0, request, Find(request.url), 0};
  bool ended = false;
  // No real time passes: the wait is computed and given to Outcome as the current time, with a
  // start of 0. A delay of 5 under a limit of 2 waits 2 and times out; a delay of 1 gets its
  // answer.
  double waited = p.script.kind == Script::Kind::Silent ? request.timeoutSeconds : p.script.after;
  if (request.timeoutSeconds > 0) waited = std::min(waited, request.timeoutSeconds);
  HttpResponse r = Outcome(p, waited, ended);
  // A silent script with no time limit never ends, and reporting a time-out keeps this call from
  // blocking forever.
  return ended ? r : HttpResponse::Failure(kTimeoutText);
}

}  // namespace engine
