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
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

struct StoreSystemTiming {
  static constexpr float RetrySeconds = 5.0f;
  static constexpr float CheckpointSeconds = 30.0f;
};

std::unique_ptr<System> CreateStoreSystem();

}  // namespace Platform
