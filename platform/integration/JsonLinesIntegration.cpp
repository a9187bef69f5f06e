#include "platform/integration/JsonLinesIntegration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/FileAccess.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

// Where the last whole line of the file open on `fd` ends (0 when there is none): a line cut off by
// a crash or a full disk is dropped from there, so the next line never fuses with it.
off_t EndOfLastLine(int fd, off_t size) {
  char block[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = end > static_cast<off_t>(sizeof block) ? end - static_cast<off_t>(sizeof block) : 0;
    const ssize_t got = ::pread(fd, block, static_cast<std::size_t>(end - start), start);
    if (got <= 0) return size;  // unreadable: leave the file as it is
    for (ssize_t i = got - 1; i >= 0; --i) {
      if (block[i] == '\n') return start + i + 1;
    }
    end = start;
  }
  return 0;
}

}  // namespace

JsonLinesIntegration::JsonLinesIntegration(std::string path, long maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(_path).parent_path();
  // The error is not checked here: if the folder is still missing, Open fails and that is
  // reported.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (!Open()) ReportFailure("cannot open");
}

bool JsonLinesIntegration::Open() {
  try {
    // No link at the file's name is followed and a FIFO there is refused, never waited on.
    _fd = FileAccess::OpenForWriting(_path, FileAccess::Write::Append);
  } catch (const FileAccessError& refused) {
    _openError = refused.what();
    return false;
  }
  struct stat info {};
  _size = ::fstat(_fd, &info) == 0 ? static_cast<long>(info.st_size) : 0;
  const off_t whole = EndOfLastLine(_fd, _size);
  if (whole < _size && ::ftruncate(_fd, whole) == 0) _size = static_cast<long>(whole);
  return true;
}

void JsonLinesIntegration::Close() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

void JsonLinesIntegration::Rotate() {
  Close();
  std::error_code error;
  std::filesystem::rename(_path, OldPath(), error);
  if (error) {
    // Without the move the file would only grow: begin it again empty instead.
    std::filesystem::remove(_path, error);
  }
  Open();
}

JsonLinesIntegration::~JsonLinesIntegration() { Close(); }

void JsonLinesIntegration::LevelStart(const std::string& level, bool measureFps, const std::string& skin,
                                      const std::string& gameType) {
  Append(IntegrationCall::MakeLevelStart(level, measureFps, skin, gameType));
}

void JsonLinesIntegration::LevelFinished(const std::string& level, LevelResult result, const std::string& reason,
                                         const std::string& enemy, const std::string& gameType) {
  Append(IntegrationCall::MakeLevelFinished(level, result, reason, enemy, gameType));
}

void JsonLinesIntegration::TutorialStep(const std::string& name, int number) {
  Append(IntegrationCall::MakeTutorialStep(name, number));
}

std::future<DependencyStatus> JsonLinesIntegration::CheckAndFixDependenciesAsync() {
  Append(IntegrationCall::MakeDependencyCheck());
  // The answer is set before the future is handed out, so waiting on it returns at once.
  std::promise<DependencyStatus> answer;
  answer.set_value(DependencyStatus::Available);
  return answer.get_future();
}

void JsonLinesIntegration::Append(const IntegrationCall& call) {
  std::string line = call.ToJson();
  line.push_back('\n');
  const long length = static_cast<long>(line.size());
  if (_fd >= 0 && _size > 0 && _size + length > _maxBytes) Rotate();
  // Try again after a failure: the folder may have become writable since.
  if (_fd < 0 && !Open()) {
    ReportFailure("cannot open");
    return;
  }
  // The whole line in one write: a line is in the file whole, or (after a full disk cut it) taken
  // back out, so no two lines ever fuse.
  if (!FileAccess::WriteAll(_fd, line.data(), line.size())) {
    const int reason = errno;
    if (::ftruncate(_fd, _size) != 0) {
      Close();  // reopening drops the cut line
    }
    errno = reason;
    ReportFailure("cannot write to");
    return;
  }
  _size += length;
  _failureReported = false;
}

void JsonLinesIntegration::ReportFailure(const char* what) {
  const std::string reason = _openError.empty() ? "'" + _path + "': " + std::strerror(errno) : _openError;
  _openError.clear();
  if (_failureReported) return;
  _failureReported = true;
  Log::Error(std::string("Analytics: ") + what + " " + reason);
}

}  // namespace Platform
