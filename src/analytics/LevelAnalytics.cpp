/*
 * Turns play time into level events for the integration layer. Update and OnApplicationFocus both
 * report the current slice finished before they raise the stored number, because each event reads
 * that number from the store at the moment it is raised. A slice opened by focus loss gets its
 * start event when focus returns.
 */
#include "analytics/LevelAnalytics.h"

#include <cstdio>

#include "platform/integration/Integration.h"
#include "platform/runtime/StoreSystem.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraAnalytics {

std::string LevelAnalytics::FormatLevel(int level) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "Level_%03d", level);
  return buffer;
}

int LevelAnalytics::CurrentLevel() const {
  // A text under the key is moved aside (StoreQuarantine): the count starts again at 1.
  VelmoraPresenter::StoreQuarantine::RequireInteger(SaveKey);
  return Platform::Prefs::GetInt(SaveKey, 1);
}

void LevelAnalytics::SetCurrentLevel(int level) { Platform::Prefs::SetInt(SaveKey, level); }

void LevelAnalytics::RaiseLevelStartEvent() {
  Platform::Integration::Instance().LevelStart(FormatLevel(CurrentLevel()), true, "", "");
}

void LevelAnalytics::RaiseLevelEndEvent() {
  Platform::Integration::Instance().LevelFinished(FormatLevel(CurrentLevel()), Platform::LevelResult::Win, "", "", "");
}

void LevelAnalytics::Update() {
  _time += Platform::Time::deltaTime();
  if (_time < Timeout) return;
  // With 4 stored, this reports Level_004 finished, stores 5 and starts Level_005.
  RaiseLevelEndEvent();
  SetCurrentLevel(CurrentLevel() + 1);
  RaiseLevelStartEvent();
  _time = 0.0f;
}

void LevelAnalytics::OnApplicationFocus(bool focused) {
  if (focused) {
    RaiseLevelStartEvent();
    return;
  }
  RaiseLevelEndEvent();
  SetCurrentLevel(CurrentLevel() + 1);
  // Frames may stop once focus is gone, so the new number is committed now.
  Platform::FlushNow();
}

}  // namespace VelmoraAnalytics
