#pragma once
// The OpenGL functions the renderer calls: OpenGL 3.3 core through libepoxy on the desktop, OpenGL ES
// 3.0 (WebGL 2) in the browser. The renderer keeps to what both offer; the few differences are
// marked where they are (VELMORA_GLES).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define VELMORA_GLES 1
#else
#include <epoxy/gl.h>
#endif
