#pragma once
// CommandLine: the velmora executable's options, read with CLI11.
//
//   velmora [--data-dir DIR] [--seed N] [--headless] [--minutes M] [--screenshot FILE] [--mute]
//           [--bot] [--report json] [--help]
#include <iosfwd>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "balance/Minutes.h"

namespace VelmoraApp {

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
