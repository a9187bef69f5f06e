#pragma once
// Harness: the engine as scenario tests use it. A fresh run with a temporary data directory and a fixed
// seed; frames stepped at 1/60 s; taps delivered through the real input path (Began on one frame,
// Ended on the next); taps at world objects projected to the screen through the main camera.
//
//   VelmoraTest::Harness h;                 // Runtime::Start in a new temp dir
//   build the scene ...
//   h.Step(60);                             // one second
//   h.TapWorld(*guest);                     // Began this frame, Ended the next
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "support/TempDir.h"

namespace VelmoraTest {

class Harness {
public:
  static constexpr float FrameTime = 1.0f / 60.0f;

  explicit Harness(std::uint32_t seed = 12345, int width = 1080, int height = 1920);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  const std::string& dataDir() const { return _dataDir; }

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of game time have passed.
  void StepSeconds(float seconds);
  // Steps frames until `condition` holds; false when `seconds` of game time pass first.
  bool StepUntil(const std::function<bool()>& condition, float seconds);

  // A touch that begins at `screen` (pixels, origin bottom left): Began on the next frame, Ended on
  // the one after. Both frames are stepped.
  void TapScreen(Platform::Vector2 screen);
  // Taps where the main camera sees the object's position. Throws InvalidOperationException when there
  // is no main camera or the point is behind it or off the screen.
  void TapWorld(const Platform::GameObject& object);
  Platform::Vector2 ScreenPointOf(const Platform::GameObject& object) const;

  // Quits and starts a new run on the same data directory (a restart of the game on the device).
  void Restart();

private:
  void StartRun();

  TempDir _temp{"velmora-harness"};
  std::string _dataDir;
  std::uint32_t _seed;
  int _width;
  int _height;
};

}  // namespace VelmoraTest
