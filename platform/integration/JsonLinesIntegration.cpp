/*
 * Records each integration call as a line of JSON in a size-limited file. The interface methods
 * build an IntegrationCall and hand it to Append, which rotates a full file, reopens one that is
 * not open, then writes and flushes. _file is null whenever no file is open, and _size counts the
 * bytes so the limit can be checked without asking the file system.
 */
#include "platform/integration/JsonLinesIntegration.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace Platform {

JsonLinesIntegration::JsonLinesIntegration(std::string path, long maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(_path).parent_path();
  // The error is not checked here: if the folder is still missing, Open fails and that is
  // reported.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (!Open()) ReportFailure("cannot open");
}

bool JsonLinesIntegration::Open() {
  _file = std::fopen(_path.c_str(), "ab");
  if (!_file) return false;
  // Where the position starts in append mode is up to the C library, so seek to the end before
  // reading the size.
  std::fseek(_file, 0, SEEK_END);
  _size = std::ftell(_file);
  if (_size < 0) _size = 0;
  return true;
}

void JsonLinesIntegration::Rotate() {
  // Closed before the move, since Windows can refuse to rename an open file.
  std::fclose(_file);
  _file = nullptr;
  std::error_code error;
  std::filesystem::rename(_path, OldPath(), error);
  if (error) {
    // Without the move the file would only grow: begin it again empty instead.
    std::filesystem::remove(_path, error);
  }
  // On failure _file stays null, and Append then tries once more and reports it.
  Open();
}

JsonLinesIntegration::~JsonLinesIntegration() {
  if (_file) std::fclose(_file);
}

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
  // With a limit of 100 and 90 bytes held, a line of 10 still fits and one of 11 rotates. An empty
  // file never rotates, so a line longer than the limit is still written whole.
  if (_file && _size > 0 && _size + length > _maxBytes) Rotate();
  // Try again after a failure: the folder may have become writable since.
  if (!_file && !Open()) {
    ReportFailure("cannot open");
    return;
  }
  const bool written = std::fwrite(line.data(), 1, line.size(), _file) == line.size();
  if (!written || std::fflush(_file) != 0) {
    ReportFailure("cannot write to");
    return;
  }
  _size += length;
  // A success ends the run of failures, so the next one is logged again.
  _failureReported = false;
}

void JsonLinesIntegration::ReportFailure(const char* what) {
  if (_failureReported) return;
  _failureReported = true;
  std::string line = "Analytics: ";
  line += what;
  line += " '";
  line += _path;
  line += "': ";
  line += std::strerror(errno);
  Log::Error(line);
}

}  // namespace Platform
