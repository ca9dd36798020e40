/*
 * Starts a child program with its error stream on a pipe and turns the bytes that arrive into
 * lines under a time limit. ReadLine does the reading for both waiting methods: pending_ holds
 * bytes not yet returned as a line, and transcript_ collects each returned line. A pid_ above 0
 * means a child that has not been reaped, and signals and cleanup depend on it.
 */
#include "tests/app/window/WindowProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace window_test {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

WindowProcess::~WindowProcess() {
  if (pid_ > 0) {
    // The wait after the kill reaps the child, so no zombie process stays behind.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errorPipe_ >= 0) close(errorPipe_);
}

bool WindowProcess::Start(const std::string& program, const std::vector<std::string>& arguments) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    dup2(fds[1], STDERR_FILENO);
    std::freopen("/dev/null", "w", stdout);
    close(fds[0]);
    close(fds[1]);
    // execv returns only on failure; _exit then ends the child without running the exit handlers
    // copied from the test program.
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent must drop its copy of the write end, or reading would never reach the end of the
  // stream after the child exits.
  close(fds[1]);
  errorPipe_ = fds[0];
  return true;
}

std::optional<std::string> WindowProcess::ReadLine(double seconds) {
  const Clock::time_point start = Clock::now();
  while (true) {
    // Buffered lines are handed out before the deadline is checked, so a line that has already
    // arrived is returned even with no time left.
    std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      transcript_ += line + "\n";
      return line;
    }
    const double left = seconds - SecondsSince(start);
    if (left <= 0 || errorPipe_ < 0) return std::nullopt;
    pollfd watch{errorPipe_, POLLIN, 0};
    // The added millisecond keeps a remainder such as 0.0004 s from becoming a zero timeout and a
    // busy loop. A timeout or an interrupted poll goes back to the deadline check.
    if (poll(&watch, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(errorPipe_, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> WindowProcess::WaitForLine(const std::string& prefix, double seconds) {
  const Clock::time_point start = Clock::now();
  // The time limit covers the whole search, so each read gets only what is left of it. Lines that
  // do not match are consumed.
  while (std::optional<std::string> line = ReadLine(seconds - SecondsSince(start))) {
    if (line->rfind(prefix, 0) == 0) return line;
  }
  return std::nullopt;
}

void WindowProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

int WindowProcess::WaitForExit(double seconds) {
  const Clock::time_point start = Clock::now();
  while (pid_ > 0) {
    // Reading on keeps the program from blocking on a full pipe while it ends.
    ReadLine(0.05);
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process is reaped and its number may be reused, so neither Signal nor the destructor
      // may use it again.
      pid_ = -1;
      // Collects the lines still in the pipe, so the transcript includes the program's last words.
      while (ReadLine(0.05)) {
      }
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (SecondsSince(start) > seconds) break;
  }
  // After a timeout pid_ is still set, and the destructor kills the child.
  return -1;
}

std::optional<std::string> Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // A non-zero exit status discards the output, so a failed search is not taken for an empty
  // result.
  if (pclose(pipe) != 0) return std::nullopt;
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

bool OnPath(const std::string& command) {
  return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace window_test
