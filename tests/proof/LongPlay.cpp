// velmora_long_play: the bot plays the three restaurants headless for a given amount of game time, and
// after every frame the floor must keep its rules (proof/FloorInvariants.h). Each restaurant of the
// level database gets an equal share of the time on a fresh device, starting in it; the bot moves on
// to the next restaurant by itself when it has bought the floor out.
//
//   velmora_long_play [game minutes, default 3] [seed, default 7]
//
// Every game minute one line: "t=<minutes> rss_kib=<resident> heap_kib=<live heap>" (the live heap
// is what the program holds: under AddressSanitizer its own count, without its freed-memory
// quarantine). At the end: a line per restaurant with guests served, taps and scenes visited, the
// memory after the first hour and the largest later, and "long play: ok" (exit 0) or the first broken
// rule (exit 1). Built under the sanitizers by scripts/sanitized-play.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "proof/FloorInvariants.h"
#include "support/BotRun.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (g++ ships no header for it): the bytes the program holds now.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

namespace fs = std::filesystem;
constexpr float Step = 1.0f / 60.0f;
constexpr long FramesPerMinute = 60L * 60L;

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

long HeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

struct Memory {
  double minute = 0.0;
  long rss = 0;
  long heap = 0;
};

struct Totals {
  Memory afterFirstHour;
  Memory largestLater;  // the sample of largest live heap after the first hour
  bool haveFirstHour = false;
  long framesPlayed = 0;  // across the restaurants
  double minutesPlayed() const { return static_cast<double>(framesPlayed) / FramesPerMinute; }
};

void Sample(Totals& totals) {
  const Memory now{totals.minutesPlayed(), ResidentKiB(), HeapKiB()};
  std::printf("t=%.0f rss_kib=%ld heap_kib=%ld\n", now.minute, now.rss, now.heap);
  std::fflush(stdout);
  if (!totals.haveFirstHour) {
    if (now.minute >= 60.0 - 1e-6) {
      totals.afterFirstHour = now;
      totals.largestLater = now;
      totals.haveFirstHour = true;
    }
  } else if (now.heap > totals.largestLater.heap) {
    totals.largestLater = now;
  }
}

// One restaurant's share: a fresh device that starts in `scene`. Returns false on a broken rule.
bool Play(const std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase>& levels, const std::string& scene,
          long frames, std::uint32_t seed, Totals& totals) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-long-play-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Platform::Runtime::Start(Platform::EngineConfig{dir.string(), seed, 1080, 1920});
  const VelmoraTest::BotRun run = VelmoraTest::StartBotRun(levels, scene, true);
  const VelmoraApp::PlayLedger& counts = run.ledger;
  const VelmoraApp::Bot& player = run.bot;

  VelmoraProof::FloorInvariants rules;
  std::set<std::string> visited;
  bool ok = true;
  for (long frame = 1; frame <= frames && ok; ++frame) {
    Platform::Engine::Step(Step);
    visited.insert(Platform::SceneManager::ActiveScenePath());
    const std::string fault = rules.Check();
    if (!fault.empty()) {
      std::printf("long play: %s at %.3f s: %s\n", Platform::SceneManager::ActiveScenePath().c_str(),
                  Platform::Time::timeAsDouble(), fault.c_str());
      ok = false;
    }
    if (++totals.framesPlayed % FramesPerMinute == 0) Sample(totals);
  }
  std::string scenes;
  for (const std::string& s : visited) scenes += (scenes.empty() ? "" : " ") + s;
  std::printf("restaurant %s: %.1f game minutes, %d guests served, %d angry, %d taps, %zu zones bought, visited %s\n",
              scene.c_str(), static_cast<double>(frames) / FramesPerMinute, counts.guestsServed(), counts.guestsAngry(),
              player.tapsDelivered(), rules.BoughtZones().size(), scenes.c_str());
  std::fflush(stdout);
  Platform::Runtime::Stop();
  fs::remove_all(dir);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : 3.0;
  const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 7u;
  if (!(minutes > 0.0)) {
    std::fprintf(stderr, "usage: velmora_long_play [game minutes > 0] [seed]\n");
    return 2;
  }
  if (const char* content = std::getenv("VELMORA_CONTENT"); !content || !*content) {
    VelmoraLevels::LevelLoader::SetContentRoot(VELMORA_CONTENT_DIR);
  }
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  const std::size_t count = levels->Data().size();
  if (count == 0) {
    std::printf("long play: the level database lists no restaurant\n");
    return 1;
  }
  const long share = static_cast<long>(minutes * FramesPerMinute / static_cast<double>(count) + 0.5);
  const auto wallStart = std::chrono::steady_clock::now();
  Totals totals;
  bool ok = true;
  for (std::size_t i = 0; i < count && ok; ++i) {
    ok = Play(levels, levels->Data()[i].GetSceneReference().ScenePath(), share, seed + static_cast<std::uint32_t>(i), totals);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("long play: %.1f game minutes in %.1f s wall (%.1fx real time)\n", totals.minutesPlayed(), wall,
              totals.minutesPlayed() * 60.0 / wall);
  if (totals.haveFirstHour) {
    std::printf("memory after the first hour: rss %ld KiB, heap %ld KiB; largest heap later: %ld KiB at minute %.0f (rss %ld KiB)\n",
                totals.afterFirstHour.rss, totals.afterFirstHour.heap, totals.largestLater.heap, totals.largestLater.minute,
                totals.largestLater.rss);
  }
  std::printf("long play: %s\n", ok ? "ok" : "FAILED");
  return ok ? 0 : 1;
}
