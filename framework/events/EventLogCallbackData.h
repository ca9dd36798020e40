#pragma once
// EventLogCallbackData: the callback record stored for a subscription made while the
// event log is on. Each delivery runs the listener's own callbacks, then hands the log a
// fresh copy of the receive line, so the line follows the listener's handling and carries
// the delivery's time.

#include "engine/core/Function.h"
#include "framework/events/EventCallbackData.h"
#include "framework/events/LoggerLine.h"

namespace Zarn::Eventis::Core {

class EventLogCallbackData : public EventCallbackData {
 public:
  using LogCallback = engine::Function<void(const LoggerLine&)>;

  EventLogCallbackData(const EventCallbackData& root, LogCallback logCallback, LoggerLine line)
      : EventCallbackData(root), logCallback(std::move(logCallback)), logLine(std::move(line)) {}

  void Call(EventisParams& args) override;

  LogCallback logCallback;
  LoggerLine logLine;
};

}  // namespace Zarn::Eventis::Core
