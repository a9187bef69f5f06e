/*
 * Checks that an installed sink gets the lines in order with their levels, and that a null sink
 * ends the capture.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Platform::Log;
using Platform::LogLevel;

namespace {

TEST(Log, ASinkReceivesEveryLineWithItsLevel) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  // Copies the text out of the view, and captures a local list, so the sink must be removed before
  // the test ends.
  Log::SetSink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  Log::SetSink(nullptr);
  Log::Info("to stderr, not captured");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("one")));
  EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("two")));
  EXPECT_EQ(lines[2], std::make_pair(LogLevel::Error, std::string("three")));
}

}  // namespace
