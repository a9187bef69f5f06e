#pragma once
// DirectoryLock: one copy of the game per data directory. An advisory lock (flock) on the file
// "velmora.lock" in the directory, held as long as the object lives; the system drops it when the
// process ends, however it ends, so a killed game never leaves a stale lock behind.
#include <string>

namespace Platform {

class DirectoryLock {
public:
  static constexpr const char* FileName = "velmora.lock";

  // Takes the lock at once or throws a StoreException: another copy of the game holds it (the
  // message says so and names the directory), or the lock file cannot be made.
  explicit DirectoryLock(const std::string& directory);
  // The same refusal when another copy holds the directory now, but without making the lock file
  // when there is none: a start that then fails (no display, say) leaves nothing behind.
  static void RefuseIfHeld(const std::string& directory);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
  int _fd = -1;
};

}  // namespace Platform
