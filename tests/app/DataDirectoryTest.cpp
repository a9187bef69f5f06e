// Where saves go when --data-dir is not given.
#include <gtest/gtest.h>

#include "DataDirectory.h"

namespace {

TEST(DefaultDataDirectory, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    // Empty when neither variable yields an absolute path.
    std::string expected;
  };
  // An empty variable counts as unset, and a usable XDG path wins even without a home. Only the
  // home fallback adds .local/share before the game's folder.
  const Case cases[] = {
      {"/data", "/home/ana", "/data/velmora"},
      {nullptr, "/home/ana", "/home/ana/.local/share/velmora"},
      {"", "/home/ana", "/home/ana/.local/share/velmora"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/velmora"},  // relative XDG paths are ignored
      {"/data", nullptr, "/data/velmora"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {nullptr, "not/absolute", ""},
  };
  for (const Case& c : cases) {
    // Null is printed as "(unset)" because streaming a null char pointer is undefined.
    EXPECT_EQ(VelmoraApp::DefaultDataDirectory(c.xdg, c.home), c.expected)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
