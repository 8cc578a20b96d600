/*
 * Sends each log line to stderr, to the registered handlers, or to both. The severity helpers all
 * end in Write, which reads the handler list, echo flag and nesting depth from one shared
 * registry.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
struct Registry {
  struct Entry {
    int id;
    Log::Handler handler;
  };
  std::vector<Entry> handlers;
  int nextId = 1;
  bool echo = true;
  // Write calls now running handlers. Depths 0 to 4 still deliver, so a handler that logs each
  // time is entered five times; the sixth line can only reach stderr.
  int depth = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

const char* ToString(LogKind kind) {
  switch (kind) {
    case LogKind::Info: return "info";
    case LogKind::Warning: return "warning";
    case LogKind::Error: return "error";
    case LogKind::Exception: return "exception";
  }
  return "?";
}

void Log::Info(std::string_view m) { Write(LogKind::Info, m); }
void Log::Warning(std::string_view m) { Write(LogKind::Warning, m); }
void Log::Error(std::string_view m) { Write(LogKind::Error, m); }
void Log::Exception(const std::exception& e, std::string_view where) {
  std::string text = std::string(e.what());
  Write(LogKind::Exception, text, where);
}

void Log::Write(LogKind kind, std::string_view message, std::string_view stack) {
  Registry& r = registry();
  std::string msg(message), st(stack);
  if (r.echo || r.handlers.empty()) {
    std::fprintf(stderr, "[%s] %s\n", ToString(kind), msg.c_str());
  }
  // A handler that logs must not recurse without end.
  if (r.depth > 4) return;
  ++r.depth;
  // Iterates a copy because a handler may add or remove handlers; such changes apply from the next
  // line written.
  auto snapshot = r.handlers;
  for (auto& e : snapshot) e.handler(kind, msg, st);
  --r.depth;
}

int Log::AddHandler(Handler handler) {
  Registry& r = registry();
  // Ids are not reused, so removing an old one twice cannot drop a newer handler.
  int id = r.nextId++;
  r.handlers.push_back({id, std::move(handler)});
  return id;
}

void Log::RemoveHandler(int id) {
  auto& hs = registry().handlers;
  std::erase_if(hs, [id](const Registry::Entry& e) { return e.id == id; });
}

void Log::SetEcho(bool echo) { registry().echo = echo; }

}  // namespace engine
