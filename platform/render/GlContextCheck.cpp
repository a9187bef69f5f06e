/*
 * Asks SDL for the current context, only while its video subsystem runs, and reads epoxy's version
 * as ten times major plus minor: 32 gives "3.2".
 */
#include "platform/render/GlContextCheck.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace Platform {

bool GlContextIsCurrent() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr; }

std::string GlContextShortfall() {
  const int version = epoxy_gl_version();
  if (version >= 33) return {};
  return "OpenGL 3.3 is needed, the current context offers " + std::to_string(version / 10) + "." +
         std::to_string(version % 10);
}

}  // namespace Platform
