#pragma once
// The faults found in one level file: where (a JSON pointer such as /zones/3/price) and what was
// expected there. Validation collects them all before anything is built; only the first MaxListed
// are kept and told, the rest are counted ("<file>: /: and 1234 more faults ...").
#include <cstddef>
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

  static constexpr std::size_t MaxListed = 40;

  void Add(std::string path, std::string message);
  bool Empty() const { return _faults.empty(); }
  // The faults kept (at most MaxListed), and how many there were in all.
  const std::vector<LevelFault>& All() const { return _faults; }
  std::size_t Total() const { return _faults.size() + _unlisted; }
  const std::string& FileName() const { return _fileName; }

  // "<file>: <path>: <message>", one line per fault.
  std::string Line(const LevelFault& fault) const;
  // "<file>: /: and <n> more faults (the first 40 are listed)" when some were not kept, else "".
  std::string UnlistedLine() const;
  // Every kept fault's line, then the unlisted line.
  std::string Report() const;

private:
  std::string _fileName;
  std::vector<LevelFault> _faults;
  std::size_t _unlisted = 0;
};

}  // namespace VelmoraLevels
