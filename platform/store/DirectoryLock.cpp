/*
 * Opens the lock file and takes an exclusive lock without waiting; the open descriptor carries the
 * lock, and closing it in the destructor lets go.
 */
#include "platform/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/store/StoreException.h"

namespace Platform {

DirectoryLock::DirectoryLock(const std::string& directory) {
  const std::string file = (std::filesystem::path(directory) / FileName).string();
  // Without O_CLOEXEC, a program started from this process would inherit the descriptor and could
  // hold the lock after the game ends.
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file made by another user still locks when it can only be read.
  if (_fd < 0) _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (_fd < 0) {
    throw StoreException("Data directory " + directory + ": cannot make the lock file " + file + ": " +
                         std::strerror(errno));
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
  // A throwing constructor gets no destructor call, so the descriptor is closed here; errno is
  // saved first because close may change it.
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) {
    throw StoreException("Another copy of the game is using the data directory " + directory +
                         "; close it first, or give this one its own --data-dir");
  }
  throw StoreException("Data directory " + directory + ": cannot lock " + file + ": " + std::strerror(error));
}

DirectoryLock::~DirectoryLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace Platform
