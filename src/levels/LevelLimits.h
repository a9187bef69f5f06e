#pragma once
// LevelLimits: how big a level file may be. The game's restaurants are about 10 KB with some 900
// values and no list longer than 30; the limits leave room for floors many times richer while a file
// of millions of elements is refused at once instead of taking minutes and gigabytes to build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels/LevelFaults.h"
#include "platform/json/JsonValue.h"

namespace VelmoraLevels {

struct LevelLimits {
  static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;
  static constexpr std::size_t MaxListLength = 1000;   // zones, walkable rectangles, chairs, ...
  static constexpr std::size_t MaxValues = 100000;     // every number, text, list and object
  // A number's text, a price's included: the dearest shipped price has 13 digits, and a number of a
  // million digits would slow every purchase check of the game to a crawl.
  static constexpr std::size_t MaxNumberDigits = 100;

  // A LevelFileException for a file (or text) above MaxFileBytes.
  static void RequireSize(const std::string& fileName, std::uintmax_t bytes);
  // A fault for every list above MaxListLength, every number or price text above MaxNumberDigits and
  // one for a file above MaxValues; false when any.
  static bool CheckCounts(const Platform::JsonValue& level, LevelFaults& faults);
};

}  // namespace VelmoraLevels
