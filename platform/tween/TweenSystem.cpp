#include "platform/tween/TweenSystem.h"

#include "platform/scene/Time.h"
#include "platform/tween/TweenStore.h"

namespace Platform {

namespace {

class TweenSystem final : public System {
public:
  ~TweenSystem() override { TweenStore::Instance().KillAll(); }

  void OnFrame(FramePhase phase) override {
    TweenStore& store = TweenStore::Instance();
    if (phase == FramePhase::Input) {
      store.BeginFrame();
    } else if (phase == FramePhase::AfterLateUpdate) {
      store.Step(Time::unscaledDeltaTime());
    }
  }

  // Objects of the old scene are gone: drop their tweens now rather than on the next step.
  void OnSceneUnloaded() override { TweenStore::Instance().DropOrphans(); }

  void OnShutdown() override { TweenStore::Instance().KillAll(); }
};

}  // namespace

std::unique_ptr<System> CreateTweenSystem() { return std::make_unique<TweenSystem>(); }

}  // namespace Platform
