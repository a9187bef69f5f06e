// The game's window in the browser: the page's canvas with a WebGL 2 context. Same class as the
// desktop's SDL window (Window.h); the page presents a frame when the frame's callback returns, so
// Present has nothing to do and the browser paces frames to the display.
#include "platform/window/Window.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>

#include "platform/render/RenderSystem.h"
#include "platform/scene/Screen.h"
#include "platform/window/WindowError.h"
#include "platform/window/web/BrowserEvents.h"
#include "platform/window/web/BrowserHistory.h"
#include "platform/window/web/BrowserListeners.h"

namespace Platform {
namespace {

constexpr const char* Canvas = "#canvas";

// Drawn pixels per CSS pixel: the screen's own density, but at most two. A phone's third pixel per
// CSS pixel more than doubles the drawing for little a player sees.
double PixelRatio() { return std::min(2.0, std::max(1.0, emscripten_get_device_pixel_ratio())); }

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowConfig&) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The renderer draws into frame buffers of its own and copies the frame onto the canvas.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(Canvas, &attributes);
  if (context <= 0) throw WindowError("This browser offers no WebGL 2, which the game draws with");
  emscripten_webgl_make_context_current(context);

  std::unique_ptr<Window> window(new Window());
  window->_context = reinterpret_cast<void*>(static_cast<std::intptr_t>(context));
  window->_vsync = true;  // the browser shows frames in step with the display
  window->UpdateSizes();
  ListenToPage(window->_events, Canvas);
  return window;
}

Window::~Window() {
  StopListeningToPage(Canvas);
  if (_context) {
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(_context)));
  }
}

// The canvas fills the page (index.html); its drawing buffer is its CSS size at the pixel ratio.
void Window::UpdateSizes() {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
  const double ratio = PixelRatio();
  const int width = std::max(1, static_cast<int>(cssWidth + 0.5));
  const int height = std::max(1, static_cast<int>(cssHeight + 0.5));
  const int drawableWidth = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
  const int drawableHeight = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
  emscripten_set_canvas_element_size(Canvas, drawableWidth, drawableHeight);
  _events.SetSizes(width, height, drawableWidth, drawableHeight);
  Screen::SetSize(drawableWidth, drawableHeight);
}

void Window::PumpEvents() {
  // The page's events were handled as they came, between frames. A canvas given a new size has lost
  // its picture, so the next frame is drawn even when nothing in the game changed.
  const bool resized = _events.resized();
  if (resized) {
    _events.ClearResized();
    UpdateSizes();
  }
  if (RenderSystem* render = RenderSystem::Current()) {
    render->SetDrawingPaused(!_events.visible());
    if (resized) render->RequestRedraw();
  }
  BrowserHistory::Sync();
}

// The browser calls no frame while the page is hidden; the first one after it shows again comes here.
void Window::WaitWhileHidden(int) {
  if (!BrowserEvents::TakeShown(_events)) return;
  if (RenderSystem* render = RenderSystem::Current()) render->RequestRedraw();
}

// A frame not drawn leaves the canvas as it was: the browser shows the last picture drawn.
void Window::Present(bool) {}

// The page's own icon stands for the game in the browser.
bool Window::SetIcon(const std::string&) { return false; }

}  // namespace Platform
