#include "balance/RunPool.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <exception>
#include <fstream>
#include <map>
#include <string_view>
#include <thread>

#include "platform/core/EngineWorld.h"
#include "platform/core/Log.h"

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

namespace {

const char* LevelName(Platform::LogLevel level) {
  switch (level) {
    case Platform::LogLevel::Info: return "info";
    case Platform::LogLevel::Warning: return "warning";
    case Platform::LogLevel::Error: return "error";
  }
  return "info";
}

// One request in a world of its own: its output and error (the game's log lines among them, as the
// program writes them) in the request's files.
ProcessOutcome PlayInWorld(const GameInProcess& game, const ProcessRequest& request) {
  ProcessOutcome outcome;
  std::ofstream out(request.stdoutFile, std::ios::trunc);
  std::ofstream err(request.stderrFile, std::ios::trunc);
  if (!out || !err) return outcome;
  outcome.started = true;
  Platform::EngineWorld world;
  Platform::EngineWorld::Scope in(world);
  Platform::Log::SetSink([&err](Platform::LogLevel level, std::string_view line) {
    err << "[" << LevelName(level) << "] " << line << "\n";
  });
  try {
    outcome.exitCode = game(request.arguments, out, err);
  } catch (const std::exception& e) {
    err << "velmora: " << e.what() << "\n";
    outcome.exitCode = 1;
  }
  out.flush();
  err.flush();
  if (!out || !err) outcome.exitCode = outcome.exitCode == 0 ? 1 : outcome.exitCode;
  return outcome;
}

}  // namespace

std::vector<ProcessOutcome> RunInThreads(const GameInProcess& game, const std::vector<ProcessRequest>& requests, int jobs) {
  std::vector<ProcessOutcome> outcomes(requests.size());
  std::atomic<std::size_t> next{0};
  const std::size_t threads = std::min(requests.size(), static_cast<std::size_t>(std::max(1, jobs)));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < requests.size(); i = next++) outcomes[i] = PlayInWorld(game, requests[i]);
    });
  }
  for (std::thread& thread : pool) thread.join();
  return outcomes;
}

}  // namespace VelmoraApp::Balance
