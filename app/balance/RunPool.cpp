/*
 * Runs a batch of child processes through posix_spawn and polls them with waitpid until each has
 * ended. Start launches one child; RunProcesses refills free slots, reaps at most one child per
 * round and stores its result under the request's index, so the finishing order does not matter.
 */
#include "balance/RunPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

extern char** environ;

namespace VelmoraApp::Balance {
namespace {

// posix_spawn reports failure by its return value, which becomes -1 here. The argument pointers
// borrow the caller's strings, which outlive the call.
pid_t Start(const std::string& program, const ProcessRequest& request) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, request.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, request.stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : request.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

}  // namespace

std::vector<ProcessOutcome> RunProcesses(const std::string& program, const std::vector<ProcessRequest>& requests, int jobs) {
  std::vector<ProcessOutcome> outcomes(requests.size());
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  jobs = std::max(1, jobs);
  while (next < requests.size() || !running.empty()) {
    while (next < requests.size() && static_cast<int>(running.size()) < jobs) {
      const pid_t pid = Start(program, requests[next]);
      if (pid > 0) {
        outcomes[next].started = true;
        running[pid] = next;
      }
      // A request that failed to start is passed over too; its outcome keeps started false and
      // exitCode -1.
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    // Only the pool's own children are waited for: each by its process id.
    bool reaped = false;
    for (auto it = running.begin(); it != running.end() && !reaped;) {
      // The result is 0 while the child still runs. An error also drops the child from the map, so
      // the outer loop can end.
      const pid_t done = waitpid(it->first, &status, WNOHANG);
      if (done == 0) {
        ++it;
        continue;
      }
      ProcessOutcome& outcome = outcomes[it->second];
      if (done > 0 && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
      if (done > 0 && WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
      it = running.erase(it);
      reaped = true;
    }
    // Sleeps 20 ms only when nothing ended, so several finished children are reaped back to back.
    if (!reaped) usleep(20 * 1000);
  }
  return outcomes;
}

}  // namespace VelmoraApp::Balance
