#pragma once
// TutorialProbe: writes, to a JSON-lines file, where the tutorial wants the next tap each time that
// changes, in the window's own coordinates (what a pointer on the window gives, origin top left):
//   {"frames":312,"coins":"36","stage":"SeatGuest","complete":false,"what":"guest",
//    "tap":{"x":201.5,"y":433.0},"window":{"width":390,"height":844}}
// "tap" is null while the stage waits (for coins, for its guest to arrive). A developer's and a
// test's view of the tutorial in the window (--probe FILE); it only looks, never changes the game.
#include <memory>
#include <string>

#include "bot/ScreenTargets.h"
#include "platform/core/OutputFile.h"
#include "platform/json/JsonWriter.h"
#include "platform/scene/System.h"

namespace Platform {
class Window;
}

namespace VelmoraApp {

class TutorialProbe final : public Platform::System {
public:
  // Writes to `out` (a file opened through FileAccess; its Failure() tells whether every line went out).
  TutorialProbe(std::shared_ptr<Platform::OutputFile> out, Platform::Window& window);
  ~TutorialProbe() override;
  TutorialProbe(const TutorialProbe&) = delete;
  TutorialProbe& operator=(const TutorialProbe&) = delete;

  void OnFrame(Platform::FramePhase phase) override;

private:
  std::shared_ptr<Platform::OutputFile> _out;
  Platform::Window& _window;
  ScreenTargets _targets;
  Platform::JsonWriter _writer;
  std::string _last;  // the last line written, without its frame count
  std::string _line;  // the line being written
  long long _frames = 0;
};

}  // namespace VelmoraApp
