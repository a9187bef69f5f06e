#pragma once
// ShaderPrelude: the first lines of every shader, chosen in one place for the platform's GL. Shaders
// are written in GLSL 3.30 core; in the browser (GLSL ES 3.00) the same text compiles after a prelude
// that names the ES version and the precision of floats, integers and samplers.
#include <string>
#include <string_view>

namespace Platform {

// The prelude of this platform: DesktopShaderPrelude, or BrowserShaderPrelude in the browser build;
// a test may put another in its place (a desktop GL with ES 3 compatibility compiles every shader as
// the browser will, so the desktop's tests find what WebGL 2 would refuse).
std::string_view ShaderPrelude();
void SetShaderPrelude(std::string_view prelude);  // empty: the platform's own again

inline constexpr std::string_view DesktopShaderPrelude = "#version 330 core\n";
inline constexpr std::string_view BrowserShaderPrelude =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// `source` with its own #version line (if it starts with one) replaced by `prelude`.
std::string WithShaderPrelude(std::string_view source, std::string_view prelude);

}  // namespace Platform
