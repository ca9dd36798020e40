/*
 * Turns bus traffic into engine log lines, all gated by one flag taken from the settings.
 * Subscribing with logging on swaps the callback record for a wrapper that calls back into this
 * logger, so the bus makes no logging call of its own per delivery. The logger is a lasting
 * static, and a separate state records whether the settings have been read in this run.
 */
#include "framework/events/EventisLogger.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/events/EventLogCallbackData.h"
#include "framework/events/EventisSettings.h"

namespace Zarn::Eventis::Core {

namespace {

// `made` is cleared by each engine reset; `resetHooked` stays true, so the hook is added only
// once.
struct LoggerState {
  bool made = false;
  bool resetHooked = false;
};

LoggerState& State() {
  static LoggerState state;
  if (!state.resetHooked) {
    // The hook calls State() itself and must find this flag already set, or it would add another
    // hook.
    state.resetHooked = true;
    engine::EngineRuntime::ResetHooks().Add([] { State().made = false; });
  }
  return state;
}

}  // namespace

EventisLogger& EventisLogger::GetLogger() {
  // The object itself stays for the whole program, so references held by bus managers
  // never dangle; a reset only makes the next call read the settings again.
  static EventisLogger logger;
  LoggerState& state = State();
  if (!state.made) {
    state.made = true;
    EventisSettings* settings = EventisSettings::Instance();
    // Without a settings instance, logging is off.
    logger.isLogging = settings && settings->IsLogging();
  }
  return logger;
}

std::shared_ptr<EventCallbackData> EventisLogger::LogSubscribe(engine::Component* listener,
                                                               std::shared_ptr<EventCallbackData> callbackData,
                                                               std::string_view eventName, bool disableReceive) {
  if (!isLogging) return callbackData;
  Log(LoggerLine(ELogAction::Subscribe, ELogType::Done, listener, eventName,
                 disableReceive ? "[DISABLE-RECEIVE:TRUE]" : "[DISABLE-RECEIVE:FALSE]"));
  LoggerLine receive(ELogAction::Receive, ELogType::Done, listener, eventName);
  // The wrapper copies the callbacks and captures `this`, which relies on the logger being the
  // static from GetLogger.
  return std::make_shared<EventLogCallbackData>(
      *callbackData, [this](const LoggerLine& line) { Log(line); }, std::move(receive));
}

void EventisLogger::LogUnsubscribe(engine::Component* listener, const std::shared_ptr<EventCallbackData>&,
                                   std::string_view eventName) {
  if (!isLogging) return;
  Log(LoggerLine(ELogAction::Unsubscribe, ELogType::Done, listener, eventName));
}

void EventisLogger::LogSend(std::string_view eventName, engine::Component* sender, const EventisParam& param) {
  if (!isLogging) return;
  // The parameter's text is built only past the flag test, so a raise with logging off does not
  // pay for it.
  Log(LoggerLine(ELogAction::Send, ELogType::Done, sender, eventName, "[PARAM:" + param.Text() + "]"));
}

void EventisLogger::Log(const LoggerLine& line) const {
  // Tested again because wrappers call this directly: one stored while logging was on may still
  // deliver after a reset has turned logging off.
  if (!isLogging) return;
  engine::LogLevel level = engine::LogLevel::Information;
  if (line.Type() == ELogType::Warning) level = engine::LogLevel::Warning;
  if (line.Type() == ELogType::Error) level = engine::LogLevel::Error;
  engine::Log::Write(level, line.ToString(), line.Component());
}

}  // namespace Zarn::Eventis::Core
