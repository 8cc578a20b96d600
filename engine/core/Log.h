#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

// The engine's log. Handlers receive every line; with none installed, lines go
// to stderr. Texts are passed through unchanged: the game's log lines are part
// of its behaviour.
class Log {
 public:
  using Handler = std::function<void(LogKind kind, const std::string& message, const std::string& stack)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& e, std::string_view where = {});
  static void Write(LogKind kind, std::string_view message, std::string_view stack = {});

  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);
  // Suppresses the stderr echo (headless runs that print their own report).
  static void SetEcho(bool echo);
};

const char* ToString(LogKind kind);

}  // namespace engine
