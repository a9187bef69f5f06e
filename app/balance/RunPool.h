#pragma once
// RunPool: starts programs as separate processes, at most `jobs` at a time, each with its standard
// output and error sent to files, and waits for all of them.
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

}  // namespace VelmoraApp::Balance
