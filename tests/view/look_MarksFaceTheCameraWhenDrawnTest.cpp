// The marks over a figure (the panel riding above it, turned to the camera) follow the figure and face
// the camera in every frame that is drawn, and wait while drawing is paused, as in headless play;
// the first drawn frame after the pause puts them right.
#include <gtest/gtest.h>

#include <memory>

#include "levels/FloatingMark.h"
#include "platform/physics/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/Harness.h"
#include "view/LookToCamera.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;

class MarksFaceTheCamera : public ::testing::Test {
protected:
  void SetUp() override {
    auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(1080, 1920));
    _render = render.get();
    Platform::Engine::AddSystem(std::move(render));
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    eye->transform().SetEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
    camera = eye->AddComponent<Platform::Camera>();
    figure = GameObject::Create("Guest");
    mark = GameObject::Create("Mark", &figure->transform());
    mark->AddComponent<VelmoraLevels::FloatingMark>(2.0f, 0.0f, 0.0f);
    mark->AddComponent<VelmoraView::LookToCamera>(true);
  }

  bool MarkIsInPlace() const {
    const Vector3 above = figure->transform().position() + Vector3(0.0f, 2.0f, 0.0f);
    const Vector3 facing = mark->transform().forward();
    return glm::distance(mark->transform().position(), above) < 1e-4f &&
           glm::distance(facing, camera->transform().forward()) < 1e-4f;
  }
  // The figure walks somewhere else and turns round.
  void MoveFigure(float x) {
    figure->transform().SetPosition(Vector3(x, 0.0f, 3.0f));
    figure->transform().SetEulerAngles(Vector3(0.0f, 40.0f * x, 0.0f));
  }

  VelmoraTest::Harness harness{5};
  Platform::RenderSystem* _render = nullptr;
  Platform::Camera* camera = nullptr;
  GameObject* figure = nullptr;
  GameObject* mark = nullptr;
};

TEST_F(MarksFaceTheCamera, DrawnFramesKeepTheMarkAboveTheFigureAndFacingTheCamera) {
  for (float x : {1.0f, 2.5f, -3.0f}) {
    MoveFigure(x);
    harness.Step();
    EXPECT_TRUE(MarkIsInPlace()) << "figure at " << x;
  }
}

TEST_F(MarksFaceTheCamera, WhileDrawingIsPausedTheMarkWaitsAndTheNextDrawnFramePutsItRight) {
  harness.Step();
  ASSERT_TRUE(MarkIsInPlace());
  _render->SetDrawingPaused(true);
  EXPECT_FALSE(Platform::RenderSystem::FramesAreDrawn());
  MoveFigure(2.0f);
  harness.Step(3);
  EXPECT_FALSE(MarkIsInPlace());  // carried along with the figure, turned with it
  _render->SetDrawingPaused(false);
  harness.Step();
  EXPECT_TRUE(MarkIsInPlace());
}

}  // namespace
