/*
 * Runs the engine for scenario tests: it starts and stops the runtime, advances it in fixed frames
 * and turns points or world objects into touches. Each start goes through StartRun with the stored
 * settings, so a restart keeps directory, seed and screen size. TapWorld projects through
 * ScreenPointOf and hands the pixel to TapScreen, and all time passes through Step.
 */
#include "support/Harness.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/physics/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

namespace VelmoraTest {

Harness::Harness(std::uint32_t seed, int width, int height)
    : _dataDir(_temp.Path()), _seed(seed), _width(width), _height(height) {
  StartRun();
}

// The body runs before the members go, so the runtime has stopped when _temp deletes the data
// directory.
Harness::~Harness() { Platform::Runtime::Stop(); }

void Harness::StartRun() {
  Platform::Runtime::Start(Platform::EngineConfig{_dataDir, _seed, _width, _height});
}

void Harness::Restart() {
  Platform::Runtime::Stop();
  StartRun();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) Platform::Engine::Step(FrameTime);
}

void Harness::StepSeconds(float seconds) {
  // The small slack absorbs rounding in the summed frame times; a sum just short of the end would
  // otherwise cost one more frame.
  const double end = Platform::Time::timeAsDouble() + seconds - 1e-6;
  while (Platform::Time::timeAsDouble() < end) Step(1);
}

bool Harness::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  const double end = Platform::Time::timeAsDouble() + seconds;
  while (!condition()) {
    if (Platform::Time::timeAsDouble() > end) return false;
    Step(1);
  }
  return true;
}

void Harness::TapScreen(Platform::Vector2 screen) {
  Platform::Input::BeginTouch(screen);
  Step(1);
  Platform::Input::EndTouch();
  Step(1);
}

Platform::Vector2 Harness::ScreenPointOf(const Platform::GameObject& object) const {
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) throw Platform::InvalidOperationException("TapWorld: there is no main camera");
  const Platform::Vector3 p = camera->WorldToScreenPoint(object.transform().position());
  // z is the depth in front of the camera.
  if (p.z <= 0.0f) throw Platform::InvalidOperationException("TapWorld: '" + object.Name() + "' is behind the camera");
  if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(camera->pixelWidth()) ||
      p.y > static_cast<float>(camera->pixelHeight())) {
    throw Platform::InvalidOperationException("TapWorld: '" + object.Name() + "' is off the screen");
  }
  return Platform::Vector2(p.x, p.y);
}

void Harness::TapWorld(const Platform::GameObject& object) { TapScreen(ScreenPointOf(object)); }

}  // namespace VelmoraTest
