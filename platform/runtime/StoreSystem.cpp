#include "platform/runtime/StoreSystem.h"

#include "platform/core/Log.h"
#include "platform/runtime/SaveNotice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"

namespace Platform {

namespace {

class StoreSystem final : public System {
public:
  void OnFrame(FramePhase phase) override {
    if (phase != FramePhase::FrameEnd || !Prefs::IsOpen()) return;
    const float now = Time::realtimeSinceStartup();
    FlushWhenDue(now);
    const bool focused = Application::isFocused();
    if (_focused && !focused) {
      // The player is leaving (another window, the phone's home screen): everything to the main file.
      Prefs::TrySave();
      CheckpointNow(now);
    } else if (now >= _nextCheckpoint) {
      CheckpointNow(now);
    }
    _focused = focused;
    ReportHealth();
  }

  void OnQuit() override {
    if (!Prefs::IsOpen()) return;
    Prefs::TrySave();
    Prefs::Checkpoint();
    ReportHealth();
  }

  // Closing flushes once more (waiting the full time for a lock); when that fails too, the caller
  // learns it from Prefs::FlushError().
  void OnShutdown() override { Prefs::Close(); }

private:
  // Every frame that changed something is flushed; while flushes fail, only every RetrySeconds.
  void FlushWhenDue(float now) {
    if (!Prefs::HasPendingChanges()) return;
    if (!Prefs::FlushError().empty() && now < _nextRetry) return;
    if (!Prefs::TrySave()) _nextRetry = now + StoreSystemTiming::RetrySeconds;
  }

  void CheckpointNow(float now) {
    Prefs::Checkpoint();
    _nextCheckpoint = now + StoreSystemTiming::CheckpointSeconds;
  }

  // One log line when saving stops working and one when it works again; the notice in between.
  void ReportHealth() {
    const bool failing = !Prefs::FlushError().empty();
    if (failing == _reportedFailing) return;
    _reportedFailing = failing;
    if (failing) {
      Log::Error(std::string(SaveNotice::Prefix) + Prefs::FlushProblem() + " (" + Prefs::FlushError() +
                 "); the game plays on and tries again every " +
                 std::to_string(static_cast<int>(StoreSystemTiming::RetrySeconds)) + " s");
      _notice.Show(Prefs::FlushProblem());
    } else {
      Log::Info("Progress is saved again");
      _notice.Hide();
    }
  }

  float _nextRetry = 0.0f;
  float _nextCheckpoint = StoreSystemTiming::CheckpointSeconds;
  bool _focused = true;
  bool _reportedFailing = false;
  SaveNotice _notice;
};

}  // namespace

std::unique_ptr<System> CreateStoreSystem() { return std::make_unique<StoreSystem>(); }

bool FlushNow() { return Prefs::TrySave(); }

}  // namespace Platform
