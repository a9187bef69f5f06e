#include "platform/runtime/StoreSystem.h"

#include "platform/store/Prefs.h"

namespace Platform {

namespace {

class StoreSystem final : public System {
public:
  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::FrameEnd && Prefs::IsOpen()) Prefs::CommitPending();
  }
  void OnQuit() override {
    if (Prefs::IsOpen()) Prefs::Save();
  }
  void OnShutdown() override { Prefs::Close(); }
};

}  // namespace

std::unique_ptr<System> CreateStoreSystem() { return std::make_unique<StoreSystem>(); }

}  // namespace Platform
