#include "platform/render/GlContextCheck.h"

#include <SDL2/SDL.h>

namespace Platform {

bool GlContextIsCurrent() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace Platform
