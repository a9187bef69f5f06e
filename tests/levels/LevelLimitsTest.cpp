// Level files far bigger than any restaurant are refused before anything is built, and a file with
// thousands of faults lists the first few dozen and counts the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/LevelFaults.h"
#include "levels/LevelFileException.h"
#include "levels/LevelLimits.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace {

using VelmoraLevels::LevelBuilder;
using VelmoraLevels::LevelLimits;

std::string Repeat(const std::string& item, std::size_t times) {
  std::string list;
  for (std::size_t i = 0; i < times; ++i) list += (i ? "," : "") + item;
  return list;
}

// A level whose walkable area has `rectangles` entries (nothing else matters to the limits).
std::string Walkable(std::size_t rectangles) {
  return R"({"name":"big","floor":{"size":[10,10],"walkable":[)" +
         Repeat(R"({"center":[0,0,0],"size":[1,0,1]})", rectangles) + "]}}";
}

TEST(LevelLimits, AFileOfTooManyElementsIsOneFaultNamingTheList) {
  const std::vector<std::string> faults = LevelBuilder::Standard().Check("big.json", Walkable(LevelLimits::MaxListLength + 1));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "big.json: /floor/walkable: expected a list of at most 1000 elements, got 1001");
}

TEST(LevelLimits, AFileOfTooManyValuesIsRefusedBeforeTheSectionsLookAtIt) {
  // 900 short lists of 200 numbers: no list too long, but 180,900 values in 360 KB.
  const std::string level = R"({"name":"deep","floor":[)" + Repeat("[" + Repeat("0", 200) + "]", 900) + "]}";
  const std::vector<std::string> faults = LevelBuilder::Standard().Check("deep.json", level);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "deep.json: /: expected at most 100000 values in a level file, got more");
}

TEST(LevelLimits, AFileAboveTheSizeLimitIsRefusedBeforeItIsParsed) {
  const std::string level = Walkable(1) + std::string(LevelLimits::MaxFileBytes, ' ');
  const std::vector<std::string> faults = LevelBuilder::Standard().Check("wide.json", level);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "wide.json: /: expected a level file of at most 1048576 bytes (1 MiB), got " +
                           std::to_string(level.size()) + " bytes");
  VelmoraTest::Harness harness;
  EXPECT_THROW(LevelBuilder::Standard().BuildFromText("wide.json", level), VelmoraLevels::LevelFileException);
  EXPECT_EQ(Platform::FindObjectOfType<Platform::Transform>(true), nullptr) << "something was built";
}

TEST(LevelLimits, ThousandsOfFaultsListTheFirstFewDozenAndCountTheRest) {
  // 900 rectangles of the wrong form: every one a fault.
  const std::string level = R"({"name":"bad","floor":{"size":[10,10],"walkable":[)" + Repeat("5", 900) + "]}}";
  const std::vector<std::string> faults = LevelBuilder::Standard().Check("bad.json", level);
  ASSERT_GT(faults.size(), VelmoraLevels::LevelFaults::MaxListed);
  EXPECT_EQ(faults.size(), VelmoraLevels::LevelFaults::MaxListed + 1);
  EXPECT_EQ(faults[0].rfind("bad.json: /floor/walkable/0: ", 0), 0u) << faults[0];
  EXPECT_EQ(faults.back().rfind("bad.json: /: and ", 0), 0u) << faults.back();
  EXPECT_NE(faults.back().find(" more faults"), std::string::npos) << faults.back();
  try {
    LevelBuilder::Standard().BuildFromText("bad.json", level);
    FAIL() << "built";
  } catch (const VelmoraLevels::LevelFileException& error) {
    EXPECT_LT(std::string(error.what()).size(), 10000u);
    EXPECT_NE(std::string(error.what()).find(" more faults"), std::string::npos);
  }
}

}  // namespace
