/*
 * Puts one chosen prelude at the head of shader text: the stored override while it is non-empty,
 * otherwise the constant picked at compile time.
 */
#include "platform/render/ShaderPrelude.h"

namespace Platform {
namespace {

std::string& Chosen() {
  static std::string chosen;
  return chosen;
}

}  // namespace

std::string_view ShaderPrelude() {
  if (!Chosen().empty()) return Chosen();
#ifdef __EMSCRIPTEN__
  return BrowserShaderPrelude;
#else
  return DesktopShaderPrelude;
#endif
}

void SetShaderPrelude(std::string_view prelude) { Chosen() = std::string(prelude); }

std::string WithShaderPrelude(std::string_view source, std::string_view prelude) {
  std::string result(prelude);
  if (source.substr(0, 8) == "#version") {
    const std::size_t end = source.find('\n');
    // A source that is a lone version line without a newline contributes nothing.
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
  }
  result.append(source);
  return result;
}

}  // namespace Platform
