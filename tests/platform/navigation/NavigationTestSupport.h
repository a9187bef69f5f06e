#pragma once
// A fresh engine with the navigation system, and the floors the tests walk on.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FrameFixture.h"

namespace NavigationTest {

class NavigationFixture : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Platform::Engine::Init(Platform::EngineConfig{"", 7, 1080, 1920});
    Platform::Engine::AddSystem(Platform::CreateNavigationSystem());
  }
  void TearDown() override {
    Platform::Engine::Shutdown();
    Platform::NavMesh::Clear();
  }

  // Steps until the agent is at rest or the frames run out; returns the frames used.
  static int WalkUntilAtRest(const Platform::NavMeshAgent& agent, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (!agent.isMoving()) return i + 1;
    }
    return maxFrames;
  }
  // A 20 x 20 floor around the origin.
  static Platform::NavMeshBuildSource SquareFloor() {
    Platform::NavMeshBuildSource source;
    source.AddRectangle({0, 0}, {20, 20});
    return source;
  }
  static Platform::NavMeshAgent* MakeAgent(Platform::Vector3 at, const std::string& name = "agent") {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<Platform::NavMeshAgent>();
  }
};

// The same, with the navigation's warnings (a full crowd, an unreachable target) kept out of the output.
class QuietNavigationFixture : public NavigationFixture {
protected:
  void SetUp() override {
    NavigationFixture::SetUp();
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
  }
  void TearDown() override {
    Platform::Log::SetSink(nullptr);
    NavigationFixture::TearDown();
  }
};

}  // namespace NavigationTest
