#pragma once
// Play time reported in slices: every 60 s of frame time, and at every focus loss, the current slice
// is reported finished and the next one, with the next number, started. The slice number lives in
// the store under "LevelAnalyticsSaveKey" (1 when never written). Kept across level loads.
#include <string>
#include "services/Singleton.h"

namespace VelmoraAnalytics {

class LevelAnalytics : public TypedSingleton::Singleton<LevelAnalytics> {
public:
  static constexpr const char* SaveKey = "LevelAnalyticsSaveKey";
  static constexpr float Timeout = 60.0f;

  // "Level_" and the number with at least three digits: 1 -> Level_001, 1234 -> Level_1234.
  static std::string FormatLevel(int level);

  int CurrentLevel() const;
  float Time() const { return _time; }

  void RaiseLevelStartEvent();
  void RaiseLevelEndEvent();

protected:
  void Update() override;
  void OnApplicationFocus(bool focused) override;

private:
  void SetCurrentLevel(int level);

  float _time = 0.0f;
};

}  // namespace VelmoraAnalytics
