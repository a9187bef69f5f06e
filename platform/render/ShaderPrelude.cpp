#include "platform/render/ShaderPrelude.h"

namespace Platform {

std::string_view ShaderPrelude() {
#ifdef __EMSCRIPTEN__
  return "#version 300 es\n"
         "precision highp float;\n"
         "precision highp int;\n"
         "precision highp sampler2D;\n"
         "precision highp sampler2DShadow;\n";
#else
  return "#version 330 core\n";
#endif
}

std::string WithShaderPrelude(std::string_view source, std::string_view prelude) {
  std::string result(prelude);
  if (source.substr(0, 8) == "#version") {
    const std::size_t end = source.find('\n');
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
  }
  result.append(source);
  return result;
}

}  // namespace Platform
