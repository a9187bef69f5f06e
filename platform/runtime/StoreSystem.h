#pragma once
// StoreSystem: commits the key-value store's pending changes in one transaction at the end of every
// frame that changed it (so a crash loses at most one frame of progress), makes the last commit when
// the application quits and closes the store at shutdown.
//
// A flush that fails never ends the game: play goes on with the state in memory, one log line and
// the on-screen SaveNotice say so, the flush is tried again every RetrySeconds of play, and the
// notice goes when a flush succeeds. The WAL is checkpointed into the main file every
// CheckpointSeconds of play, when the window loses focus and at quit, so a copy of "prefs.db" alone
// is never far behind.
//
// The flush rule: a write to the store (Prefs::SetString, ...) waits for the end of its frame, where
// this system commits it with the rest of the frame's writes. Nothing else flushes, but for two
// writers that go through FlushNow():
// - a model record (presenter/RecordStore: a cooking-time level, a recipe's price level or unlock),
//   written right after the purchase that paid for it: it is on disk before the purchase returns,
//   so a crash later in that frame never takes back an upgrade the player has paid for;
// - the analytics play-time slice as the window loses focus (analytics/LevelAnalytics): on a phone
//   that moment may be the process's last.
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

struct StoreSystemTiming {
  static constexpr float RetrySeconds = 5.0f;
  static constexpr float CheckpointSeconds = 30.0f;
};

std::unique_ptr<System> CreateStoreSystem();

// Flushes the store now, for the two writers above. A write that fails stays pending; the store
// system tells the player and retries. False when the flush failed.
bool FlushNow();

}  // namespace Platform
