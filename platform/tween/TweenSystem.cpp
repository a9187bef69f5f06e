#include "platform/tween/TweenSystem.h"

#include "platform/scene/Time.h"
#include "platform/tween/TweenStore.h"

namespace Platform {

namespace {

class TweenSystem final : public System {
public:
  ~TweenSystem() override { TweenStore::Instance().KillAll(); }

  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::AfterLateUpdate)
      TweenStore::Instance().Step(Time::unscaledDeltaTime(), Time::frameCount());
  }

  // Objects of the old scene are gone: drop their tweens now rather than on the next step.
  void OnSceneUnloaded() override { TweenStore::Instance().DropOrphans(); }

  void OnShutdown() override { TweenStore::Instance().KillAll(); }
};

}  // namespace

std::unique_ptr<System> CreateTweenSystem() { return std::make_unique<TweenSystem>(); }

}  // namespace Platform
