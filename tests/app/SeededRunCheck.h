#pragma once
// How a run's report line differs from a pinned seeded run (SeededRunResults.h): the members the pin
// holds, each with what the report says and what was pinned. Empty when the run is the pinned game.
#include <string>
#include <vector>

#include "SeededRunResults.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace VelmoraTests {

struct ReportDifference {
  std::string member;
  std::string got;
  std::string pinned;
};

inline std::vector<ReportDifference> DifferencesFromPinned(const SeededRunResult& expected, const std::string& line) {
  const Platform::JsonValue report = Platform::JsonReader::Parse(line);
  const struct {
    const char* member;
    std::string pinned;
  } members[] = {{"coins", expected.coins},
                 {"guests_served", std::to_string(expected.guestsServed)},
                 {"guests_angry", std::to_string(expected.guestsAngry)},
                 {"zones_bought", std::to_string(expected.zonesBought)},
                 {"restaurants_owned", std::to_string(expected.restaurantsOwned)}};
  std::vector<ReportDifference> differences;
  for (const auto& m : members) {
    const Platform::JsonValue& value = report.Member(m.member);
    std::string got = value.GetKind() == Platform::JsonValue::Kind::String ? value.AsString() : value.NumberText();
    if (got != m.pinned) differences.push_back({m.member, std::move(got), m.pinned});
  }
  return differences;
}

}  // namespace VelmoraTests
