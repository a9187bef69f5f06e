#pragma once
// RunPool: starts programs as separate processes, at most `jobs` at a time, each with its standard
// output and error sent to files, and waits for all of them. Or plays the same requests as games on
// threads of this process, each in an engine world of its own.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace VelmoraApp::Balance {

struct ProcessRequest {
  std::vector<std::string> arguments;  // without the program itself
  std::string stdoutFile;
  std::string stderrFile;
};

struct ProcessOutcome {
  bool started = false;
  int exitCode = -1;  // the exit status, or -1 when it did not start or did not exit normally
  int signal = 0;     // the signal that ended it, 0 when none
};

// Outcomes in the order of the requests.
std::vector<ProcessOutcome> RunProcesses(const std::string& program, const std::vector<ProcessRequest>& requests, int jobs);

// One game as the program would play it for these arguments (without the program itself), writing
// what it would print to `out` and `err`; returns its exit code.
using GameInProcess = std::function<int(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)>;

// The requests played by `game` on at most `jobs` threads, each game in a fresh engine world whose log
// lines go to its standard error file. Outcomes in the order of the requests; a game that throws ends
// with code 1, its reason in that file. A kill of this process ends every game with it.
std::vector<ProcessOutcome> RunInThreads(const GameInProcess& game, const std::vector<ProcessRequest>& requests, int jobs);

}  // namespace VelmoraApp::Balance
