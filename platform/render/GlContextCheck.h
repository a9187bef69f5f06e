#pragma once
// GlContextCheck: whether an OpenGL context is current on this thread. GL objects that outlive their
// context (the window closed first) went with it; their owners then skip the deletes, which would
// otherwise be calls without a context.
namespace Platform {

bool GlContextIsCurrent();

}  // namespace Platform
