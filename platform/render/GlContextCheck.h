#pragma once
// GlContextCheck: whether an OpenGL context is current on this thread. GL objects that outlive their
// context (the window closed first) went with it; their owners then skip the deletes, which would
// otherwise be calls without a context.
#include <string>

namespace Platform {

bool GlContextIsCurrent();
// Empty when the current context offers what the renderer draws with (OpenGL 3.3 on the desktop,
// WebGL 2 in the browser), else what it offers instead.
std::string GlContextShortfall();

}  // namespace Platform
