#pragma once
// The engine's log: information, warning and error lines, each with an optional
// context object (the scene object or component the line is about).
//
// Lines go to standard error by default. A test or tool installs a sink with
// LogCapture (or SetSink) to read them back; at most one sink is active at a time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Object;

enum class LogLevel { Information, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Information;
  std::string text;
  ObjectId context;  // null when the line has no context object
};

class Log {
 public:
  using Sink = Function<void(const LogLine&)>;

  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  // Replaces the sink; an empty sink restores the standard-error writer. Returns the previous one.
  static Sink SetSink(Sink sink);
  // Whether information lines reach standard error (warnings and errors always do).
  static void SetEchoInformation(bool echo);

  static const char* LevelName(LogLevel level);
};

// Records every line written while it lives (and, optionally, still prints them).
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Number of lines with exactly this text (and this level, when given).
  int Count(std::string_view text) const;
  int Count(LogLevel level, std::string_view text) const;
  int CountLevel(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
  bool echo_;
};

}  // namespace engine
