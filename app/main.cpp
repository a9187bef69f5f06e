// velmora: the game. See CommandLine.h for the options and Session.h for what one start does.
#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "balance/BalanceCommand.h"

#include "CommandLine.h"
#include "DataDirectory.h"
#include "Session.h"

namespace {

void OnSignal(int) { VelmoraApp::RequestStop(); }

// One game of `velmora balance --threads`, as `velmora ARGUMENTS` would play it.
int PlayInProcess(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::vector<const char*> argv{"velmora"};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  const VelmoraApp::CommandLineResult parsed = VelmoraApp::ParseCommandLine(
      static_cast<int>(argv.size()), argv.data(), VelmoraApp::DefaultDataDirectory(), out, err);
  if (!parsed.run) return parsed.exitCode;
  return VelmoraApp::RunSession(parsed.options, out, err);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that stops early (`velmora --help | head -1`) must not kill the game: a write to a closed
  // pipe fails quietly instead, and a headless run still finishes and saves.
  std::signal(SIGPIPE, SIG_IGN);
  if (argc > 1 && std::string_view(argv[1]) == "balance") {
    return VelmoraApp::Balance::RunBalanceCommand(argc - 1, argv + 1, "/proc/self/exe", &PlayInProcess, std::cout,
                                                  std::cerr);
  }
  const VelmoraApp::CommandLineResult parsed =
      VelmoraApp::ParseCommandLine(argc, argv, VelmoraApp::DefaultDataDirectory(), std::cout, std::cerr);
  if (!parsed.run) return parsed.exitCode;
  // Ctrl-C, a polite kill and a closed terminal end the game like closing the window: the store is
  // flushed and checkpointed, and the run's report and errors are written.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
  return VelmoraApp::RunSession(parsed.options, std::cout, std::cerr);
}
