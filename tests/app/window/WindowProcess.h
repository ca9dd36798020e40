#pragma once
// Helpers of the real-window test: the `salvo` program started with a pipe on its error
// stream, read line by line against a deadline, and the window system driven through the
// xdotool command.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace window_test {

class WindowProcess {
 public:
  ~WindowProcess();

  // Starts the program with the arguments; its standard output is discarded.
  bool Start(const std::string& program, const std::vector<std::string>& arguments);
  pid_t Pid() const { return pid_; }
  // The next line of the error stream that starts with `prefix`, or nothing when the stream
  // ends or `seconds` pass first. Every line read is kept (Transcript()).
  std::optional<std::string> WaitForLine(const std::string& prefix, double seconds);
  void Signal(int signal) const;
  // The exit status, or -1 when the program did not exit normally within `seconds` (it is
  // then killed).
  int WaitForExit(double seconds);
  const std::string& Transcript() const { return transcript_; }

 private:
  std::optional<std::string> ReadLine(double seconds);

  pid_t pid_ = -1;
  int errorPipe_ = -1;
  std::string pending_;
  std::string transcript_;
};

// Runs xdotool with the arguments (shell words); its standard output, trimmed, or nothing
// when it failed.
std::optional<std::string> Xdotool(const std::string& arguments);
// Whether a command of that name is on PATH.
bool OnPath(const std::string& command);

}  // namespace window_test
