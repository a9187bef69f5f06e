#pragma once
// LevelFaultScreen: when a restaurant's level file does not open, the window says so instead of
// showing an empty sky: a dark panel over the whole screen with the fault (the file, where in it, what
// was wrong) and "Close the window to quit". The run then ends with status 1 (WindowSession). The
// headless run has no screen: it stops at once with the fault on standard error.
#include <string>

#include "platform/scene/System.h"

namespace VelmoraApp {

class LevelFaultScreen final : public Platform::System {
public:
  static constexpr const char* Title = "This restaurant cannot open";
  static constexpr const char* Closing = "Close the window to quit.";

  void OnFrame(Platform::FramePhase phase) override;
  bool shown() const { return _shown; }

  // `text` broken into lines of at most `width` characters, at spaces where it can be; after
  // `mostLines` lines the rest is "...".
  static std::string Wrap(const std::string& text, std::size_t width, std::size_t mostLines);

private:
  void Show(const std::string& fault);
  bool _shown = false;
};

}  // namespace VelmoraApp
