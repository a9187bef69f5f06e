// The store file at start-up: a file that is not a store, a damaged one, or one the game may not
// write. Each is refused when the game starts, with the file's path in the error; the file is left
// exactly as it was, so nothing is lost silently; and the game can start again once it is fixed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreException.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Platform::Prefs;

namespace {

using VelmoraTest::TempDir;

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store of the game with enough keys to span many pages.
void WriteRealStore(const std::string& directory) {
  Prefs::Open(directory);
  for (int i = 0; i < 200; ++i) Prefs::SetString("zone-" + std::to_string(i), std::string(300, 'a' + i % 26));
  Prefs::SetString("coins", "12345");
  Prefs::Close();
}

Platform::EngineConfig ConfigFor(const std::string& directory) {
  Platform::EngineConfig config;
  config.dataDir = directory;
  config.seed = 7;
  return config;
}

// Starts the game's runtime on `directory`; answers the error text ("" when it started, and then
// stops it again).
std::string StartError(const std::string& directory) {
  try {
    Platform::Runtime::Start(ConfigFor(directory));
  } catch (const Platform::StoreException& error) {
    return error.what();
  }
  Platform::Runtime::Stop();
  return "";
}

struct BadFile {
  const char* name;
  std::function<void(const TempDir&)> make;
};

std::vector<BadFile> BadFiles() {
  return {
      {"PlainText", [](const TempDir& d) { WriteBytes(d.File(), "coins=120\nzone-1=0\nthis file is text, not a database\n"); }},
      {"RandomBytes",
       [](const TempDir& d) {
         std::mt19937 generator(99);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(generator());
         WriteBytes(d.File(), bytes);
       }},
      {"HeaderThenGarbage",
       [](const TempDir& d) {
         std::string bytes("SQLite format 3", 16);
         bytes += std::string(4096 - bytes.size(), '\x5a');
         WriteBytes(d.File(), bytes);
       }},
      {"TruncatedStore",
       [](const TempDir& d) {
         WriteRealStore(d.Path());
         fs::resize_file(d.File(), fs::file_size(d.File()) / 3);
       }},
      {"OverwrittenPages",
       [](const TempDir& d) {
         WriteRealStore(d.Path());
         std::string bytes = ReadBytes(d.File());
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
         WriteBytes(d.File(), bytes);
       }},
  };
}

TEST(StoreFile, ABadStoreFileStopsTheStartByNameAndIsLeftAsItWas) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    TempDir dir;
    bad.make(dir);
    const std::string before = ReadBytes(dir.File());
    const std::string error = StartError(dir.Path());
    ASSERT_FALSE(error.empty()) << "the game started on a bad store file";
    EXPECT_NE(error.find(dir.File()), std::string::npos) << error;
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(ReadBytes(dir.File()) == before) << "the bad file was changed";
    // The game is not left half started: once the file is moved away it starts on a fresh store.
    fs::rename(dir.File(), dir.File() + ".bad");
    EXPECT_EQ(StartError(dir.Path()), "");
    EXPECT_TRUE(ReadBytes(dir.File() + ".bad") == before);
  }
}

TEST(StoreFile, AStoreNameTakenByADirectoryIsRefusedByName) {
  TempDir dir;
  fs::create_directory(dir.File());
  const std::string error = StartError(dir.Path());
  EXPECT_NE(error.find(dir.File()), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir.File()));
}

// A store the player may read but not write (file and folder without write permission). Root writes
// such files anyway, so under root the start runs in a child that has given up root.
TEST(StoreFile, AReadOnlyStoreIsRefusedByNameAndKeepsItsKeys) {
  TempDir dir;
  WriteRealStore(dir.Path());
  const std::string before = ReadBytes(dir.File());
  chmod(dir.File().c_str(), 0444);
  chmod(dir.Path().c_str(), 0555);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0) {
      const gid_t nogroup = 65534;
      if (setgroups(1, &nogroup) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    }
    const std::string error = StartError(dir.Path());
    const ssize_t written = write(fds[1], error.data(), error.size());
    _exit(written == static_cast<ssize_t>(error.size()) ? 0 : 4);
  }
  close(fds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not give up root or report";

  EXPECT_FALSE(error.empty()) << "the game started on a store it cannot write";
  EXPECT_NE(error.find(dir.File()), std::string::npos) << error;
  chmod(dir.Path().c_str(), 0755);
  chmod(dir.File().c_str(), 0644);
  EXPECT_TRUE(ReadBytes(dir.File()) == before);
  Prefs::Open(dir.Path());
  EXPECT_EQ(Prefs::GetString("coins"), "12345");
  EXPECT_EQ(Prefs::GetString("zone-199"), std::string(300, 'a' + 199 % 26));
  Prefs::Close();
}

}  // namespace
