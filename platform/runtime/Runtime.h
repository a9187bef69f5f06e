#pragma once
// Runtime: starts the engine with every area's system, in frame order, and the key-value store.
//
//   Platform::Runtime::Start({dataDir, seed, width, height});
//   while (running) Platform::Engine::Step(dt);
//   Platform::Runtime::Stop();   // quit callbacks, the store's last commit, shutdown
#include "platform/scene/Engine.h"

namespace Platform::Runtime {

// Engine::Init, opens the store in config.dataDir (in memory when dataDir is empty), then adds the
// systems: physics, navigation, tweens, animation, particles, interface, store.
void Start(const EngineConfig& config);
// Engine::Quit (components hear OnApplicationQuit, then the store commits), then Engine::Shutdown,
// which closes the store.
void Stop();

}  // namespace Platform::Runtime
