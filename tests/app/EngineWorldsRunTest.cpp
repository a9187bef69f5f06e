// Games side by side in one process. Each engine world keeps its own scene, systems, clock, random
// generator, store and the game's run-wide state, so a seeded bot run that shares its process (its
// frames interleaved with other games' on one thread, or on a thread of its own beside them) ends with
// exactly the game it ends with as a process of its own: the figures pinned in SeededRunResults.h.
// Anything left shared between the worlds (one generator, one scene, one pause flag, a cache of the
// scene's answers) changes at least one of the games, or breaks it.
//
// About 10 s of play on one core and 5 s on threads, in a release build.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "HeadlessSession.h"
#include "SeededRunCheck.h"
#include "Session.h"
#include "support/TempDir.h"
#include "platform/core/EngineWorld.h"

namespace {

using VelmoraTests::SeededRunResult;
using VelmoraTests::SeededRunResults;

// The options of `velmora --headless --bot --minutes M --seed S --report json --data-dir DIR`.
VelmoraApp::AppOptions OptionsOf(const SeededRunResult& row, const std::string& dataDir) {
  const std::string minutes = std::to_string(row.minutes);
  const std::string seed = std::to_string(row.seed);
  const char* argv[] = {"velmora", "--headless", "--bot", "--minutes", minutes.c_str(), "--seed", seed.c_str(),
                        "--report", "json", "--data-dir", dataDir.c_str()};
  std::ostringstream out, err;
  const VelmoraApp::CommandLineResult parsed =
      VelmoraApp::ParseCommandLine(static_cast<int>(std::size(argv)), argv, dataDir, out, err);
  EXPECT_TRUE(parsed.run) << err.str();
  return parsed.options;
}

void ExpectPinned(const SeededRunResult& row, const std::string& out, const std::string& err, int code) {
  EXPECT_EQ(code, 0) << "seed " << row.seed << ": " << err;
  ASSERT_FALSE(out.empty()) << "seed " << row.seed << " wrote no report: " << err;
  for (const VelmoraTests::ReportDifference& d : VelmoraTests::DifferencesFromPinned(row, out)) {
    ADD_FAILURE() << "seed " << row.seed << ", " << row.minutes << " minutes beside other games ends with " << d.member
                  << " " << d.got << ", alone with " << d.pinned << "\n  report: " << out;
  }
}

// One game in a world of its own, stepped from outside.
class WorldGame {
public:
  WorldGame(const SeededRunResult& row, const std::string& dataDir) : _row(row) {
    Platform::EngineWorld::Scope in(_world);
    const VelmoraApp::AppOptions options = OptionsOf(row, dataDir);
    if (VelmoraApp::PrepareSession(options, _err)) _session = std::make_unique<VelmoraApp::HeadlessSession>(options);
  }
  ~WorldGame() {
    Platform::EngineWorld::Scope in(_world);
    _session.reset();
  }

  bool Started() const { return _session != nullptr; }
  std::string Errors() const { return _err.str(); }

  // One frame in this game's world; false once it has ended.
  bool Frame() {
    Platform::EngineWorld::Scope in(_world);
    return !_finished && _session->Frame();
  }

  void FinishAndCheck() {
    Platform::EngineWorld::Scope in(_world);
    _finished = true;
    const int code = _session->Finish(_out, _err);
    ExpectPinned(_row, _out.str(), _err.str(), code);
  }

private:
  SeededRunResult _row;
  Platform::EngineWorld _world;  // made before the session, ended after it
  std::unique_ptr<VelmoraApp::HeadlessSession> _session;
  std::ostringstream _out, _err;
  bool _finished = false;
};

TEST(EngineWorlds, GamesInterleavedFrameByFrameOnOneThreadEachEndAsAlone) {
  VelmoraTest::TempDir dir("velmora-worlds");
  std::vector<std::unique_ptr<WorldGame>> games;
  for (const SeededRunResult& row : SeededRunResults) {
    games.push_back(std::make_unique<WorldGame>(row, (std::filesystem::path(dir.Path()) / ("seed" + std::to_string(row.seed))).string()));
    ASSERT_TRUE(games.back()->Started()) << games.back()->Errors();
  }
  // Every game takes one frame in turn; a game that has ended finishes and the others play on.
  std::vector<bool> playing(games.size(), true);
  for (bool any = true; any;) {
    any = false;
    for (std::size_t i = 0; i < games.size(); ++i) {
      if (!playing[i]) continue;
      if (games[i]->Frame()) {
        any = true;
      } else {
        playing[i] = false;
        games[i]->FinishAndCheck();
      }
    }
  }
}

TEST(EngineWorlds, GamesOnThreadsOfTheirOwnEachEndAsAlone) {
  VelmoraTest::TempDir dir("velmora-threads");
  struct Run {
    SeededRunResult row;
    std::ostringstream out, err;
    int code = -1;
  };
  std::vector<std::unique_ptr<Run>> runs;
  for (const SeededRunResult& row : SeededRunResults) runs.push_back(std::make_unique<Run>(Run{row, {}, {}, -1}));
  std::vector<std::thread> threads;
  // Each thread plays in the world it starts with, as a session of the balance tool does.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Run& run = *runs[i];
    const VelmoraApp::AppOptions options = OptionsOf(run.row, (std::filesystem::path(dir.Path()) / ("seed" + std::to_string(run.row.seed))).string());
    threads.emplace_back([&run, options] { run.code = VelmoraApp::RunSession(options, run.out, run.err); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& run : runs) ExpectPinned(run->row, run->out.str(), run->err.str(), run->code);
}

}  // namespace
