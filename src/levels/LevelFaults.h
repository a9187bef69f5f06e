#pragma once
// The faults found in one level file: where (a JSON pointer such as /zones/3/price) and what was
// expected there. Validation collects them all before anything is built.
#include <string>
#include <vector>

namespace VelmoraLevels {

struct LevelFault {
  std::string path;
  std::string message;
};

class LevelFaults {
public:
  explicit LevelFaults(std::string fileName) : _fileName(std::move(fileName)) {}

  void Add(std::string path, std::string message) { _faults.push_back({std::move(path), std::move(message)}); }
  bool Empty() const { return _faults.empty(); }
  const std::vector<LevelFault>& All() const { return _faults; }
  const std::string& FileName() const { return _fileName; }

  // "<file>: <path>: <message>", one line per fault.
  std::string Line(const LevelFault& fault) const;
  std::string Report() const;

private:
  std::string _fileName;
  std::vector<LevelFault> _faults;
};

}  // namespace VelmoraLevels
