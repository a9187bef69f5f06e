// Play-time analytics over a real start of the game, as the publisher's file receives them: a minute of
// play closes Level_001 and opens Level_002; leaving the game writes the store out.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "analytics/LevelAnalytics.h"
#include "platform/integration/Integration.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Engine.h"
#include "platform/store/Prefs.h"
#include "tutorial/Tutorial.h"

namespace {

using MetaScenario::Fixture;

class AnalyticsScenario : public Fixture {
protected:
  void SetUp() override {
    Fixture::SetUp();
    file = harness->dataDir() + "/analytics.jsonl";
    Platform::Integration::Set(std::make_shared<Platform::JsonLinesIntegration>(file));
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  }
  void TearDown() override {
    Platform::Integration::Set(nullptr);
    Fixture::TearDown();
  }
  // "LevelStart Level_001 fps" and "LevelFinished Level_001 Win" lines, in order.
  std::vector<std::string> LevelCalls() const {
    std::vector<std::string> calls;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      const Platform::JsonValue call = Platform::JsonReader::Parse(line);
      const std::string name = call.Member("call").AsString();
      if (name == "LevelStart") {
        EXPECT_EQ(call.Member("skin").AsString() + call.Member("gameType").AsString(), "");
        calls.push_back(name + " " + call.Member("level").AsString() + (call.Member("measureFps").AsBool() ? " fps" : ""));
      } else if (name == "LevelFinished") {
        EXPECT_EQ(call.Member("reason").AsString() + call.Member("enemy").AsString() + call.Member("gameType").AsString(), "");
        calls.push_back(name + " " + call.Member("level").AsString() + " " + call.Member("result").AsString());
      }
    }
    return calls;
  }
  std::string file;
};

TEST_F(AnalyticsScenario, SixtySecondsOfPlayCloseTheFirstSliceAndOpenTheSecond) {
  StartGame();
  harness->StepSeconds(59.0f);
  EXPECT_EQ(LevelCalls(), (std::vector<std::string>{"LevelStart Level_001 fps"}));
  harness->StepSeconds(1.1f);
  EXPECT_EQ(LevelCalls(), (std::vector<std::string>{"LevelStart Level_001 fps", "LevelFinished Level_001 Win",
                                                    "LevelStart Level_002 fps"}));
  EXPECT_EQ(Platform::Prefs::GetInt(VelmoraAnalytics::LevelAnalytics::SaveKey), 2);
}

TEST_F(AnalyticsScenario, LosingFocusClosesTheSliceAndWritesTheStoreOut) {
  StartGame();
  harness->StepSeconds(10.0f);
  Earn(7);  // a change of this frame, not committed by the frame loop yet
  ASSERT_TRUE(Platform::Prefs::HasPendingChanges());
  Platform::Engine::SetFocus(false);
  EXPECT_FALSE(Platform::Prefs::HasPendingChanges());
  EXPECT_EQ(LevelCalls().back(), "LevelFinished Level_001 Win");
  Platform::Engine::SetFocus(true);
  EXPECT_EQ(LevelCalls().back(), "LevelStart Level_002 fps");
}

}  // namespace
