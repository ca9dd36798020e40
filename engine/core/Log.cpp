/*
 * Each log call ends in one routing step: the text is copied into a line together with the
 * context's id, and the line goes to the installed sink if there is one, otherwise to standard
 * error. The sink is one process-wide slot, and installing a new sink hands back the one it
 * displaced. A capture occupies that slot while it lives and puts the displaced sink back when
 * destroyed, so nested captures must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Object.h"

namespace engine {

namespace {

bool echoInformation = true;

void WriteToStandardError(const LogLine& line) {
  // The switch mutes information lines in this writer only. A sink still receives them, so a
  // capture records them even while its echo prints nothing.
  if (line.level == LogLevel::Information && !echoInformation) return;
  // Up to the first NUL, as "%s" would; one write keeps the line whole.
  const std::string text = std::string("[") + Log::LevelName(line.level) + "] " + line.text.c_str() + "\n";
  std::fputs(text.c_str(), stderr);
}

// A function-local static is built on first use, so static initializers elsewhere can log before
// this file's own statics are set up.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Information: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
  LogLine line{level, std::string(text), context ? context->Id() : ObjectId{}};
  if (CurrentSink()) {
    CurrentSink()(line);
  } else {
    WriteToStandardError(line);
  }
}

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Information, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetEchoInformation(bool echo) { echoInformation = echo; }

LogCapture::LogCapture(bool echo) : echo_(echo) {
  previous_ = Log::SetSink([this](const LogLine& line) {
    lines_.push_back(line);
    if (echo_) WriteToStandardError(line);
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_) n += l.text == text ? 1 : 0;
  return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_) n += (l.level == level && l.text == text) ? 1 : 0;
  return n;
}

int LogCapture::CountLevel(LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level ? 1 : 0;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_) {
    if (l.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
