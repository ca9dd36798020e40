#pragma once
// EventisLogger: writes the bus's traffic to the engine log, one information line per
// subscription, unsubscription, raise and delivery, with the component involved as the
// line's context. Called only by the bus manager.
//
// One logger serves the whole run; GetLogger() makes it at first use, and that is when
// `isLogging` is copied from EventisSettings. It is never re-read during the run (an engine
// reset, as between tests, counts as a new run: the next GetLogger() reads it again).
// With logging off, every operation returns after one flag test and writes nothing.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/events/EventCallbackData.h"
#include "framework/events/EventisParam.h"
#include "framework/events/LoggerLine.h"

namespace Zarn::Eventis::Core {

class EventisLogger {
 public:
  static EventisLogger& GetLogger();

  bool IsLogging() const { return isLogging; }

  // The callback record the bus is to store: `callbackData` itself with logging off, else a
  // wrapper that logs every delivery after the listener's own callbacks.
  std::shared_ptr<EventCallbackData> LogSubscribe(engine::Component* listener,
                                                  std::shared_ptr<EventCallbackData> callbackData,
                                                  std::string_view eventName, bool disableReceive = false);
  void LogUnsubscribe(engine::Component* listener, const std::shared_ptr<EventCallbackData>& callbackData,
                      std::string_view eventName);
  void LogSend(std::string_view eventName, engine::Component* sender, const EventisParam& param = {});

 private:
  EventisLogger() = default;
  void Log(const LoggerLine& line) const;

  bool isLogging = false;
};

}  // namespace Zarn::Eventis::Core
