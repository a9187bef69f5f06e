#include "platform/runtime/Runtime.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/particles/ParticlesSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/StoreSystem.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace Platform::Runtime {

void Start(const EngineConfig& config) {
  Engine::Init(config);
  if (config.dataDir.empty()) {
    Prefs::OpenInMemory();
  } else {
    Prefs::Open(config.dataDir);
  }
  // Frame order within each phase: physics triggers and the navigation crowd before tweens, animation and particles, the interface last,
  // the store after everything has had its say.
  Engine::AddSystem(CreatePhysicsSystem());
  Engine::AddSystem(CreateNavigationSystem());
  Engine::AddSystem(CreateTweenSystem());
  Engine::AddSystem(CreateAnimationSystem());
  Engine::AddSystem(CreateParticlesSystem());
  Engine::AddSystem(CreateUiSystem());
  Engine::AddSystem(CreateStoreSystem());
}

void Stop() {
  Engine::Quit();
  Engine::Shutdown();
}

}  // namespace Platform::Runtime
