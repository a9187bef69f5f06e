// Damaged entries under the keys of the level inventory and the play-time slice: each is moved aside
// with one log line, and its owner starts from its starting state. The tutorial mark is its key alone,
// so no value under it is damage.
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

TEST_F(DamagedMetaKeys, AnyValueUnderTheTutorialMarkCompletesTheTutorial) {
  class Never : public VelmoraTutorial::ITutorialStageCondition {
  public:
    bool Completed() const override { return false; }
  } never;
  // The mark is its key: whatever it holds, the tutorial stays done and the entry is left alone.
  for (const std::string& text : {std::string("done!"), std::string(""), std::string("0")}) {
    SCOPED_TRACE(text);
    Prefs::SetString("TutorialComplete", text);
    LogCapture log;
    VelmoraTutorial::Tutorial tutorial({VelmoraTutorial::TutorialStage("first", &never, nullptr)});
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Prefs::GetString("TutorialComplete"), text);
    EXPECT_FALSE(Prefs::HasKey("TutorialComplete.damaged"));
  }
  Prefs::SetInt("TutorialComplete", 0);
  VelmoraTutorial::Tutorial zero({VelmoraTutorial::TutorialStage("first", &never, nullptr)});
  EXPECT_TRUE(zero.IsCompleted());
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
