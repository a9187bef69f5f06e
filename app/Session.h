#pragma once
// Session: one start of the game as the command line asked for it — the window or the headless run,
// the bot if wanted, the screenshot and the report at the end — from engine start to a clean stop
// that flushes the store.
#include <iosfwd>

#include "AppOptions.h"

namespace VelmoraApp {

// Returns the process exit code: 0 after a normal end, 1 when the game could not run (no display
// without --headless, a data directory that cannot be made, a broken level file, a failed screenshot);
// the reason is one line on `err`. The report line, when asked for, goes to `out`.
int RunSession(const AppOptions& options, std::ostream& out, std::ostream& err);

// The checks and preparations of a start, in the current engine world: the content found, the level of
// --level read, a display when a window is wanted, the data directory made and held by no other copy.
// False with the reason on `err`. RunSession does it first; a caller that runs HeadlessSessions of its
// own does it in each session's world.
bool PrepareSession(const AppOptions& options, std::ostream& err);

// Asks a running session to end after its current frame (signal handlers call it).
void RequestStop();

}  // namespace VelmoraApp
