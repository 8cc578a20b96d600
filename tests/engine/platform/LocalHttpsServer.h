#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace testing_support {

// A test CA and two server certificates made with the `openssl` command in a
// temporary folder: one for 127.0.0.1, one for "localhost" only (a host mismatch
// when reached by IP).
class TestCertificates {
 public:
  explicit TestCertificates(const std::filesystem::path& dir);
  bool ok() const { return ok_; }
  std::filesystem::path caFile, serverCert, serverKey, otherHostCert, otherHostKey;

 private:
  bool ok_ = false;
};

// cpp-httplib over TLS on 127.0.0.1 and a free port, serving:
//   /ok            200 "hello"
//   /missing       404 "not here"
//   /chunked       200, chunked (no Content-Length) "chunk-one,chunk-two"
//   /big           200, 2000 bytes with Content-Length
//   /bigchunked    200, 2000 bytes chunked
//   /echo          200, the request target, then one line per header "Name: value"
class LocalHttpsServer {
 public:
  LocalHttpsServer(const std::filesystem::path& cert, const std::filesystem::path& key);
  ~LocalHttpsServer();
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
};

// A TCP port that accepts connections into its backlog but never answers.
class SilentPort {
 public:
  SilentPort();
  ~SilentPort();
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = -1;
};

// A port nothing listens on.
int ClosedPort();

}  // namespace testing_support
