/*
 * Maps a level result to its fixed name; a value outside the three enumerators gives "Unknown".
 */
#include "platform/integration/LevelResult.h"

namespace Platform {

std::string_view ToString(LevelResult result) {
  switch (result) {
    case LevelResult::Win: return "Win";
    case LevelResult::Lose: return "Lose";
    case LevelResult::ManualRestart: return "ManualRestart";
  }
  return "Unknown";
}

}  // namespace Platform
