#pragma once
// How a reported level ended. The game sends only Win; the other two exist because the layer knows them.
#include <string_view>

namespace Platform {

enum class LevelResult { Win, Lose, ManualRestart };

// "Win", "Lose", "ManualRestart".
std::string_view ToString(LevelResult result);

}  // namespace Platform
