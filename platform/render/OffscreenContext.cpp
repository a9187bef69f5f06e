/*
 * Brings up SDL video, a small hidden window and a GL context in that order, since each needs the
 * one before. Each piece is stored in the object as soon as it exists, so an early return lets the
 * destructor release just what was made.
 */
#include "platform/render/OffscreenContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace Platform {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  std::unique_ptr<OffscreenContext> context(new OffscreenContext());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Honour an explicit choice of driver; otherwise draw without any display.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("Cannot start offscreen video: ") + SDL_GetError();
      return nullptr;
    }
    // Set only after a successful start, so video that someone else started is never shut down
    // here.
    context->_ownsVideo = true;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  context->_window = SDL_CreateWindow("velmora offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!context->_window) {
    error = std::string("Cannot make an offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  context->_context = SDL_GL_CreateContext(context->_window);
  if (!context->_context) {
    error = std::string("Cannot make an OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  context->MakeCurrent();
  return context;
}

// Releases in reverse order of creation; the null checks cover a Create that stopped halfway.
OffscreenContext::~OffscreenContext() {
  if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_window) SDL_DestroyWindow(_window);
  if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::MakeCurrent() { SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)); }

std::string OffscreenContext::description() const {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
}

}  // namespace Platform
