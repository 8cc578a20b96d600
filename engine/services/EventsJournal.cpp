#include "engine/services/EventsJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

// The journal for appending, or -1 when it cannot be opened or is no regular
// file: a FIFO in its place would block the game until something reads it.
int OpenRegular(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

EventsJournal::EventsJournal(std::filesystem::path stateDir, size_t maxBytes) : maxBytes_(maxBytes) {
  if (stateDir.empty()) return;
  path_ = stateDir / kFileName;
  older_ = stateDir / kOlderFileName;
}

void EventsJournal::MoveOldJournal(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (from.empty() || to.empty() || std::filesystem::equivalent(from, to, ec)) return;
  if (!std::filesystem::exists(from / kFileName, ec) || std::filesystem::exists(to / kFileName, ec)) return;
  for (const char* name : {kOlderFileName, kFileName}) {
    if (!std::filesystem::exists(from / name, ec)) continue;
    std::filesystem::rename(from / name, to / name, ec);
    if (!ec) continue;
    // Another file system: copied, then removed only once the copy is whole.
    if (std::filesystem::copy_file(from / name, to / name, ec) && !ec) std::filesystem::remove(from / name, ec);
  }
}

void EventsJournal::Append(const std::string& service, const std::string& call, json::Json args) {
  if (path_.empty()) return;
  json::Json line = json::Json::object();
  line["service"] = service;
  line["call"] = call;
  line["args"] = std::move(args);
  std::string text = json::Dump(line) + "\n";
  int fd = OpenRegular(path_);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<size_t>(st.st_size) >= maxBytes_) {
    // Full: it moves aside and this line starts the next one.
    ::close(fd);
    ::rename(path_.c_str(), older_.c_str());
    fd = OpenRegular(path_);
    if (fd < 0) return;
  }
  // An older file made with a looser mode is tightened.
  ::fchmod(fd, 0600);
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace engine
