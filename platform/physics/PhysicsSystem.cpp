/*
 * Ties the physics world to the frame loop: AfterUpdate runs the trigger pass, other phases do
 * nothing, and shutdown empties the world without sending exit events.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

namespace {

class PhysicsSystem final : public System {
public:
  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::AfterUpdate) Detail::PhysicsWorld::Instance().UpdateTriggers();
  }
  void OnShutdown() override { Detail::PhysicsWorld::Instance().Reset(); }
};

}  // namespace

std::unique_ptr<System> CreatePhysicsSystem() { return std::make_unique<PhysicsSystem>(); }

}  // namespace Platform
