#pragma once
// JsonLinesIntegration: writes one compact JSON object per call, on its own line, to a file. Lines are
// appended to what the file holds and flushed after each call, so a crash loses no reported event.
//
// A file that cannot be opened or written is reported in the log (once until writing works again);
// the game goes on, since analytics must never stop play.
#include <cstdio>
#include <string>

#include "platform/integration/IIntegration.h"
#include "platform/integration/IntegrationCall.h"

namespace Platform {

class JsonLinesIntegration final : public IIntegration {
public:
  // The file's name beside the store in the data folder.
  static constexpr const char* FileName = "analytics.jsonl";

  // The file is created (with its missing parent folders) when absent.
  explicit JsonLinesIntegration(std::string path);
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
  bool IsOpen() const { return _file != nullptr; }

private:
  void Append(const IntegrationCall& call);
  void ReportFailure(const char* what);

  std::string _path;
  std::FILE* _file = nullptr;
  bool _failureReported = false;
};

}  // namespace Platform
