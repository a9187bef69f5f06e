#pragma once
// System: how the engine's areas (physics, navigation, tweens, interface, rendering, store) hook into
// the frame. Systems run in the order they were added within each phase.
//
// Frame: Input → Start/Update → routines → AfterUpdate → LateUpdate → AfterLateUpdate →
// end-of-frame waits → destruction → FrameEnd → Render.
namespace Platform {

enum class FramePhase { Input, AfterUpdate, AfterLateUpdate, Render, FrameEnd };

struct System {
  virtual ~System() = default;
  virtual void OnFrame(FramePhase phase) { (void)phase; }
  virtual void OnSceneUnloaded() {}
  virtual void OnQuit() {}      // after every component heard OnApplicationQuit
  virtual void OnShutdown() {}  // before the systems are dropped
};

}  // namespace Platform
