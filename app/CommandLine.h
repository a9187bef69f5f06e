#pragma once
// CommandLine: the velmora executable's options, read with CLI11.
//
//   velmora [--data-dir DIR] [--seed N] [--headless] [--minutes M] [--screenshot FILE] [--mute]
//           [--bot] [--report json] [--help]
#include <iosfwd>
#include <optional>
#include <string>

#include "AppOptions.h"

namespace VelmoraApp {

// The longest run --minutes asks for (about 69 days of game time).
constexpr double MaxMinutes = 100000.0;

// A number of minutes as a person writes it: decimal digits with an optional fraction ("1", "0.5",
// "90.25"), above 0 and at most MaxMinutes; nothing for any other text (a sign, an exponent,
// hexadecimal, "nan", "inf").
std::optional<double> ReadMinutes(const std::string& text);
// The one-line error for a text ReadMinutes refuses.
std::string MinutesError(const std::string& text);

struct CommandLineResult {
  bool run = false;     // false: stop at once with exitCode (help printed, or a usage error)
  int exitCode = 0;
  AppOptions options;
};

// `defaultDataDir` is used when --data-dir is not given (empty: there is no default, and the data
// directory must be given). Help goes to `out`, usage errors to `err`.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultDataDir,
                                   std::ostream& out, std::ostream& err);

}  // namespace VelmoraApp
