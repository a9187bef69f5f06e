// A writer killed with SIGKILL in the middle of its flushes must leave a store that opens, passes the
// integrity check, and holds at least what its last completed flush wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/store/Prefs.h"

using Platform::Prefs;

namespace {

constexpr int kSideKeys = 40;

// The child: each round sets the counter, rewrites a few keys with the round in them, grows the store,
// flushes, and then reports the round as completed.
[[noreturn]] void WriteUntilKilled(const std::string& directory, int reportFd) {
  try {
    Prefs::Open(directory);
    const std::string padding(300, 'p');
    for (int round = 1;; ++round) {
      Prefs::SetInt("round", round);
      for (int k = 0; k < 4; ++k) {
        const int key = (round * 4 + k) % kSideKeys;
        Prefs::SetString("side" + std::to_string(key), std::to_string(round) + ":" + padding);
      }
      Prefs::SetString("grow" + std::to_string(round), padding);
      Prefs::Save();
      if (write(reportFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

int LastReported(int readFd, int last) {
  int round = 0;
  while (read(readFd, &round, sizeof round) == static_cast<ssize_t>(sizeof round)) last = round;
  return last;
}

TEST(PrefsCrash, KilledWriterNeverLeavesADamagedOrOlderStore) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    VelmoraTest::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(dir.Path(), fds[1]);
    }
    close(fds[1]);
    // The first flush is waited for, so a loaded machine cannot kill the writer before it has written
    // anything; then the kill comes at a different point of the writing each attempt.
    int first = 0;
    ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "the writer never flushed";
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + 37 * attempt));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
    const int completed = LastReported(fds[0], first);
    close(fds[0]);
    ASSERT_GT(completed, 0) << "the writer completed no flush before it was killed";

    EXPECT_EQ(StoreTest::Query(dir.File(), "PRAGMA integrity_check"), "ok");
    Prefs::Open(dir.Path());
    const int stored = Prefs::GetInt("round");
    EXPECT_GE(stored, completed);
    // Every flush is whole: the keys of the stored round carry that round.
    for (int k = 0; k < 4; ++k) {
      const int key = (stored * 4 + k) % kSideKeys;
      const std::string value = Prefs::GetString("side" + std::to_string(key));
      EXPECT_EQ(value.substr(0, value.find(':')), std::to_string(stored)) << "key side" << key;
    }
    EXPECT_TRUE(Prefs::HasKey("grow" + std::to_string(stored)));
    EXPECT_FALSE(Prefs::HasKey("grow" + std::to_string(stored + 1)));
    Prefs::Close();
  }
}

}  // namespace
