/*
 * Stores the first faults of a level file, counts the rest and formats both as the text that a
 * LevelFileException carries.
 */
#include "levels/LevelFaults.h"

namespace VelmoraLevels {

std::string LevelFaults::Line(const LevelFault& fault) const {
  return _fileName + ": " + (fault.path.empty() ? "/" : fault.path) + ": " + fault.message;
}

void LevelFaults::Add(std::string path, std::string message) {
  // With 45 faults, 40 are stored and _unlisted ends at 5. Counting starts only once the list is
  // full, so Empty can look at the list alone.
  if (_faults.size() < MaxListed) {
    _faults.push_back({std::move(path), std::move(message)});
  } else {
    ++_unlisted;
  }
}

std::string LevelFaults::UnlistedLine() const {
  if (_unlisted == 0) return "";
  return _fileName + ": /: and " + std::to_string(_unlisted) + " more faults (the first " + std::to_string(MaxListed) +
         " are listed)";
}

std::string LevelFaults::Report() const {
  std::string text;
  for (const LevelFault& fault : _faults) {
    if (!text.empty()) text += '\n';
    text += Line(fault);
  }
  if (_unlisted > 0) text += '\n' + UnlistedLine();
  return text;
}

}  // namespace VelmoraLevels
