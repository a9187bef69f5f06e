#include "levels/LevelFaults.h"

namespace VelmoraLevels {

std::string LevelFaults::Line(const LevelFault& fault) const {
  return _fileName + ": " + (fault.path.empty() ? "/" : fault.path) + ": " + fault.message;
}

std::string LevelFaults::Report() const {
  std::string text;
  for (const LevelFault& fault : _faults) {
    if (!text.empty()) text += '\n';
    text += Line(fault);
  }
  return text;
}

}  // namespace VelmoraLevels
