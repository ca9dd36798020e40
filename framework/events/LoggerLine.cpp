/*
 * Builds event log entries and renders them as one line of text. The component is held as a Ref
 * and its names are read only when ToString() runs, so a line kept for later shows the object's
 * name at that moment.
 */
#include "framework/events/LoggerLine.h"

#include "engine/core/SceneObject.h"

namespace Zarn::Eventis::Core {

const char* NameOf(ELogAction action) {
  switch (action) {
    case ELogAction::Subscribe:
      return "Subscribe";
    case ELogAction::Unsubscribe:
      return "Unsubscribe";
    case ELogAction::Send:
      return "Send";
    case ELogAction::Receive:
      return "Receive";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

const char* NameOf(ELogType type) {
  switch (type) {
    case ELogType::Done:
      return "Done";
    case ELogType::Warning:
      return "Warning";
    case ELogType::Error:
      return "Error";
  }
  return "Unknown";
}

LoggerLine::LoggerLine(ELogAction action, ELogType type, engine::Component* component, std::string_view eventName,
                       std::string_view description)
    : component_(component),
      eventName_(eventName),
      description_(description),
      action_(action),
      type_(type),
      time_(Clock::now()) {}

// Going through the public constructor is what renews the time; a component deleted by now becomes
// null in the copy.
LoggerLine LoggerLine::GetCopy() const { return LoggerLine(action_, type_, component_.Get(), eventName_, description_); }

std::string LoggerLine::ToString() const {
  engine::Component* component = component_.Get();
  std::string text = "EVENTIS: [";
  text += component ? component->GetSceneObject().Name() : "NULL";
  text += ':';
  text += component ? component->TypeName() : "NULL";
  text += "] [";
  text += NameOf(action_);
  text += ':';
  text += NameOf(type_);
  text += "] [\"";
  text += eventName_;
  // The trailing space is written even when the description is empty.
  text += "\"] ";
  text += description_;
  return text;
}

}  // namespace Zarn::Eventis::Core
