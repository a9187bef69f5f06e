#pragma once
// Screen: the size of the drawing surface in pixels (origin bottom left), one per engine world.
#include "platform/core/EngineWorld.h"

namespace Platform {

class Screen {
public:
  static int width() { return Size().width; }
  static int height() { return Size().height; }
  static void SetSize(int width, int height);  // the window reports resizes here

private:
  struct State {
    int width = 1080;
    int height = 1920;
  };
  static State& Size() { return InWorld<State>(); }
};

}  // namespace Platform
