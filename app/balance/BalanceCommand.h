#pragma once
// BalanceCommand: `velmora balance`, the designer's balancing run.
//
//   velmora balance --runs N --minutes M --jobs J [--level PATH] [--out DIR] [--first-seed S] [--threads]
//
// Plays N headless bot games of M game minutes each (seeds S, S+1, ...; default 1), J at a time, each
// in a process of its own (with --threads: on a thread of this process, in an engine world of its
// own) on a fresh data directory, opening the level PATH (default: the game's
// first level, as a new player). Writes DIR/report.json and DIR/report.svg (DIR defaults to
// "balance"); every run's trace, report line and log stay under DIR/runs/. A summary line goes to
// `out`. Returns 0 when every run finished, 1 when one did not, 2 for a usage error.
#include <iosfwd>
#include <string>

#include "balance/RunPool.h"

namespace VelmoraApp::Balance {

// `argv[0]` is "balance". `program` is the velmora executable the runs start; `game` plays one run
// in this process, for --threads.
int RunBalanceCommand(int argc, const char* const* argv, const std::string& program, const GameInProcess& game,
                      std::ostream& out, std::ostream& err);

}  // namespace VelmoraApp::Balance
