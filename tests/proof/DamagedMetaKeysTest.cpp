// Damaged entries under the keys of the level inventory, the tutorial mark and the play-time slice:
// each is moved aside with one log line, and its owner starts from its starting state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/LevelAnalytics.h"
#include "levels/LevelInventory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"
#include "tutorial/Tutorial.h"

using Platform::Prefs;

namespace {

class LogCapture {
public:
  LogCapture() {
    Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Platform::Log::SetSink(nullptr); }
  int LinesNaming(const std::string& key) const {
    int count = 0;
    for (const std::string& line : lines)
      if (line.find("\"" + key + "\"") != std::string::npos) ++count;
    return count;
  }
  std::vector<std::string> lines;
};

const std::vector<std::string> kGarbage{"", "not a number", "{\"_unlockedLevels\":[1,", "[\"Level_002\"]",
                                        "{\"_unlockedLevels\":\"Level_002\"}", std::string(100000, '#')};

class DamagedMetaKeys : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
};

TEST_F(DamagedMetaKeys, ALevelInventoryThatIsNoInventoryIsMovedAsideAndTheListStaysEmpty) {
  for (const std::string& garbage : kGarbage) {
    SCOPED_TRACE(garbage.substr(0, 40));
    Prefs::DeleteKey("LevelInventory.damaged");
    Prefs::SetString("LevelInventory", garbage);
    LogCapture log;
    VelmoraLevels::LevelInventory inventory;
    inventory.Load();
    EXPECT_EQ(inventory.Count(), 0);
    EXPECT_EQ(log.LinesNaming("LevelInventory"), 1);
    EXPECT_EQ(Prefs::GetString("LevelInventory.damaged"), garbage);
    EXPECT_FALSE(Prefs::HasKey("LevelInventory"));
    // Buying a level afterwards is kept as usual.
    inventory.Add("Level_002");
    inventory.Save();
    VelmoraLevels::LevelInventory again;
    again.Load();
    EXPECT_TRUE(again.Contains("Level_002"));
  }
}

TEST_F(DamagedMetaKeys, ATextUnderTheTutorialMarkRunsTheTutorialAgain) {
  class Never : public VelmoraTutorial::ITutorialStageCondition {
  public:
    bool Completed() const override { return false; }
  } never;
  Prefs::SetString("TutorialComplete", "done!");
  LogCapture log;
  VelmoraTutorial::Tutorial tutorial({VelmoraTutorial::TutorialStage("first", &never, nullptr)});
  EXPECT_FALSE(tutorial.IsCompleted());
  EXPECT_EQ(tutorial.CurrentStageIndex(), 0);
  EXPECT_EQ(log.LinesNaming("TutorialComplete"), 1);
  EXPECT_EQ(Prefs::GetString("TutorialComplete.damaged"), "done!");
  // The integer mark the game writes is no damage.
  Prefs::SetInt("TutorialComplete", 1);
  VelmoraTutorial::Tutorial done({VelmoraTutorial::TutorialStage("first", &never, nullptr)});
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(DamagedMetaKeys, ATextUnderThePlayTimeSliceStartsTheCountAgain) {
  Platform::GameObject* object = Platform::GameObject::Create("Analytics");
  auto* analytics = object->AddComponent<VelmoraAnalytics::LevelAnalytics>();
  Prefs::SetString("LevelAnalyticsSaveKey", "Level_007");
  LogCapture log;
  EXPECT_EQ(analytics->CurrentLevel(), 1);
  EXPECT_EQ(analytics->CurrentLevel(), 1);
  EXPECT_EQ(log.LinesNaming("LevelAnalyticsSaveKey"), 1) << "one line, not one per read";
  EXPECT_EQ(Prefs::GetString("LevelAnalyticsSaveKey.damaged"), "Level_007");
  Prefs::SetInt("LevelAnalyticsSaveKey", 12);
  EXPECT_EQ(analytics->CurrentLevel(), 12);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
