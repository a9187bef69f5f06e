/*
 * Guards against oversized levels in two steps: RequireSize judges the byte count and throws,
 * CheckCounts walks the parsed values and adds faults.
 */
#include "levels/LevelLimits.h"

#include "levels/LevelFileException.h"

namespace VelmoraLevels {

namespace {

// A text the game may read as an amount ("1500", "2.5K"): it starts with a digit.
bool LooksLikeAPrice(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Counts the values under `value` (itself included) and reports lists that are too long; stops
// counting once the total is past the limit.
void Count(const Platform::JsonValue& value, const std::string& path, std::size_t& total, LevelFaults& faults) {
  // Counted before the test, so a file that is too big ends at 100001. That one step past the
  // limit stops the loops at every depth and tells CheckCounts to report it.
  ++total;
  if (total > LevelLimits::MaxValues) return;
  if (value.IsArray() && value.Size() > LevelLimits::MaxListLength) {
    faults.Add(path, "expected a list of at most " + std::to_string(LevelLimits::MaxListLength) + " elements, got " +
                         std::to_string(value.Size()));
  }
  // A text counts only when it could be a price, so a long description that starts with a letter
  // is not a fault.
  const bool number = value.GetKind() == Platform::JsonValue::Kind::Number;
  const std::size_t length = number ? value.NumberText().size()
                             : value.GetKind() == Platform::JsonValue::Kind::String ? value.AsString().size() : 0;
  if (length > LevelLimits::MaxNumberDigits && (number || LooksLikeAPrice(value.AsString()))) {
    faults.Add(path, "expected a number of at most " + std::to_string(LevelLimits::MaxNumberDigits) + " digits, got " +
                         std::to_string(length) + " characters");
  }
  if (!value.IsArray() && !value.IsObject()) return;
  for (std::size_t i = 0; i < value.Size() && total <= LevelLimits::MaxValues; ++i) {
    const std::string child = path + "/" + (value.IsObject() ? value.MemberName(i) : std::to_string(i));
    Count(value.Items()[i], child, total, faults);
  }
}

}  // namespace

// A file of exactly MaxFileBytes passes. The empty path in the fault stands for the whole file.
void LevelLimits::RequireSize(const std::string& fileName, std::uintmax_t bytes) {
  if (bytes <= MaxFileBytes) return;
  LevelFaults faults(fileName);
  faults.Add("", "expected a level file of at most " + std::to_string(MaxFileBytes) + " bytes (1 MiB), got " +
                     std::to_string(bytes) + " bytes");
  throw LevelFileException(faults);
}

bool LevelLimits::CheckCounts(const Platform::JsonValue& level, LevelFaults& faults) {
  // The list may already hold faults from earlier checks, so the answer rests on whether it grew.
  const std::size_t before = faults.Total();
  std::size_t total = 0;
  Count(level, "", total, faults);
  if (total > MaxValues) {
    faults.Add("", "expected at most " + std::to_string(MaxValues) + " values in a level file, got more");
  }
  return faults.Total() == before;
}

}  // namespace VelmoraLevels
