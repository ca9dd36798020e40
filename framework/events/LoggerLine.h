#pragma once
// LoggerLine: one entry of the event log, and the kinds of entry.
//
// Its text is
//   EVENTIS: [<object name>:<component type>] [<action>:<type>] ["<event name>"] <description>
// with the name of the component's scene object and the component's short type name;
// "NULL" stands for both when the line has no component (or it has been deleted). The time
// stamp is not part of the text.

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class ELogType : int { Done = 0, Warning = 1, Error = 2 };

namespace Zarn::Eventis::Core {

enum class ELogAction : int { Subscribe = 0, Unsubscribe = 1, Send = 2, Receive = 3 };

const char* NameOf(ELogAction action);
const char* NameOf(ELogType type);

class LoggerLine {
 public:
  using Clock = std::chrono::system_clock;

  // Stamped with the current time.
  LoggerLine(ELogAction action, ELogType type, engine::Component* component, std::string_view eventName,
             std::string_view description = "");

  engine::Component* Component() const { return component_.Get(); }
  const std::string& EventName() const { return eventName_; }
  const std::string& Description() const { return description_; }
  ELogAction Action() const { return action_; }
  ELogType Type() const { return type_; }
  // When the line was made (system clock; shown in local time by whoever prints it).
  Clock::time_point Time() const { return time_; }

  // The same line with a fresh time stamp.
  LoggerLine GetCopy() const;
  std::string ToString() const;

 private:
  engine::Ref<engine::Component> component_;
  std::string eventName_;
  std::string description_;
  ELogAction action_;
  ELogType type_;
  Clock::time_point time_;
};

}  // namespace Zarn::Eventis::Core
