// Boot: the first start opens the first restaurant and remembers it, a remembered restaurant opens as
// it is, and a remembered path that does not load is logged and replaced by the first restaurant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/LevelAnalytics.h"
#include "levels/BootLoader.h"
#include "levels/BootScene.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "presenter/ChefPresenter.h"
#include "support/Harness.h"

namespace {

using VelmoraLevels::LevelLoader;

// The content-relative form is used throughout: it is what gets remembered, what LoadLevel takes
// and what the active scene is called.
constexpr const char* First = "content/levels/restaurant1.json";
constexpr const char* Second = "content/levels/restaurant2.json";

class Boot : public ::testing::Test {
protected:
  // The sinks hold references to vectors local to a test. One left in place would write to a dead
  // vector if the harness, destroyed after this, logged something.
  void TearDown() override { Platform::Log::SetSink(nullptr); }

  // Plays one start of the game; whatever a test wants remembered has to be in Prefs before this
  // call.
  void Start() {
    VelmoraLevels::BootScene::Install();
    VelmoraLevels::BootScene::Build(VelmoraLevels::Data::LevelsDataBase::LoadDefault());
  }
  static std::string Saved() { return Platform::Prefs::GetString(LevelLoader::LevelSaveKey); }
  // The always-unlocked chef appears on the level's first frame.
  bool HasChefs() {
    // Asking moves the game on by a frame, so the call counts towards the frames a test steps
    // through.
    harness.Step(1);
    return Platform::FindObjectOfType<VelmoraPresenter::ChefPresenter>(true) != nullptr;
  }

  VelmoraTest::Harness harness;
};

TEST_F(Boot, TheFirstStartOpensTheFirstRestaurantAndRemembersIt) {
  EXPECT_FALSE(LevelLoader::Instance()->SavedLevel().has_value());
  Start();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), First);
  EXPECT_EQ(Saved(), First);
  EXPECT_TRUE(HasChefs());
  harness.Step(2);
  EXPECT_EQ(Platform::FindObjectOfType<VelmoraLevels::BootLoader>(), nullptr) << "the boot scene is gone";
  // The boot scene's loader is gone by now, so finding the analytics object shows it outlived the
  // scene change.
  EXPECT_NE(Platform::FindObjectOfType<VelmoraAnalytics::LevelAnalytics>(), nullptr) << "kept across the load";
}

TEST_F(Boot, ARememberedRestaurantOpensAsItIs) {
  // The second restaurant, because with the first one a boot that ignored the entry would pass
  // unnoticed.
  Platform::Prefs::SetString(LevelLoader::LevelSaveKey, Second);
  Start();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), Second);
  EXPECT_EQ(Saved(), Second);
}

TEST_F(Boot, ARememberedPathThatDoesNotLoadIsLoggedAndReplacedByTheFirstRestaurant) {
  struct Case {
    const char* what;
    const char* saved;
  };
  const Case cases[] = {
      {"empty", ""},
      {"a level file that is missing", "content/levels/closed-down.json"},
      {"a path out of the content", "content/levels/../../CMakeLists.json"},
      {"not a level path at all", "/etc/passwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Begins anew for each case; otherwise the restaurant opened by the previous case could
    // satisfy the checks.
    harness.Restart();
    std::vector<std::string> errors;
    Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
      // The line arrives as a view, so it is copied into a string that can be read after the call.
      if (level != Platform::LogLevel::Info) errors.emplace_back(line);
    });
    Platform::Prefs::SetString(LevelLoader::LevelSaveKey, c.saved);
    Start();
    EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), First);
    EXPECT_EQ(Saved(), First);
    EXPECT_TRUE(HasChefs());
    if (std::string(c.saved).empty()) {
      EXPECT_TRUE(errors.empty()) << "an empty entry is a first start";
    } else {
      EXPECT_FALSE(errors.empty()) << "the replaced entry is reported";
    }
    // The vector ends with this round of the loop, so the sink that refers to it goes first.
    Platform::Log::SetSink(nullptr);
  }
}

TEST_F(Boot, AnIntegerUnderTheRememberedLevelIsMovedAsideWithOneWarning) {
  std::vector<std::string> warnings;
  Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
    if (level == Platform::LogLevel::Warning) warnings.emplace_back(line);
  });
  Platform::Prefs::SetInt(LevelLoader::LevelSaveKey, 2);
  Start();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), First);
  EXPECT_EQ(Saved(), First);
  // The unusable value is kept as text under the key plus ".damaged", and boot carries on as on a
  // first start.
  EXPECT_EQ(Platform::Prefs::GetString("LevelSaveKey.damaged"), "2");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"LevelSaveKey\""), std::string::npos) << warnings[0];
}

TEST_F(Boot, ALevelOfTheRunPlaysWithoutChangingTheRememberedOne) {
  // A designer's level outside the content directory, and one of the content's own.
  const std::filesystem::path outside = std::filesystem::path(harness.dataDir()) / "trying-out.json";
  std::filesystem::copy_file(LevelLoader::ContentRoot() / "levels" / "restaurant3.json", outside);
  struct Case {
    std::filesystem::path file;
    std::string scene;
  };
  const Case cases[] = {
      {outside, std::filesystem::weakly_canonical(outside).string()},
      {LevelLoader::ContentRoot() / "levels" / "." / "restaurant3.json", "content/levels/restaurant3.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    harness.Restart();
    Platform::Prefs::SetString(LevelLoader::LevelSaveKey, Second);
    LevelLoader::SetRunLevel(c.file);
    Start();
    // The run level is static and would override the remembered level in later starts.
    LevelLoader::SetRunLevel({});
    EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), c.scene);
    EXPECT_EQ(Saved(), Second);
    EXPECT_TRUE(HasChefs());
  }
}

TEST_F(Boot, ARememberedLevelFileWithFaultsIsLoggedWithItsFaultAndReplaced) {
  // A content directory of our own, with one damaged level file in it.
  const std::filesystem::path content = std::filesystem::path(harness.dataDir()) / "content";
  // The whole content is copied because the fallback needs the first restaurant under the same
  // root.
  std::filesystem::copy(LevelLoader::ContentRoot(), content, std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of the statement, so the file is complete before boot
  // reads it. The name is a number where text belongs, which gives the fault at /name.
  std::ofstream(content / "levels" / "broken.json") << R"({"name": 5})";
  LevelLoader::SetContentRoot(content);
  std::vector<std::string> errors;
  Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
    if (level == Platform::LogLevel::Error) errors.emplace_back(line);
  });
  Platform::Prefs::SetString(LevelLoader::LevelSaveKey, "content/levels/broken.json");
  Start();
  LevelLoader::SetContentRoot({});
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), First);
  EXPECT_EQ(Saved(), First);
  EXPECT_TRUE(HasChefs());
  bool named = false;
  // Other errors may be logged too, so one line naming both file and fault is enough.
  for (const std::string& line : errors) named = named || line.find("broken.json: /name") != std::string::npos;
  EXPECT_TRUE(named) << "the log names the file and the fault";
}

TEST_F(Boot, SwitchingLevelsIsRememberedForTheNextStart) {
  Start();
  // Unlike a level set for the run, LoadLevel changes the remembered entry, which the start after
  // Restart then opens.
  LevelLoader::Instance()->LoadLevel(Second);
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), Second);
  harness.Restart();
  Start();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), Second);
}

}  // namespace
