// Steady frames draw without touching the heap: a counting global operator new watches frames of a
// scene with meshes, an outline, a sprite, particles, interface images and changing text, both through
// the null renderer and the OpenGL one (the driver's own C allocations are not ours to count).
#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "platform/physics/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "support/Harness.h"
#include "support/CountingNew.h"

using namespace Platform;

namespace {

// Counts down on a label every frame, like the wallet does when coins come in.
class Counter : public Component {
public:
  Text* label = nullptr;
  int value = 0;

protected:
  void Update() override {
    ++value;
    // Digits only: short strings stay within the small-string buffer, as the game's labels do.
    char digits[8];
    int n = value % 1000, len = 0;
    do {
      digits[len++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    std::string& text = scratch;
    text.assign(digits, digits + len);
    label->SetText(text);
  }
  std::string scratch = std::string(8, ' ');
};

void BuildScene(RenderSystem& render) {
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag(Camera::MainCameraTag);
  cam->transform().SetPosition({0, 8, -6});
  cam->transform().SetRotation(glm::angleAxis(0.9f, Vector3(1, 0, 0)));
  cam->AddComponent<Camera>();
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Thing");
    go->transform().SetPosition({static_cast<float>(i % 6) - 3.0f, 0.5f, static_cast<float>(i / 6) - 2.0f});
    go->AddComponent<MeshRenderer>(static_cast<MeshKind>(i % MeshKindCount));
    if (i == 3) go->AddComponent<Outline>();
  }
  GameObject::Create("Mask")->AddComponent<SpriteRenderer>();
  Canvas* canvas = UiObjects::CreateScreenCanvas("Canvas");
  UiObjects::CreateImage("Panel", canvas->transform(), {300, 120}, Color(0, 0, 0, 0.5f))->SetSprite("RoundedRect");
  Text* label = UiObjects::CreateText("Coins", canvas->transform(), {300, 120}, "0");
  label->SetFontSize(60);
  GameObject::Create("Counter")->AddComponent<Counter>()->label = label;
  // Particles reach the renderer through a collector; a fixed handful of them here.
  render.AddSceneCollector([](SceneDrawList& list) {
    for (int i = 0; i < 20; ++i) list.particles.push_back({Vector3(0.1f * i, 1.0f, 0.0f), 0.2f, Color(1, 1, 0, 1)});
  });
}

void ExpectSteadyFramesAllocateNothing(std::unique_ptr<Renderer> renderer) {
  VelmoraTest::Harness harness(3, 270, 480);
  auto system = CreateRenderSystem(std::move(renderer));
  RenderSystem& render = static_cast<RenderSystem&>(*system);
  Engine::AddSystem(std::move(system));
  BuildScene(render);
  harness.Step(30);  // lists grow and the digits reach the glyph atlas
  long before = CountingNew::Total();
  harness.Step(60);
  EXPECT_EQ(CountingNew::Total() - before, 0);
  EXPECT_EQ(render.framesDrawn(), 90);
}

TEST(RenderAllocation, NullRendererFramesAllocateNothing) {
  ExpectSteadyFramesAllocateNothing(std::make_unique<NullRenderer>(270, 480));
}

TEST(RenderAllocation, OpenGlFramesAllocateNothing) {
  VELMORA_REQUIRE_GL();
  ExpectSteadyFramesAllocateNothing(std::make_unique<GlRenderer>(270, 480));
}

}  // namespace
