#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Screen.h"
#include "platform/window/WindowError.h"

namespace Platform {
namespace {

// SDL quietly picks a driver that shows nothing when no display is reachable.
bool DrawsNowhere(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

[[noreturn]] void NoDisplay(const std::string& reason) {
  throw WindowError("No display to open the game window on (" + reason + "); run with --headless to play without one");
}

// A steady clock never jumps back when the system time is changed, which the pacer's deadlines
// depend on.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

WindowSize FitWindowToDisplay(int width, int height, int usableWidth, int usableHeight) {
  // Sizes that make no sense, including an unknown display area given as zeros, leave the request
  // unchanged.
  if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0) return {width, height};
  if (width <= usableWidth && height <= usableHeight) return {width, height};
  // One factor for both sides keeps the proportions, and the tighter side decides. For 2000 by
  // 1000 on a usable 1000 by 800 the factors are 0.475 and 0.76, giving about 950 by 475.
  const double scale = std::min(0.95 * usableWidth / width, 0.95 * usableHeight / height);
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::unique_ptr<Window> Window::Open(const WindowConfig& config) {
  // Touches arrive as touches; the mouse copies SDL would add are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoDisplay(SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  if (DrawsNowhere(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    NoDisplay(std::string("only the '") + (driver ? driver : "none") + "' video driver is available");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  const WindowSize size = FitWindowToDisplay(config.width, config.height, usable.w, usable.h);
  std::unique_ptr<Window> window(new Window());
  window->_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->_window) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    NoDisplay(reason);
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window->_window);
    window->_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("Cannot make an OpenGL 3.3 context for the window (" + reason + ")");
  }
  SDL_GL_MakeCurrent(window->_window, static_cast<SDL_GLContext>(window->_context));
  // Adaptive vsync first, then plain vsync; without either the pacer keeps 60 Hz.
  window->_vsync = config.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!window->_vsync) SDL_GL_SetSwapInterval(0);
  // Typed characters arrive as SDL_TEXTINPUT for the window's whole life, beside the key presses: the
  // frame gives them to a focused text field or drops them (Input), so no character typed in the frame
  // that focuses a field is lost to the time text input would take to start.
  SDL_StartTextInput();
  window->UpdateSizes();
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for.
  if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_window) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::UpdateSizes() {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(_window, &w, &h);
  // On a high-DPI display the drawable has more pixels than the window has units, so both sizes
  // are passed on.
  SDL_GL_GetDrawableSize(_window, &dw, &dh);
  _events.SetSizes(w, h, dw, dh);
  // An empty drawable keeps the last usable screen size, which layout divides up.
  if (dw > 0 && dh > 0) Screen::SetSize(dw, dh);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) _events.Handle(event);
  // Checked after the queue is drained, so a burst of resize events costs one update.
  if (_events.resized()) {
    _events.ClearResized();
    UpdateSizes();
  }
  const bool exposed = _events.TakeExposed();
  if (RenderSystem* render = RenderSystem::Current()) {
    render->SetDrawingPaused(!_events.visible());
    if (exposed) render->RequestRedraw();
  }
}

void Window::WaitWhileHidden(int milliseconds) {
  SDL_Event event;
  // Handles at most one event; others stay queued for PumpEvents.
  if (SDL_WaitEventTimeout(&event, milliseconds)) _events.Handle(event);
}

void Window::Present(bool newFrame) {
  // After a swap the back buffer's content is undefined, so swapping without a new frame could
  // show garbage.
  if (newFrame) SDL_GL_SwapWindow(_window);
  // Vsync may still not hold the frame (a compositor or a software driver): the pacer keeps 60 Hz.
  // With vsync a blocking swap leaves almost nothing to wait; short waits are skipped so a sleep never
  // pushes the next frame past the next vertical blank.
  double wait = _pacer.Delay(Now());
  // Without a new frame no swap has held the loop, so the full wait is slept. After a swap, a 1 ms
  // wait is skipped with vsync but slept without it.
  if (!newFrame || wait > (_vsync ? 0.002 : 0.0005)) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool Window::SetIcon(const std::string& pngFile) {
  Bitmap icon;
  if (!PngFile::Read(pngFile, icon)) {
    Log::Warning("No window icon: cannot read " + pngFile);
    return false;
  }
  // The surface borrows the bitmap's pixels, so icon must outlive it. Rows are four bytes per
  // pixel: 64 pixels make 256 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning(std::string("No window icon: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(_window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace Platform
