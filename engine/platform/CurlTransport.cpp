/*
 * Runs HTTPS GET requests on libcurl, either side by side through Start and Poll or one at a time
 * through the blocking Perform. Both paths build the request in MakeTransfer and turn the result
 * into a response in Finish. Start queues a Transfer, Poll drives the queue and reports what has
 * ended, and Cancel drops an entry early. Nothing advances between polls, so Poll has to be called
 * regularly.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

// libcurl holds raw pointers to this object and its error buffer, so it must not move while a
// transfer runs; the list therefore stores it by unique_ptr. A null `easy` in the list marks a
// request whose set-up failed.
struct CurlTransport::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t cap = 0;
  bool tooLarge = false;
  std::string host;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void EnsureCurlInitialised() {
  // Library set-up, once per process; curl never needs tearing down before exit.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlTransport::Transfer*>(user);
  size_t n = size * count;
  // Counted here: a chunked body has no length for libcurl to check up front.
  if (t->body.size() + n > t->cap) {
    t->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

std::string HostOf(const std::string& url) {
  std::string host;
  CURLU* u = curl_url();
  if (!u) return host;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* h = nullptr;
    // The host is libcurl's allocation, hence the copy and the curl_free, which accepts null.
    if (curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) host = h;
    curl_free(h);
  }
  curl_url_cleanup(u);
  return host;
}

// libcurl's own text plus its detail line, unless the detail names the host:
// the server address is a private setting and error texts end up in the log.
std::string FailureText(const CurlTransport::Transfer& t, CURLcode code) {
  // Checked first, since libcurl would describe a transfer stopped by WriteBody as a mere write
  // error.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "Response body larger than " + std::to_string(t.cap) + " bytes";
  std::string text = curl_easy_strerror(code);
  std::string detail = t.errorText;
  while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
  bool namesHost = !t.host.empty() && detail.find(t.host) != std::string::npos;
  if (!detail.empty() && detail != text && !namesHost) text += ": " + detail;
  return text;
}

// Any completed exchange is an answer, a 404 included; Failure is kept for transfers that broke
// off. The body is moved out, so call this once per transfer.
HttpResponse Finish(CurlTransport::Transfer& t, CURLcode code) {
  if (code != CURLE_OK || t.tooLarge) return HttpResponse::Failure(FailureText(t, code));
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  return HttpResponse::Answer(status, std::move(t.body));
}

}  // namespace

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
  // Transfer does not free its own handles, and they must leave the multi handle before that is
  // cleaned up.
  for (auto& t : transfers_) Release(*t);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::unique_ptr<CurlTransport::Transfer> CurlTransport::MakeTransfer(const HttpRequest& request) {
  EnsureCurlInitialised();
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return nullptr;
  t->cap = request.maxBodyBytes;
  t->host = HostOf(request.url);
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects are not followed, so a 302 reaches the caller as the answer.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
  // Keeps libcurl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caInfo_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caInfo_.c_str());
  if (request.timeoutSeconds > 0) {
    // Rounds to the nearest millisecond but never down to 0, which libcurl reads as no timeout:
    // 0.0001 s becomes 1 ms.
    long ms = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0 + 0.5));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  }
  // Stops early when the server announces a length; WriteBody catches the rest.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  for (const auto& [name, value] : request.headers) {
    if (!IsValidHeader(name, value)) continue;
    std::string line = name + ": " + value;
    // A failed append returns null and leaves the old list intact, so the pointer is replaced only
    // on success.
    if (curl_slist* grown = curl_slist_append(t->headers, line.c_str())) t->headers = grown;
  }
  // libcurl does not copy the list; it must outlive the transfer.
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  return t;
}

// The easy handle leaves the multi handle before it is destroyed, and the headers it points to go
// last. Clearing both pointers makes a second call do nothing.
void CurlTransport::Release(Transfer& t) {
  if (multi_ && t.easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  if (t.easy) curl_easy_cleanup(t.easy);
  if (t.headers) curl_slist_free_all(t.headers);
  t.easy = nullptr;
  t.headers = nullptr;
}

HttpTransport::Id CurlTransport::Start(const HttpRequest& request, double) {
  Id id = nextId_++;
  if (!multi_) {
    EnsureCurlInitialised();
    multi_ = curl_multi_init();
  }
  auto t = multi_ ? MakeTransfer(request) : nullptr;
  // The caller gets an id even on failure: an entry without an easy handle takes the request's
  // place.
  if (!t || curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
    // Reported on the next poll like any other failure.
    auto failed = std::make_unique<Transfer>();
    failed->id = id;
    if (t) Release(*t);
    transfers_.push_back(std::move(failed));
    return id;
  }
  t->id = id;
  transfers_.push_back(std::move(t));
  return id;
}

void CurlTransport::Cancel(Id id) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [id](auto& t) { return t->id == id; });
  // An id that is not in the list is ignored, so cancelling twice does no harm.
  if (it == transfers_.end()) return;
  Release(**it);
  transfers_.erase(it);
}

void CurlTransport::Poll(double, const DoneFn& done) {
  if (transfers_.empty()) return;
  std::vector<std::pair<Id, HttpResponse>> finished;
  // Transfers that could not even be set up.
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if ((*it)->easy) {
      ++it;
      continue;
    }
    finished.emplace_back((*it)->id, HttpResponse::Failure("Could not set up the request"));
    it = transfers_.erase(it);
  }
  if (multi_ && !transfers_.empty()) {
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does the work that is possible now and returns without waiting for the network.
    curl_multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (!t) continue;
      // Finish must run before Cancel, which destroys the Transfer and the easy handle it reads
      // the status from.
      finished.emplace_back(t->id, Finish(*t, msg->data.result));
      Cancel(t->id);  // `msg` is not read after this
    }
  }
  // Reported last: a listener may start the next request.
  for (auto& [id, response] : finished) done(id, std::move(response));
}

// Blocks the calling thread until the transfer ends. This transfer never joins the list, so
// neither Poll nor idle sees it, and its handles are freed here directly.
HttpResponse CurlTransport::Perform(const HttpRequest& request) {
  auto t = MakeTransfer(request);
  if (!t) return HttpResponse::Failure("Could not set up the request");
  CURLcode code = curl_easy_perform(t->easy);
  HttpResponse r = Finish(*t, code);
  curl_easy_cleanup(t->easy);
  if (t->headers) curl_slist_free_all(t->headers);
  return r;
}

}  // namespace engine
