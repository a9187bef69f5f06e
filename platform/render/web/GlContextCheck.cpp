#include "platform/render/GlContextCheck.h"

#include <emscripten/html5_webgl.h>

namespace Platform {

bool GlContextIsCurrent() { return emscripten_webgl_get_current_context() != 0; }

// The page's window asks for a WebGL 2 context only, so a current one is always WebGL 2.
std::string GlContextShortfall() {
  return GlContextIsCurrent() ? std::string() : std::string("No WebGL 2 context is current");
}

}  // namespace Platform
