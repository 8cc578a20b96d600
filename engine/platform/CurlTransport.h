#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

// HTTPS on libcurl's multi interface, driven from the main thread once per
// frame. Certificate and host checks are always on; only the trust store can
// change (tests point it at their own CA). Verbose output is never enabled, and
// neither URLs nor headers are written anywhere: they carry device ids and a
// bearer token.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // A PEM bundle of trusted roots; empty: the system's store.
  void SetCaInfo(std::string path) { caInfo_ = std::move(path); }

  Id Start(const HttpRequest& request, double now) override;
  void Cancel(Id id) override;
  void Poll(double now, const DoneFn& done) override;
  HttpResponse Perform(const HttpRequest& request) override;
  bool idle() const override { return transfers_.empty(); }

  struct Transfer;

 private:
  std::unique_ptr<Transfer> MakeTransfer(const HttpRequest& request);
  void Release(Transfer& t);

  void* multi_ = nullptr;  // CURLM*, made on first use
  std::string caInfo_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  Id nextId_ = 1;
};

}  // namespace engine
