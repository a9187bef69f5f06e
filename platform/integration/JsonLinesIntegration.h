#pragma once
// JsonLinesIntegration: writes one compact JSON object per call, on its own line, to a file. Lines are
// appended to what the file holds, each in one write, so a crash loses no reported event; a line cut
// off (by a full disk, or a crash mid-write) is taken out again, at once or at the next start, so
// the file only ever holds whole lines. The file's own name is never followed as a link, and a FIFO
// there is refused (it would block the game until something read it).
//
// The file stays small: a line that would take it past MaxBytes first moves it aside to the same
// name with ".1" appended (replacing the older one there), and a new file is begun. So the calls of
// a long time of play take at most twice MaxBytes on the device. Nothing is ever sent anywhere.
//
// A file that cannot be opened or written is reported in the log (once until writing works again);
// the game goes on, since analytics must never stop play.
#include <string>

#include "platform/integration/IIntegration.h"
#include "platform/integration/IntegrationCall.h"

namespace Platform {

class JsonLinesIntegration final : public IIntegration {
public:
  // The file's name beside the store in the data folder.
  static constexpr const char* FileName = "analytics.jsonl";
  static constexpr long DefaultMaxBytes = 1024 * 1024;

  // The file is created (with its missing parent folders) when absent.
  explicit JsonLinesIntegration(std::string path, long maxBytes = DefaultMaxBytes);
  ~JsonLinesIntegration() override;
  JsonLinesIntegration(const JsonLinesIntegration&) = delete;
  JsonLinesIntegration& operator=(const JsonLinesIntegration&) = delete;

  void LevelStart(const std::string& level, bool measureFps, const std::string& skin,
                  const std::string& gameType) override;
  void LevelFinished(const std::string& level, LevelResult result, const std::string& reason,
                     const std::string& enemy, const std::string& gameType) override;
  void TutorialStep(const std::string& name, int number) override;
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;

  const std::string& Path() const { return _path; }
  // Where the file goes when it is full.
  std::string OldPath() const { return _path + ".1"; }
  bool IsOpen() const { return _fd >= 0; }

private:
  void Append(const IntegrationCall& call);
  bool Open();
  void Close();
  // Moves the full file aside and begins a new one.
  void Rotate();
  void ReportFailure(const char* what);

  std::string _path;
  long _maxBytes;
  long _size = 0;  // bytes in the file now
  int _fd = -1;
  std::string _openError;  // why the last open was refused
  bool _failureReported = false;
};

}  // namespace Platform
