#pragma once
// One offscreen OpenGL context for a whole test program. Tests that draw call Require() first: it
// skips the test (with the reason) only when no offscreen context can be made on this machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/OffscreenContext.h"

namespace VelmoraTest {

class GlTestContext {
public:
  static bool Available(std::string& why) {
    static std::string error;
    static std::unique_ptr<Platform::OffscreenContext> context = Platform::OffscreenContext::Create(error);
    why = error;
    if (context) context->MakeCurrent();
    return context != nullptr;
  }
};

}  // namespace VelmoraTest

#define VELMORA_REQUIRE_GL()                                                        \
  do {                                                                              \
    std::string why_;                                                               \
    if (!::VelmoraTest::GlTestContext::Available(why_)) GTEST_SKIP() << "no offscreen OpenGL: " << why_; \
  } while (0)
