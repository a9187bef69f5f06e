/*
 * Ties the shared NavigationWorld to the engine's frame: it steps by the frame's delta time in the
 * AfterUpdate phase alone, and is emptied when the system shuts down.
 */
#include "platform/navigation/NavigationSystem.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Time.h"

namespace Platform {

namespace {

class NavigationSystem final : public System {
public:
  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::AfterUpdate) Detail::NavigationWorld::Instance().Step(Time::deltaTime());
  }
  void OnShutdown() override { Detail::NavigationWorld::Instance().Shutdown(); }
};

}  // namespace

std::unique_ptr<System> CreateNavigationSystem() { return std::make_unique<NavigationSystem>(); }

}  // namespace Platform
