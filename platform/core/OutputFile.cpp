/*
 * Opens a file once and sends it lines until a write fails; the first failure stays in _failure
 * and turns later WriteLine calls into no-ops.
 */
#include "platform/core/OutputFile.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {

OutputFile::OutputFile(const std::string& file, std::string what, const std::vector<FileAccess::FileId>& keepOff)
    : _file(file), _what(std::move(what)) {
  try {
    _fd = FileAccess::OpenForWriting(file, FileAccess::Write::Truncate, keepOff);
  } catch (const FileAccessError& refused) {
    throw FileAccessError("cannot write " + _what + " " + refused.what());
  }
}

OutputFile::~OutputFile() {
  if (_fd >= 0) ::close(_fd);
}

void OutputFile::WriteLine(std::string_view line) {
  if (!_failure.empty()) return;
  char newline = '\n';
  iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {&newline, 1}};
  const std::size_t total = line.size() + 1;
  ssize_t wrote = -1;
  // An interrupted call returns -1 with nothing written, so repeating it cannot double the line.
  do {
    wrote = ::writev(_fd, parts, 2);
  } while (wrote < 0 && errno == EINTR);
  if (wrote == static_cast<ssize_t>(total)) return;
  // A short write sets no errno, hence the fixed text: 7 bytes written of a 10-character line
  // (total 11) ends here.
  const std::string reason = wrote < 0 ? std::strerror(errno) : "only part of a line was written (the disk is full?)";
  _failure = "cannot write " + _what + " " + _file + ": " + reason;
}

}  // namespace Platform
