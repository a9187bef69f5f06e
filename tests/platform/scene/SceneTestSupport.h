/*
 * Recorder's lifecycle callbacks append "tag.Step" lines to one process-wide journal, which a test
 * compares with the order it expects. The fixture empties the journal before the engine starts, so
 * lines left by an earlier test cannot count in the next one. Taking the journal empties it too,
 * so each check sees only the steps since the last one.
 */
#pragma once
// Small fixtures for the scene tests: a fresh engine per test and a component that writes down every
// lifecycle step it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/FrameFixture.h"

namespace SceneTest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public Platform::Component {
public:
  explicit Recorder(std::string tag = "") : _tag(std::move(tag)) {}
  // With no tag given, name() is asked at each note instead of being stored at construction.
  const std::string& tag() const { return _tag.empty() ? name() : _tag; }

protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus:true" : "Focus:false"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const std::string& what) { Journal().push_back(tag() + "." + what); }

private:
  std::string _tag;
};

class EngineFixture : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Journal().clear();
    Platform::Engine::Init(Platform::EngineConfig{"", 7, 1080, 1920});
  }
  void TearDown() override { Platform::Engine::Shutdown(); }

  // The swap leaves the journal empty and hands its lines over without copying them.
  static std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
  }
};

}  // namespace SceneTest
