/*
 * Gives network tests something local to talk to: freshly made certificates, an HTTPS server with
 * fixed answers, a port that stays silent and a port that refuses. Certificates come from running
 * the openssl command, and the server then loads the resulting files. Each port is chosen by the
 * system, so parallel runs do not collide on a fixed number.
 */
#include "LocalHttpsServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace testing_support {
namespace {

std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Success means exit status 0. When openssl is not installed the shell returns a non-zero status,
// so that case also ends as false.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

bool MakeServerCert(const std::filesystem::path& dir, const std::string& name, const std::string& san,
                    const std::filesystem::path& ca, const std::filesystem::path& caKey) {
  std::filesystem::path key = dir / (name + ".key"), csr = dir / (name + ".csr"), ext = dir / (name + ".ext");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before openssl reads it.
  std::ofstream(ext) << "subjectAltName=" << san << "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
  return Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + Q(key) + " -out " +
             Q(csr) + " -subj /CN=" + name) &&
         Run("openssl x509 -req -in " + Q(csr) + " -CA " + Q(ca) + " -CAkey " + Q(caKey) +
             " -CAcreateserial -days 2 -out " + Q(dir / (name + ".pem")) + " -extfile " + Q(ext));
}

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// After a bind to port 0 only the kernel knows the number it picked; getsockname reads it back.
int BoundPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof(a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

}  // namespace

TestCertificates::TestCertificates(const std::filesystem::path& dir) {
  caFile = dir / "ca.pem";
  std::filesystem::path caKey = dir / "ca.key";
  // The CA has to exist before it can sign, and the && chain stops at the first failure. The paths
  // below are filled in either way, so ok() tells whether the files are usable.
  ok_ = Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + Q(caKey) +
            " -out " + Q(caFile) + " -days 2 -subj '/CN=boxfling test CA'" +
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign") &&
        MakeServerCert(dir, "ip", "IP:127.0.0.1", caFile, caKey) &&
        MakeServerCert(dir, "named", "DNS:localhost", caFile, caKey);
  serverCert = dir / "ip.pem";
  serverKey = dir / "ip.key";
  otherHostCert = dir / "named.pem";
  otherHostKey = dir / "named.key";
}

LocalHttpsServer::LocalHttpsServer(const std::filesystem::path& cert, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
  auto& s = *server_;
  s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
  s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
    r.status = 404;
    r.set_content("not here", "text/plain");
  });
  s.Get("/chunked", [](const httplib::Request&, httplib::Response& r) {
    // One call writes the whole body; done() ends the chunked stream.
    r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      sink.write("chunk-one,", 10);
      sink.write("chunk-two", 9);
      sink.done();
      return true;
    });
  });
  s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(2000, 'x'), "text/plain"); });
  s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      std::string piece(250, 'y');
      for (int i = 0; i < 8; ++i) sink.write(piece.data(), piece.size());
      sink.done();
      return true;
    });
  });
  s.Get("/echo", [](const httplib::Request& q, httplib::Response& r) {
    std::string text = q.target + "\n";
    for (const auto& [k, v] : q.headers) text += k + ": " + v + "\n";
    r.set_content(text, "text/plain");
  });
  // Binding happens before the thread starts, so port() and Url() are valid once the constructor
  // returns.
  port_ = s.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits until the server reports that it is running, but at most 5 s, so a failed start cannot
  // block here forever.
  while (!server_->is_running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The thread uses server_, so it must end before the members are destroyed: stop() makes the
// listen call return and join() waits for that. Destroying a joinable std::thread would terminate
// the program.
LocalHttpsServer::~LocalHttpsServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

SilentPort::SilentPort() {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  // Nobody calls accept: the kernel completes the TCP connection, and the client then waits for a
  // reply that never comes. If a call fails, port_ stays -1.
  if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && listen(fd_, 8) == 0) port_ = BoundPort(fd_);
}

SilentPort::~SilentPort() {
  if (fd_ >= 0) close(fd_);
}

int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  int port = -1;
  // The socket is bound but never listens, and it is closed before the port is returned, so a
  // connection attempt finds no listener. A failure returns -1.
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) port = BoundPort(fd);
  if (fd >= 0) close(fd);
  return port;
}

}  // namespace testing_support
