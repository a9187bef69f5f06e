// Where the game looks for its levels: the environment, the installed place, the build's source tree,
// in that order, and never the working directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentDirectory.h"

namespace {

namespace fs = std::filesystem;
using VelmoraApp::ContentPlaces;
using VelmoraApp::FindContentDirectory;

class ContentLookup : public ::testing::Test {
protected:
  void SetUp() override {
    _root = fs::temp_directory_path() / ("velmora-content-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    // An installed game (prefix/bin beside prefix/share/games/velmora) and a build folder beside a
    // source tree.
    MakeContent(_root / "prefix" / "share" / "games" / "velmora");
    fs::create_directories(_root / "prefix" / "bin");
    MakeContent(_root / "source" / "content");
    fs::create_directories(_root / "source" / "build" / "app");
  }
  void TearDown() override { fs::remove_all(_root); }

  static void MakeContent(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "levels.json") << "{}";
  }
  ContentPlaces Installed() const {
    return {"", _root / "prefix" / "bin", "../share/games/velmora", "../share/velmora",
            _root / "source" / "build" / "app", _root / "source" / "content"};
  }
  ContentPlaces InBuildFolder() const {
    ContentPlaces p = Installed();
    p.executableDir = _root / "source" / "build" / "app";
    return p;
  }

  fs::path _root;
};

TEST_F(ContentLookup, TheEnvironmentComesFirst) {
  ContentPlaces p = Installed();
  // This folder does not exist, and the path is still expected back unchanged: the environment's
  // choice is not tested for content.
  p.fromEnvironment = "/somewhere/else";
  EXPECT_EQ(FindContentDirectory(p), fs::path("/somewhere/else"));
}

TEST_F(ContentLookup, AnInstalledGameUsesTheContentBesideItsExecutable) {
  EXPECT_EQ(FindContentDirectory(Installed()), _root / "prefix" / "share" / "games" / "velmora");
}

// An install of an earlier version kept its content in prefix/share/velmora: still found, but a new
// install's place comes first.
TEST_F(ContentLookup, TheFormerInstalledPlaceIsFoundAfterTheNewOne) {
  MakeContent(_root / "prefix" / "share" / "velmora");
  EXPECT_EQ(FindContentDirectory(Installed()), _root / "prefix" / "share" / "games" / "velmora");
  fs::remove_all(_root / "prefix" / "share" / "games");
  EXPECT_EQ(FindContentDirectory(Installed()), _root / "prefix" / "share" / "velmora");
}

TEST_F(ContentLookup, TheExecutableInItsBuildFolderUsesTheSourceTree) {
  EXPECT_EQ(FindContentDirectory(InBuildFolder()), _root / "source" / "content");
}

TEST_F(ContentLookup, AnInstalledGameWithoutContentNeverFallsBackToTheSourceTree) {
  // The source tree stays on disk, so an empty answer shows that the executable's place decides,
  // not merely which folders exist.
  fs::remove_all(_root / "prefix" / "share");
  EXPECT_TRUE(FindContentDirectory(Installed()).empty());
}

TEST_F(ContentLookup, AContentFolderInTheWorkingDirectoryIsNotLookedAt) {
  MakeContent(_root / "here" / "content");
  const fs::path before = fs::current_path();
  fs::current_path(_root / "here");
  const fs::path found = FindContentDirectory(InBuildFolder());
  // The working directory's content is still there for the second lookup, which must come back
  // empty all the same.
  fs::remove_all(_root / "source");
  const fs::path withoutSource = FindContentDirectory(InBuildFolder());
  // The working directory belongs to the whole process and lies inside _root, so it is put back
  // before TearDown deletes that tree.
  fs::current_path(before);
  EXPECT_EQ(found, _root / "source" / "content");
  EXPECT_TRUE(withoutSource.empty()) << withoutSource;
}

}  // namespace
