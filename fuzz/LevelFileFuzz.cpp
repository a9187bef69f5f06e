// Level files of any content: the checks answer every fault with a line naming the file and a JSON
// path, never crash; a text the checks pass is built into a running engine, stepped, and torn down.
// Seed the corpus with the shipped level files (scripts/sanitize does).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/LevelFileException.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"

namespace {

constexpr const char* kFile = "fuzz.json";

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "level fuzz: %s\n", what.c_str());
  std::abort();
}

// "<file>: /<path>: <message>", or "<file>: expected a JSON text: ..." for text that is no JSON.
void ExpectNamedLine(const std::string& line) {
  const std::string prefix = std::string(kFile) + ": ";
  if (line.compare(0, prefix.size(), prefix) != 0) Fault("a fault line without the file name: " + line);
  const std::string rest = line.substr(prefix.size());
  if (rest.compare(0, 1, "/") != 0 && rest.compare(0, 20, "expected a JSON text") != 0)
    Fault("a fault line without a JSON path: " + line);
}

void StartEngine() {
  Platform::EngineConfig config;  // empty data directory: the store lives in memory
  config.seed = 1;
  Platform::Runtime::Start(config);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
  StartEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const VelmoraLevels::LevelBuilder builder = VelmoraLevels::LevelBuilder::Standard();
  const std::vector<std::string> lines = builder.Check(kFile, text);
  for (const std::string& line : lines) ExpectNamedLine(line);
  if (!lines.empty()) return 0;
  // A file the checks pass must build, and the level must run.
  try {
    builder.BuildFromText(kFile, text);
  } catch (const VelmoraLevels::LevelFileException& error) {
    Fault(std::string("the checks passed but the build refused the file: ") + error.what());
  }
  for (int frame = 0; frame < 30; ++frame) Platform::Engine::Step(1.0f / 60.0f);
  Platform::Runtime::Stop();
  StartEngine();
  return 0;
}
