/*
 * Sends each line to the current engine world's sink or, when that is empty, to one spdlog logger
 * shared by the process. The level methods all go through Write, which takes the sink under the
 * same mutex SetSink uses.
 */
#include "platform/core/Log.h"

#include <mutex>
#include <utility>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/EngineWorld.h"

namespace Platform {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

struct WorldSink {
  Log::Sink sink;
};

// Read and set under SinkMutex: one sink may serve the worlds of several threads.
Log::Sink& CurrentSink() { return InWorld<WorldSink>().sink; }

spdlog::logger& DefaultLogger() {
  // Built by the first line that finds no sink; spdlog throws if a logger name is registered
  // twice, so this must run once.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_mt("velmora");
    made->set_pattern("[%l] %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  CurrentSink() = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line) {
  Sink sink;
  {
    // Copied so the lock is released before the call: a sink that logs would otherwise block on
    // this non-recursive mutex.
    std::lock_guard<std::mutex> lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(level, line);
    return;
  }
  switch (level) {
    // Passed as an argument, not as the format, so braces in a line print unchanged.
    case LogLevel::Info: DefaultLogger().info("{}", line); break;
    case LogLevel::Warning: DefaultLogger().warn("{}", line); break;
    case LogLevel::Error: DefaultLogger().error("{}", line); break;
  }
}

}  // namespace Platform
