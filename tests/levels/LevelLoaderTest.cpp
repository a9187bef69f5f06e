// Level paths: only files of the game's content directory are opened; the shipped levels are good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "levels/LevelBuilder.h"
#include "levels/LevelFileException.h"
#include "levels/LevelLoader.h"

namespace {

namespace fs = std::filesystem;
using VelmoraLevels::LevelFileException;
using VelmoraLevels::LevelLoader;

class LevelPaths : public ::testing::Test {
protected:
  void SetUp() override {
    _root = fs::temp_directory_path() / ("velmora-levels-" + std::to_string(::getpid()));
    fs::create_directories(_root / "content" / "levels");
    fs::create_directories(_root / "outside");
    std::ofstream(_root / "content" / "levels" / "a.json") << "{}";
    std::ofstream(_root / "outside" / "secret.json") << "{}";
    // The link's own path has the right form, so refusing it takes a look at where it leads.
    fs::create_symlink(_root / "outside" / "secret.json", _root / "content" / "levels" / "link.json");
    LevelLoader::SetContentRoot(_root / "content");
  }
  void TearDown() override {
    // The content root is static: left set, it would send the shipped-levels test to the directory
    // removed on the next line.
    LevelLoader::SetContentRoot({});
    fs::remove_all(_root);
  }
  fs::path _root;
};

TEST_F(LevelPaths, ALevelPathResolvesInsideTheContentDirectory) {
  // The temporary directory may itself be reached through a link, so the expected path is made
  // canonical too.
  EXPECT_EQ(LevelLoader::Resolve("content/levels/a.json"), fs::weakly_canonical(_root / "content" / "levels" / "a.json"));
}

TEST_F(LevelPaths, PathsOfAnotherFormOrLeavingTheContentAreRefused) {
  // "./a.json" and "//a.json" lead to a file that exists and lies inside the content, so they are
  // refused for their form alone. The other entries leave the content, lack the "content/" start,
  // or do not end in a named .json file.
  const char* refused[] = {
      "content/levels/../../outside/secret.json",
      "content/levels/./a.json",
      "/etc/passwd",
      "content/levels/a.txt",
      "content/levels/.json",
      "levels/a.json",
      "content/levels//a.json",
      "content/levels/..\\..\\outside\\secret.json",
      "content/levels/link.json",  // a link inside the content pointing out of it
  };
  for (const char* path : refused) {
    EXPECT_THROW(LevelLoader::Resolve(path), LevelFileException) << path;
  }
}

TEST(ShippedLevels, HaveNoFault) {
  const fs::path levels = LevelLoader::ContentRoot() / "levels";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(levels)) {
    // The format's README.md lies in the same directory and is no level.
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(VelmoraLevels::LevelBuilder::Standard().Check(entry.path().filename().string(), text.str()),
              std::vector<std::string>{})
        << entry.path();
    ++checked;
  }
  // Without a count, a directory with no level files would pass.
  EXPECT_GE(checked, 1);
}

}  // namespace
