#pragma once
// The engine's log. Lines go to stderr through spdlog unless the current engine world has a sink (tests
// capture lines that way; a game played on a thread beside others writes its own file).
#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  // Replaces where the current engine world's lines go; an empty sink restores the default (stderr).
  static void SetSink(Sink sink);

private:
  static void Write(LogLevel level, std::string_view line);
};

}  // namespace Platform
