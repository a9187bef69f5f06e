#include "balance/RunPool.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>

extern char** environ;

namespace VelmoraApp::Balance {
namespace {

// Opens `file` onto `fd` in the child; false when it cannot.
bool Redirect(int fd, const char* file, int flags) {
  const int opened = ::open(file, flags | O_CLOEXEC, 0644);
  if (opened < 0) return false;
  const bool moved = ::dup2(opened, fd) == fd;
  ::close(opened);
  return moved;
}

// The child game is told to stop (SIGTERM: it flushes its store and ends) when the balance command
// ends, however that ends (a Ctrl-C, a kill, even SIGKILL): no run plays on for its minutes alone.
pid_t Start(const std::string& program, const ProcessRequest& request) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : request.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // In the child, until exec: only calls that are safe after a fork.
  if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) _exit(127);
  if (!Redirect(STDIN_FILENO, "/dev/null", O_RDONLY) ||
      !Redirect(STDOUT_FILENO, request.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC) ||
      !Redirect(STDERR_FILENO, request.stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC)) {
    _exit(127);
  }
  ::execve(program.c_str(), argv.data(), environ);
  _exit(127);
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
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    // Only the pool's own children are waited for: each by its process id.
    bool reaped = false;
    for (auto it = running.begin(); it != running.end() && !reaped;) {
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
    if (!reaped) usleep(20 * 1000);
  }
  return outcomes;
}

}  // namespace VelmoraApp::Balance
