#include "platform/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/FileAccess.h"
#include "platform/store/StoreException.h"

namespace Platform {
namespace {

// Never through a link at the lock's name (it would create or lock a file elsewhere) and never
// waiting on a FIFO put there.
constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

std::string WhyNot(const std::string& directory, const std::string& file, int error) {
  if (error == ELOOP) return "Data directory " + directory + ": " + file + " is a symbolic link; remove it, the game makes the lock file itself";
  if (error == EACCES || error == EROFS || error == EPERM) {
    return "Data directory " + directory + " is not writable (cannot make the lock file " + file + ": " +
           std::strerror(error) + "); the game keeps its save there, so give it a folder it may write, or --data-dir";
  }
  return "Data directory " + directory + ": cannot make the lock file " + file + ": " + std::strerror(error);
}

}  // namespace

DirectoryLock::DirectoryLock(const std::string& directory) {
  const std::string file = (std::filesystem::path(directory) / FileName).string();
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | Flags, 0644);
  const int made = errno;
  // A lock file made by another user still locks when it can only be read.
  if (_fd < 0 && made != ELOOP) _fd = ::open(file.c_str(), O_RDONLY | Flags);
  if (_fd < 0) throw StoreException(WhyNot(directory, file, made));
  struct stat info {};
  if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(_fd);
    _fd = -1;
    throw StoreException("Data directory " + directory + ": expected the lock file " + file + " to be a regular file, got " +
                         FileAccess::KindOf(info.st_mode));
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) {
    throw StoreException("Another copy of the game is using the data directory " + directory +
                         "; close it first, or give this one its own --data-dir");
  }
  throw StoreException("Data directory " + directory + ": cannot lock " + file + ": " + std::strerror(error));
}

void DirectoryLock::RefuseIfHeld(const std::string& directory) {
  const std::string file = (std::filesystem::path(directory) / FileName).string();
  const int fd = ::open(file.c_str(), O_RDONLY | Flags);
  if (fd < 0 && errno == ENOENT) return;  // no lock file: no copy has the directory
  if (fd >= 0) ::close(fd);
  const DirectoryLock probe(directory);  // a link, a FIFO or a held lock throws as at the store's open
}

DirectoryLock::~DirectoryLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace Platform
