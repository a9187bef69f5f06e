#pragma once
// GameRun: everything one run of the game needs besides its loop — the engine with its store, the
// analytics sink, the play ledger, the bot and the developer options — from start to the stop that
// flushes the store. The headless loop and the window loop (WindowSession) both drive one.
#include <iosfwd>
#include <memory>
#include <vector>

#include "AppOptions.h"
#include "RunReport.h"
#include "platform/core/OutputFile.h"

namespace VelmoraApp {

class Bot;
class PlayLedger;

class GameRun {
public:
  // Starts the engine for a width x height screen. Throws when a developer option's file cannot be written.
  GameRun(const AppOptions& options, int width, int height);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  void StartGame();
  // Whether the run starts with the sound off: `--mute`, or the player turned it off last time.
  bool StartsMuted() const { return _startsMuted; }
  RunReport Report(long long frames, double wallSeconds) const;
  // Quit callbacks and the store's last flush; once.
  void Stop();
  // After Stop: a trace file that was not written in full is the run's failure, named on `err`.
  bool OutputFailed(std::ostream& err) const;

private:
  void InstallDeveloperOptions(const AppOptions& options, const std::vector<Platform::FileAccess::FileId>& keepOff);

  bool _started = false;
  bool _startsMuted = false;
  PlayLedger* _ledger = nullptr;
  Bot* _bot = nullptr;
  std::vector<std::shared_ptr<Platform::OutputFile>> _outputs;  // the trace files of the run
};

// The game time of --minutes has run out.
bool TimeIsUp(const AppOptions& options);
// After the store closed: a last flush that failed is the run's failure, named with the file and the
// reason on `err` (the progress since the last good flush is gone with the process).
bool LastFlushFailed(std::ostream& err);

}  // namespace VelmoraApp
