// Typing into the test canvas of the built program, in its real window on an X server of its own
// (Xvfb), with xdotool pressing the keys as a person would: the amounts keep their capitals (2B is two
// billion, where 2b would be a letter word far beyond), and the M of "3M" is a letter for the field, not
// the mute key; once the field has let go, M is the mute key again. Every wait is for something the
// game does (a file it writes, a value in its store), never for a span of time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/core/BigInteger.h"
#include "platform/store/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Starts a program with extra environment entries, its output into a file. Open descriptors go with
// it (Xvfb writes its display number into the pipe it is given).
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& out) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
  const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  const int null = open("/dev/null", O_RDONLY);
  dup2(null, STDIN_FILENO);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

class TypingInTheWindow : public VelmoraTest::ProgramRun {
protected:
  void TearDown() override {
    Stop(_game);
    if (_gameFd >= 0) close(_gameFd);
    Stop(_xvfb);
    ProgramRun::TearDown();
  }

  static void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

  // An X server of this test's own: Xvfb picks a free display and writes its number to a pipe.
  bool StartDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    _xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1100x24", "-nolisten", "tcp"}, {},
                  Path("xvfb.txt"));
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);  // blocks until the server is up
    close(fds[0]);
    if (number.empty()) return false;
    _display = ":" + number;
    return true;
  }

  void StartGame() {
    fs::create_directories(Path("data"));
    _game = Spawn({VELMORA_EXECUTABLE, "--test-canvas", "--mute", "--data-dir", Path("data").string()},
                  {"DISPLAY=" + _display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + Path("audio.raw").string()},
                  Path("game.txt"));
    ASSERT_GT(_game, 0);
    _gameFd = static_cast<int>(syscall(SYS_pidfd_open, _game, 0));  // readable once the game has ended
    ASSERT_GE(_gameFd, 0);
  }

  // Blocks until `ready` holds, looking again whenever a file of the test or of the game's data
  // changes; false when the game ended first.
  bool WaitFor(const std::function<bool()>& ready) {
    const int watch = inotify_init1(IN_CLOEXEC);
    for (const fs::path& dir : {_dir, Path("data")}) {
      inotify_add_watch(watch, dir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    bool met = ready();
    while (!met) {
      pollfd fds[2] = {{watch, POLLIN, 0}, {_gameFd, POLLIN, 0}};
      poll(fds, 2, -1);
      if (fds[1].revents != 0) {
        met = ready();
        break;
      }
      char events[4096];
      (void)read(watch, events, sizeof(events));
      met = ready();
    }
    close(watch);
    return met;
  }

  std::string Coins() { return StoreTest::Query(Path("data/prefs.db").string(), "SELECT value FROM prefs WHERE key='SoftCurrency'"); }

  // xdotool against the game's window on this test's display.
  void X(const std::string& command) {
    const std::string line = "DISPLAY=" + _display + " xdotool " + command + " >>'" + Path("xdotool.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << "xdotool " << command;
  }
  std::string Window() {
    FILE* found = popen(("DISPLAY=" + _display + " xdotool search --name Velmora").c_str(), "r");
    char line[64] = {};
    if (found && fgets(line, sizeof(line), found)) line[std::strcspn(line, "\n")] = 0;
    if (found) pclose(found);
    return line;
  }

  // Taps Add and waits until the wallet's stored value has changed from `before`, or the game has
  // logged that it cannot add the field's text.
  std::string AddAndWait(const std::string& window, const std::string& before) {
    X("mousemove --window " + window + " " + AddButton + " click 1");
    const auto refused = [this] { return VelmoraTest::ReadText(Path("game.txt")).find("cannot add") != std::string::npos; };
    EXPECT_TRUE(WaitFor([&] { return Coins() != before || refused(); })) << VelmoraTest::ReadText(Path("game.txt"));
    EXPECT_FALSE(refused()) << VelmoraTest::ReadText(Path("game.txt"));
    return Coins();
  }

  // The field and the Add button in the 540 x 960 window (the 1080 x 1920 layout at half size).
  static constexpr const char* Field = "205 150";
  static constexpr const char* AddButton = "390 150";

  pid_t _xvfb = -1;
  pid_t _game = -1;
  int _gameFd = -1;
  std::string _display;
};

TEST_F(TypingInTheWindow, AmountsKeepTheirCapitalsAndMIsALetterWhileTheFieldHasFocus) {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
    if (std::getenv("VELMORA_REQUIRE_DISPLAY")) FAIL() << "Xvfb or xdotool is missing: run scripts/setup";
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  }
  ASSERT_TRUE(StartDisplay()) << VelmoraTest::ReadText(Path("xvfb.txt"));
  StartGame();
  // The level is open (and the test canvas over it from its first frame) once its start is reported.
  ASSERT_TRUE(WaitFor([&] {
    return VelmoraTest::ReadText(Path("data/analytics.jsonl")).find("LevelStart") != std::string::npos;
  })) << VelmoraTest::ReadText(Path("game.txt"));
  const std::string window = Window();
  ASSERT_FALSE(window.empty());

  // The field's own "1k" first: from then on the wallet is in the store.
  std::string coins = AddAndWait(window, Coins());
  struct Case {
    const char* typed;
    const char* adds;
  };
  const Case cases[] = {{"2B", "2000000000"}, {"1.5k", "1500"}, {"3M", "3000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    X("mousemove --window " + window + " " + Field + " click 1");
    X("key --window " + window + " BackSpace BackSpace BackSpace BackSpace");
    X("type --window " + window + " " + c.typed);
    const std::string before = coins;
    coins = AddAndWait(window, before);
    if (HasFailure()) break;
    EXPECT_EQ(coins, (Platform::BigInteger::Parse(before) + Platform::BigInteger::Parse(c.adds)).ToString());
  }
  // The muted game never opened the sound device: the M typed into the field did not unmute it.
  EXPECT_FALSE(fs::exists(Path("audio.raw")));

  // The tap on Add took the focus from the field: M is the mute key again, and the device opens.
  X("key --window " + window + " m");
  EXPECT_TRUE(WaitFor([&] { return fs::exists(Path("audio.raw")); }));
  Stop(_game);
  EXPECT_EQ(StoreTest::Query(Path("data/prefs.db").string(), "SELECT value FROM prefs WHERE key='SoftCurrency'"), coins);
}

}  // namespace
