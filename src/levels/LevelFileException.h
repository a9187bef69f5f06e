#pragma once
// A level file that cannot be built: its name and every fault found in it, one per line of what().
#include <stdexcept>
#include <string>
#include <vector>
#include "levels/LevelFaults.h"

namespace VelmoraLevels {

class LevelFileException : public std::runtime_error {
public:
  explicit LevelFileException(const LevelFaults& faults);
  LevelFileException(const std::string& fileName, const std::string& message);

  const std::string& FileName() const { return _fileName; }
  const std::vector<LevelFault>& Faults() const { return _faults; }

private:
  std::string _fileName;
  std::vector<LevelFault> _faults;
};

}  // namespace VelmoraLevels
