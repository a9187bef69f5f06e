// The renderer's shaders as the browser compiles them: GLSL ES 3.00 after the browser's prelude.
// Mesa's desktop GL takes ES 3.00 shaders too, so a shader that WebGL 2 would refuse fails here,
// without a browser.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "GlTestContext.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ShaderPrelude.h"

using namespace Platform;

namespace {

class BrowserShaders : public ::testing::Test {
protected:
  void SetUp() override {
    VELMORA_REQUIRE_GL();
    SetShaderPrelude(BrowserShaderPrelude);
  }
  void TearDown() override { SetShaderPrelude({}); }
};

const char* PlainVertex = R"(#version 330 core
void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }
)";

}  // namespace

TEST_F(BrowserShaders, ShaderTextThatOnlyTheDesktopAcceptsIsRefused) {
  // GLSL 3.30 turns an integer into a float by itself; GLSL ES 3.00 does not.
  const char* desktopOnly = R"(#version 330 core
out vec4 color;
void main() { float one = 1; color = vec4(one); }
)";
  EXPECT_THROW(GlProgram("desktop only", PlainVertex, desktopOnly), std::runtime_error);
  SetShaderPrelude({});
  EXPECT_NO_THROW(GlProgram("desktop only", PlainVertex, desktopOnly));
}

TEST_F(BrowserShaders, EveryShaderOfTheRendererCompiles) {
  std::unique_ptr<GlRenderer> renderer;
  try {
    // Presenting compiles the copy program, a world drawn at half scale the stretch program.
    renderer = std::make_unique<GlRenderer>(64, 96, true);
    renderer->SetWorldScale(0.5f);
    SceneDrawList scene;
    scene.hasCamera = true;
    scene.camera.view = glm::lookAt(Vector3(0, 9, -7), Vector3(0, 0, 0), Vector3(0, 1, 0));
    scene.camera.projection = glm::perspective(glm::radians(50.0f), 64.0f / 96.0f, 0.3f, 100.0f);
    MeshItem cube;
    cube.mesh = MeshKind::Cube;
    cube.color = Color{0.8f, 0.2f, 0.2f, 1.0f};
    scene.meshes.push_back(cube);
    OverlayDrawList overlay;
    renderer->BeginFrame();
    renderer->DrawScene(scene);
    renderer->DrawOverlay(overlay);
    renderer->EndFrame();
  } catch (const std::runtime_error& e) {
    FAIL() << e.what();
  }
}
