#pragma once
// StoreSystem: commits the key-value store's pending changes in one transaction at the end of every
// frame that changed it (so a crash loses at most one frame of progress), makes the last commit when
// the application quits and closes the store at shutdown.
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreateStoreSystem();

}  // namespace Platform
