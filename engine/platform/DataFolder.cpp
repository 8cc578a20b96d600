#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

namespace {

// An XDG base folder: the variable when it holds an absolute path (the rules say
// a relative one is ignored), else its default under $HOME (none when
// `underHome` is null); empty when neither.
std::filesystem::path XdgBase(const char* variable, const char* underHome) {
  if (const char* xdg = std::getenv(variable); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  if (!underHome) return {};
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / underHome;
  return {};
}

std::string TooLarge() {
  return "larger than " + std::to_string(AtomicFile::kMaxReadBytes / (1024 * 1024)) + " MB";
}

}  // namespace

std::filesystem::path DataFolder::Default() {
  std::filesystem::path base = XdgBase("XDG_DATA_HOME", ".local/share");
  // Without a home the session's private runtime folder, never a shared one
  // such as /tmp, where anyone could have made the folder first.
  if (base.empty()) base = XdgBase("XDG_RUNTIME_DIR", nullptr);
  return base.empty() ? base : base / "boxfling";
}

std::filesystem::path DataFolder::StateDefault() {
  std::filesystem::path base = XdgBase("XDG_STATE_HOME", ".local/state");
  return base.empty() ? base : base / "boxfling";
}

std::filesystem::path DataFolder::ConfigDefault() {
  std::filesystem::path base = XdgBase("XDG_CONFIG_HOME", ".config");
  return base.empty() ? base : base / "boxfling";
}

std::filesystem::path DataFolder::MakePrivateTemporary() {
  std::string name = (std::filesystem::temp_directory_path() / "boxfling-XXXXXX").string();
  // mkdtemp makes a new folder of its own, 0700.
  if (!::mkdtemp(name.data())) return {};
  return name;
}

bool DataFolder::Ensure(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  ::chmod(dir.c_str(), 0700);
  return true;
}

bool DataFolder::IsTemporaryName(const std::string& name) {
  constexpr std::string_view kTail = ".tmp";
  constexpr size_t kRandom = 6;  // mkostemps' XXXXXX
  if (name.size() < 1 + 1 + kRandom + kTail.size() || !name.ends_with(kTail)) return false;
  const size_t dot = name.size() - kTail.size() - kRandom - 1;
  if (name[dot] != '.') return false;
  for (size_t i = dot + 1; i < dot + 1 + kRandom; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

int DataFolder::RemoveStaleTemporaries(const std::filesystem::path& dir) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (!IsTemporaryName(p.filename().string()) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) continue;
    // A writer still at work holds the lock; a dead one's is gone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(p.c_str()) == 0) ++removed;
    ::close(fd);
  }
  return removed;
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::string& contents, unsigned mode) {
  // A name of its own in the same folder (so the rename stays on one file
  // system): two processes sharing the folder never write into each other's.
  constexpr int kSuffix = 4;  // ".tmp"
  std::string name = path.string() + ".XXXXXX.tmp";
  int fd = ::mkostemps(name.data(), kSuffix, O_CLOEXEC);
  if (fd < 0) return false;
  // Held until the file is renamed or dropped: the lock tells a start-up
  // sweeping the folder that this temporary is alive. The system lets go of it
  // when the process dies, killed or not.
  ::flock(fd, LOCK_EX | LOCK_NB);
  const std::filesystem::path tmp = name;
  // mkostemps makes the file 0600.
  ::fchmod(fd, static_cast<mode_t>(mode));
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::unlink(tmp.c_str());
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Renamed while still open (and so locked); once fsync has succeeded the
  // contents are on disk, so the close can no longer lose them.
  const bool ok = ::fsync(fd) == 0 && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  ::close(fd);
  if (!ok) return false;
  // Make the rename itself durable.
  int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& out) {
  std::string reason;
  return Read(path, out, reason);
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& out, std::string& reason) {
  // Non-blocking, so a FIFO put in a file's place opens at once (and is then
  // refused) instead of waiting for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    reason = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    // A device (a link to /dev/zero never ends), a FIFO or a socket is no saved file.
    reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    ::close(fd);
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxReadBytes) {
    reason = TooLarge();
    ::close(fd);
    return false;
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = std::strerror(errno);
      ::close(fd);
      return false;
    }
    // The file may grow while it is read.
    if (text.size() + static_cast<size_t>(n) > kMaxReadBytes) {
      reason = TooLarge();
      ::close(fd);
      return false;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  out = std::move(text);
  return true;
}

}  // namespace engine
