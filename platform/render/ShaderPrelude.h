#pragma once
// ShaderPrelude: the first lines of every shader, chosen in one place for the platform's GL. Shaders
// are written in GLSL 3.30 core; in the browser (GLSL ES 3.00) the same text compiles after a prelude
// that names the ES version and the precision of floats, integers and samplers.
#include <string>
#include <string_view>

namespace Platform {

// The prelude of this platform: "#version 330 core" on the desktop, "#version 300 es" with precision
// statements in the browser.
std::string_view ShaderPrelude();
// `source` with its own #version line (if it starts with one) replaced by `prelude`.
std::string WithShaderPrelude(std::string_view source, std::string_view prelude);

}  // namespace Platform
