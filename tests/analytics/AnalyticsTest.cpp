// Play-time slices and tutorial steps as the integration layer receives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsInitializer.h"
#include "analytics/FPSTarget.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/TutorialAnalytics.h"
#include "platform/integration/Integration.h"
#include "platform/integration/RecordingIntegration.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"
#include "tutorial/TutorialBehaviour.h"

namespace {

using Kind = Platform::IntegrationCall::Kind;
using VelmoraAnalytics::LevelAnalytics;

// Puts a recording back end in place of the real one for each test. SetUp runs after the harness
// is built and TearDown before it is destroyed, so the recorder is installed only while the test
// body runs.
class Analytics : public ::testing::Test {
protected:
  void SetUp() override { Platform::Integration::Set(recorder); }
  void TearDown() override { Platform::Integration::Set(nullptr); }

  // "start Level_001", "finish Level_001", "step Buy 0" ...
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& call : recorder->Calls()) {
      // The arguments that should be the same in every call are checked here, so each test that
      // reads the list checks them too. A kind without a case would be left out of the list
      // unnoticed.
      switch (call.kind) {
        case Kind::LevelStart:
          EXPECT_TRUE(call.measureFps);
          EXPECT_EQ(call.skin, "");
          EXPECT_EQ(call.gameType, "");
          out.push_back("start " + call.level);
          break;
        case Kind::LevelFinished:
          EXPECT_EQ(call.result, Platform::LevelResult::Win);
          // The joined text is empty only if all three parts are.
          EXPECT_EQ(call.reason + call.enemy + call.gameType, "");
          out.push_back("finish " + call.level);
          break;
        case Kind::TutorialStep: out.push_back("step " + call.name + " " + std::to_string(call.number)); break;
        case Kind::CheckAndFixDependencies: out.push_back("check"); break;
      }
    }
    return out;
  }

  std::shared_ptr<Platform::RecordingIntegration> recorder = std::make_shared<Platform::RecordingIntegration>();
  VelmoraTest::Harness harness;
};

// Three digits are a minimum width: 42 is padded to 042, while 1234 keeps its four digits.
TEST(LevelName, HasAtLeastThreeDigits) {
  EXPECT_EQ(LevelAnalytics::FormatLevel(1), "Level_001");
  EXPECT_EQ(LevelAnalytics::FormatLevel(42), "Level_042");
  EXPECT_EQ(LevelAnalytics::FormatLevel(999), "Level_999");
  EXPECT_EQ(LevelAnalytics::FormatLevel(1234), "Level_1234");
}

TEST_F(Analytics, AMinuteOfPlayFinishesTheSliceAndStartsTheNext) {
  LevelAnalytics* analytics = LevelAnalytics::Instance();
  ASSERT_NE(analytics, nullptr);
  harness.Step(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start Level_001"})) << "focus at start-up";
  // Together with the first frame this makes 59 * 60 = 3540 frames, or 59 s at 60 frames a second.
  // The 1.05 s that follow pass the minute by about 0.05 s, which is why the new slice's time must
  // be below 0.1.
  harness.Step(59 * 60 - 1);
  EXPECT_EQ(Calls().size(), 1u) << "not yet a minute";
  harness.StepSeconds(1.05f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start Level_001", "finish Level_001", "start Level_002"}));
  EXPECT_EQ(Platform::Prefs::GetInt(LevelAnalytics::SaveKey), 2);
  EXPECT_LT(analytics->Time(), 0.1f);
}

// Losing focus ends slice 1 and stores number 2, but slice 2 starts only on the return. The played
// time is not reset: 30 s before the loss and 29 s after it stay short of a minute, and another
// 1.1 s completes it.
TEST_F(Analytics, AFocusLossFinishesTheSliceFlushesTheStoreAndKeepsTheTimeCounted) {
  LevelAnalytics::Instance();
  harness.StepSeconds(30.0f);
  Platform::Prefs::SetString("Unrelated", "x");  // a change the frame has not committed yet
  Platform::Engine::SetFocus(false);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start Level_001", "finish Level_001"}));
  EXPECT_EQ(Platform::Prefs::GetInt(LevelAnalytics::SaveKey), 2);
  EXPECT_FALSE(Platform::Prefs::HasPendingChanges()) << "the store was written out at the focus loss";
  harness.Step(1);

  Platform::Engine::SetFocus(true);
  harness.Step(1);
  EXPECT_EQ(Calls().back(), "start Level_002");
  harness.StepSeconds(29.0f);
  EXPECT_EQ(Calls().size(), 3u);
  harness.StepSeconds(1.1f);
  EXPECT_EQ(Calls().back(), "start Level_003") << "the next finish comes 30 s after the return";
}

// The first run finishes slice 1 and starts slice 2 without finishing it, so the stored number is
// 2 and the second run starts slice 2 again.
TEST_F(Analytics, TheSliceNumberCarriesOverToTheNextRun) {
  LevelAnalytics::Instance();
  harness.StepSeconds(60.1f);
  harness.Restart();
  // Drops the first run's calls, so that the comparison sees the second run alone.
  recorder->Clear();
  LevelAnalytics::Instance();
  harness.Step(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start Level_002"}));
}

// A condition that is met from the start, so tutorial stages complete without any play.
struct Always : Platform::Component, VelmoraTutorial::ITutorialStageCondition {
  bool Completed() const override { return true; }
};

TEST_F(Analytics, CompletedStagesAreReportedByNameNumberedFromZero) {
  Platform::GameObject* scene = Platform::GameObject::Create("Scene");
  auto* done = scene->AddComponent<Always>();
  auto* tutorial = scene->AddComponent<VelmoraTutorial::TutorialBehaviour>(
      std::vector<VelmoraTutorial::TutorialBehaviour::TutorialStageFactory>{{"Buy", done, nullptr}, {"Seat", done, nullptr}, {"Cook", done, nullptr}});
  scene->AddComponent<VelmoraAnalytics::TutorialAnalytics>(tutorial);
  harness.Step(5);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"step Buy 0", "step Seat 1", "step Cook 2"}));
}

// The two components act at different moments: the dependency check is made while the component is
// added, the frame rate is set with the first frame. Setting -1 beforehand shows that the rate is
// still untouched in between.
TEST_F(Analytics, StartUpComponentsCheckTheBackEndAndSetTheFrameRate) {
  Platform::Application::SetTargetFrameRate(-1);
  Platform::GameObject* boot = Platform::GameObject::Create("Boot");
  boot->AddComponent<VelmoraAnalytics::AnalyticsInitializer>();
  boot->AddComponent<FPSTarget>();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"check"})) << "when created";
  EXPECT_EQ(Platform::Application::targetFrameRate(), -1) << "the frame rate waits for the first frame";
  harness.Step(1);
  EXPECT_EQ(Platform::Application::targetFrameRate(), 60);
}

}  // namespace
