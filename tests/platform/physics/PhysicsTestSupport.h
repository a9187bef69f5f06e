/*
 * Objects built by Make write their trigger callbacks as text lines to one shared journal, which a
 * test drains with Take. SetUp empties the journal and starts the engine; TearDown shuts it down.
 * Some tests call the pair again mid-test, so both must stay repeatable.
 */
#pragma once
// A fresh engine with the physics system per test, and a component that writes down the trigger
// messages its object receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/FrameFixture.h"

namespace PhysicsTest {

// Being static, the list outlives each test, so lines left unread would leak into the next without
// the clear in SetUp.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Notes "<object>.<Enter|Stay|Exit>:<other object>".
class TriggerRecorder : public Platform::Component {
public:
  std::function<void(Platform::Collider&)> onEnter;

protected:
  void OnTriggerEnter(Platform::Collider& other) override {
    Note("Enter", other);
    // Runs after the note, so an exit the handler causes is listed behind its enter:
    // "zone.Enter:dish", then "zone.Exit:dish".
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Platform::Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Platform::Collider& other) override { Note("Exit", other); }

private:
  void Note(const char* what, Platform::Collider& other) {
    Journal().push_back(gameObject().Name() + "." + what + ":" + other.gameObject().Name());
  }
};

class PhysicsFixture : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Journal().clear();
    Platform::Engine::Init(Platform::EngineConfig{"", 7, 1080, 1920});
    Platform::Engine::AddSystem(Platform::CreatePhysicsSystem());
  }
  void TearDown() override { Platform::Engine::Shutdown(); }

  // Swapping with an empty list clears the journal, so each call returns only the lines since the
  // last.
  static std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
  }
  // Returns the new component, not its object; args go to its constructor.
  template <class C, class... A>
  static C* Make(const std::string& name, Platform::Vector3 position, A&&... args) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->transform().SetPosition(position);
    go->AddComponent<TriggerRecorder>();
    return go->AddComponent<C>(std::forward<A>(args)...);
  }
};

}  // namespace PhysicsTest
