// The game as a player meets it, on a fresh data directory each time:
//   BM_StartToFirstFrameHeadless  engine, store, boot scene, first level built, one frame stepped
//   BM_StartToFirstFrameDrawn     the same with a new offscreen OpenGL context and renderer at
//                                 1080 x 1920, up to the first frame drawn (ends with glFinish)
//   BM_HeadlessBotMinute          one minute of game time at fixed 1/60 s steps with the bot playing;
//                                 counter game_s_per_wall_s
//   BM_DrawnFramePlayedFloor/W/H/S  one played and drawn W x H frame offscreen of restaurant one,
//                                 played by the bot at 1080 x 1920 (with restaurant one as the only
//                                 level) until every zone is bought and a minute more, then the window
//                                 resized to W x H, so every size shows the same game (guests seated,
//                                 dishes on the belt; each timed frame is a game step of 1/60 s, so what
//                                 moves has moved), the world drawn at S% of the frame's size under the full-size
//                                 interface (100: as it is; 50: what a window over its budget draws);
//                                 counters: every triangle of the last frame and those of the sun's
//                                 maps (the frame's own counters), and the GL's own count of the
//                                 triangles of the last untimed frame (the same game state in every
//                                 run); with VELMORA_BENCH_SCREENSHOT=FILE.png it also writes that frame
//                                 (of the last run: filter one, e.g. BM_DrawnFramePlayedFloor/1080/1920/100)
// Run from the repository root, or with VELMORA_CONTENT pointing at the content directory.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "bot/Bot.h"
#include "buyzone/BuyZonePresenter.h"
#include "levels/LevelsDataBase.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

namespace fs = std::filesystem;
constexpr int W = 1080, H = 1920;
constexpr float Step = 1.0f / 60.0f;

std::string FreshDir() {
  static int counter = 0;
  const fs::path dir = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void StartGame(const std::string& dir, std::unique_ptr<Platform::Renderer> renderer, bool paused, bool bot,
               std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase> levels = nullptr) {
  Platform::Runtime::Start(Platform::EngineConfig{dir, 1, W, H});
  auto render = std::make_unique<Platform::RenderSystem>(std::move(renderer));
  render->SetDrawingPaused(paused);
  Platform::Engine::AddSystem(std::move(render));
  if (bot) Platform::Engine::AddSystem(std::make_unique<VelmoraApp::Bot>());
  if (levels) {
    Velmora::Game::Start(std::move(levels));
  } else {
    Velmora::Game::Start();
  }
}

bool EveryZoneBought() {
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType<VelmoraBuyZone::BuyZonePresenter>(zones);
  if (zones.empty()) return false;
  for (const auto* zone : zones) {
    if (!zone->IsUnlocked()) return false;
  }
  return true;
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = FreshDir();
    state.ResumeTiming();
    StartGame(dir, std::make_unique<Platform::NullRenderer>(W, H), false, false);
    Platform::Engine::Step(Step);
    state.PauseTiming();
    Platform::Runtime::Stop();
    fs::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrameDrawn(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = FreshDir();
    state.ResumeTiming();
    std::string error;
    auto context = Platform::OffscreenContext::Create(error);
    if (!context) {
      state.SkipWithError(error.c_str());
      return;
    }
    StartGame(dir, std::make_unique<Platform::GlRenderer>(W, H), false, false);
    Platform::Engine::Step(Step);
    glFinish();
    state.PauseTiming();
    Platform::Runtime::Stop();
    context.reset();
    fs::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeadlessBotMinute(benchmark::State& state) {
  double game = 0.0, wall = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = FreshDir();
    StartGame(dir, std::make_unique<Platform::NullRenderer>(W, H), true, true);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 3600; ++i) Platform::Engine::Step(Step);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    game += 60.0;
    state.PauseTiming();
    Platform::Runtime::Stop();
    fs::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = game / wall;
}
BENCHMARK(BM_HeadlessBotMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawnFramePlayedFloor(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const float worldScale = static_cast<float>(state.range(2)) / 100.0f;
  std::string error;
  auto context = Platform::OffscreenContext::Create(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string dir = FreshDir();
  const auto all = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  auto onlyFirst =
      std::make_shared<const VelmoraLevels::Data::LevelsDataBase>(std::vector<VelmoraLevels::Data::LevelData>{all->First()});
  StartGame(dir, std::make_unique<Platform::GlRenderer>(W, H), true, true, onlyFirst);
  for (int i = 0; i < 60 * 3600 && !EveryZoneBought(); ++i) Platform::Engine::Step(Step);
  if (!EveryZoneBought()) {
    state.SkipWithError("the bot had not bought every zone of restaurant one after an hour of game time");
    Platform::Runtime::Stop();
    return;
  }
  for (int i = 0; i < 3600; ++i) Platform::Engine::Step(Step);
  Platform::Screen::SetSize(width, height);
  Platform::RenderSystem* render = Platform::RenderSystem::Current();
  render->SetDrawingPaused(false);
  if (auto* gl = dynamic_cast<Platform::GlRenderer*>(&render->renderer())) gl->SetWorldScale(worldScale);
  // Two and a half seconds of drawn play first: the meshes that stand still come to count as still, as
  // in a window.
  for (int i = 0; i < 149; ++i) Platform::Engine::Step(Step);
  // The last of them under the GL's own count of the triangles it was given: the same game state in
  // every run and every build.
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_PRIMITIVES_GENERATED, query);
  Platform::Engine::Step(Step);
  glEndQuery(GL_PRIMITIVES_GENERATED);
  GLuint submitted = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &submitted);
  glDeleteQueries(1, &query);
  glFinish();
  const auto* drawn = dynamic_cast<Platform::GlRenderer*>(&render->renderer());
  const int countedUntimed = drawn ? drawn->trianglesLastFrame() : 0;
  // The picture is the last of those frames: the same game state in every run and every build.
  if (const char* picture = std::getenv("VELMORA_BENCH_SCREENSHOT")) render->CaptureScreen(picture);
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    Platform::Engine::Step(Step);
    glFinish();
  }
  // The CPU time of every thread of the process (the rasterizer's included) per frame: on a busy
  // machine steadier than the wall clock.
  state.counters["process_cpu_ms"] = 1000.0 * (ProcessCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
  if (auto* gl = dynamic_cast<Platform::GlRenderer*>(&render->renderer())) {
    state.counters["triangles"] = gl->trianglesLastFrame();
    state.counters["gl_triangles_untimed_frame"] = submitted;
    state.counters["triangles_untimed_frame"] = countedUntimed;
    state.counters["shadow_triangles"] = gl->shadowTrianglesLastFrame();
  }
  Platform::Runtime::Stop();
  context.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_DrawnFramePlayedFloor)
    ->Args({1080, 1920, 100})
    ->Args({720, 1280, 100})
    ->Args({540, 960, 100})
    ->Args({1920, 1080, 100})
    ->Args({1080, 1920, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
