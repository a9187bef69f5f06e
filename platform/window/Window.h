#pragma once
// Window: the game's desktop window with its OpenGL 3.3 core context (resizable, portrait 540 x 960 by
// default), vsync where the display offers it and a 60 Hz pacer where it does not.
//
//   auto window = Window::Open({});          // throws WindowError without a display
//   while (!window->quitRequested()) {
//     window->PumpEvents();                  // input, focus, resize, close; before Engine::Step
//     if (!window->visible()) { window->WaitWhileHidden(); continue; }
//     Engine::Step(dt);                      // the render system draws into the window
//     window->Present(render->frameDrawn()); // swap, then pace
//   }
#include <memory>
#include <string>

#include "platform/window/FramePacer.h"
#include "platform/window/WindowEvents.h"

struct SDL_Window;

namespace Platform {

struct WindowConfig {
  std::string title = "Velmora";
  int width = 540;
  int height = 960;
  bool vsync = true;
};

// The window size to open with: the asked size when it fits the display's usable area, else the
// largest size of the same shape that fits inside 95% of it (a portrait window on a landscape screen
// loses its top and bottom otherwise). Unknown bounds (zero or less) keep the asked size.
struct WindowSize {
  int width, height;
};
WindowSize FitWindowToDisplay(int width, int height, int usableWidth, int usableHeight);

class Window {
public:
  // Opens the window and makes its context current. Without a display (or when SDL would fall back to
  // drawing nowhere) throws WindowError naming --headless.
  static std::unique_ptr<Window> Open(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event (see WindowEvents); keeps Screen's size and the render system's
  // pause in step with the window, and asks for a new frame when the window's picture was lost.
  void PumpEvents();
  // Sleeps until an event arrives (at most `milliseconds`): nothing is drawn while hidden.
  void WaitWhileHidden(int milliseconds = 100);
  // Shows the frame the renderer drew, then waits for the next frame's slot when vsync is off. Without
  // a new frame (`newFrame` false: nothing on the screen changed) the window keeps its picture and
  // only the wait for the next slot is kept.
  void Present(bool newFrame = true);
  // The picture the desktop shows for the window (its title bar, task bar and switcher), from a PNG
  // file. False, and the desktop's own picture stays, when the file cannot be read.
  bool SetIcon(const std::string& pngFile);

  bool quitRequested() const { return _events.quitRequested(); }
  bool visible() const { return _events.visible(); }
  bool vsync() const { return _vsync; }
  int drawableWidth() const { return _events.drawableWidth(); }
  int drawableHeight() const { return _events.drawableHeight(); }
  WindowEvents& events() { return _events; }

private:
  Window() = default;
  void UpdateSizes();

  [[maybe_unused]] SDL_Window* _window = nullptr;  // the desktop's; the browser draws on the page's canvas
  void* _context = nullptr;
  bool _vsync = false;
  WindowEvents _events;
  FramePacer _pacer{60.0};
};

}  // namespace Platform
