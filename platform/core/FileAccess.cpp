/*
 * Reads whole files under a size limit and opens files for writing, checking what was really
 * opened before any byte is read or any content is dropped. Both paths hold the new descriptor in
 * a small owning class, so a throw from a later check still closes it. Failures there become a
 * FileAccessError built from the path and a reason, whereas WriteAll reports through its return
 * value and errno. IdsOf supplies the identities that OpenForWriting compares with the file it has
 * opened.
 */
#include "platform/core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform::FileAccess {
namespace {

std::string Reason(const std::filesystem::path& file, const std::string& what) { return file.string() + ": " + what; }

class Descriptor {
public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return _fd; }
  // Leaves -1 behind, so the destructor skips the close and the caller owns the descriptor.
  int release() {
    const int fd = _fd;
    _fd = -1;
    return fd;
  }

private:
  int _fd;
};

}  // namespace

const char* KindOf(unsigned mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "a special file";
}

std::string ReadRegular(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is then refused by its type.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) throw FileAccessError(Reason(file, std::string("cannot open: ") + std::strerror(errno)));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileAccessError(Reason(file, std::string("cannot read: ") + std::strerror(errno)));
  // The type comes from the open descriptor, not the path, so renaming or replacing the file after
  // the open cannot change the answer.
  if (!S_ISREG(info.st_mode)) {
    throw FileAccessError(Reason(file, std::string("expected a regular file, got ") + KindOf(info.st_mode)));
  }
  const auto tooLarge = [&] {
    return FileAccessError(Reason(file, "expected a file of at most " + std::to_string(maxBytes) + " bytes"));
  };
  // Checked before the reserve below, which therefore never asks for more than maxBytes.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    // With maxBytes 100000, a file of exactly that size can arrive as 65536 and then 34464 bytes
    // and passes; one byte more throws. An empty file gives an empty string.
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileAccessError(Reason(file, std::string("cannot read: ") + std::strerror(errno)));
    if (got == 0) break;
    // The size is checked again as it is read: the file may grow meanwhile.
    if (text.size() + static_cast<std::size_t>(got) > maxBytes) throw tooLarge();
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

std::vector<FileId> IdsOf(const std::vector<std::filesystem::path>& files) {
  std::vector<FileId> ids;
  for (const std::filesystem::path& file : files) {
    struct stat info {};
    // A file whose stat fails is skipped, so the result can be shorter than `files` and its
    // positions need not match.
    if (::stat(file.c_str(), &info) == 0) ids.push_back({info.st_dev, info.st_ino});
  }
  return ids;
}

int OpenForWriting(const std::filesystem::path& file, Write mode, const std::vector<FileId>& keepOff, int directory) {
  const int at = directory >= 0 ? directory : AT_FDCWD;
  struct stat before {};
  // A failed look is no error here: an absent file is created by the open below, and other
  // problems surface there.
  if (::fstatat(at, file.c_str(), &before, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(before.st_mode)) throw FileAccessError(Reason(file, "is a symbolic link; the game writes only to the file itself"));
    if (!S_ISREG(before.st_mode) && !S_ISCHR(before.st_mode)) {
      throw FileAccessError(Reason(file, std::string("expected a regular file to write, got ") + KindOf(before.st_mode)));
    }
  }
  // Not truncated yet: the file is checked first. O_NOFOLLOW and O_NONBLOCK close the gap between the
  // look above and the open: a link or FIFO put there meanwhile is refused, never followed or waited on.
  // An appended file is also read: its writer looks at how it ends.
  const int flags = (mode == Write::Append ? O_RDWR | O_APPEND : O_WRONLY) | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  Descriptor fd(::openat(at, file.c_str(), flags, 0644));
  if (fd.get() < 0) {
    if (errno == ELOOP) throw FileAccessError(Reason(file, "is a symbolic link; the game writes only to the file itself"));
    // A FIFO without a reader gives ENXIO only when opened write-only. Append opens for reading
    // too, so there a FIFO is caught by the type check after fstat.
    if (errno == ENXIO) throw FileAccessError(Reason(file, "expected a regular file to write, got a FIFO (named pipe)"));
    throw FileAccessError(Reason(file, std::string("cannot open for writing: ") + std::strerror(errno)));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileAccessError(Reason(file, std::string("cannot open: ") + std::strerror(errno)));
  if (!S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode)) {
    throw FileAccessError(Reason(file, std::string("expected a regular file to write, got ") + KindOf(info.st_mode)));
  }
  for (const FileId& id : keepOff) {
    // Compared before the truncation below, so a refused file keeps its contents.
    if (id == FileId{info.st_dev, info.st_ino}) {
      throw FileAccessError(Reason(file, "is one of the save's own files; the game never writes anything else over it"));
    }
  }
  // Back to blocking writes for a device; a regular file never blocks anyway.
  ::fcntl(fd.get(), F_SETFL, mode == Write::Append ? O_APPEND : 0);
  // Only a regular file is emptied; a character device has no length to cut.
  if (mode == Write::Truncate && S_ISREG(info.st_mode) && ::ftruncate(fd.get(), 0) != 0) {
    throw FileAccessError(Reason(file, std::string("cannot empty: ") + std::strerror(errno)));
  }
  return fd.release();
}

// A short write continues from where it stopped: if 4 of 10 bytes go out, the next call offers the
// other 6. After false, some bytes may already be written.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write that returns 0 sets no errno, so one is supplied for the caller to report.
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace Platform::FileAccess
