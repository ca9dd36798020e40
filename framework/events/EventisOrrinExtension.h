#pragma once
// EventisOrrinExtension: the form game code uses to reach the event bus (the component
// first, then the event name, then the callback). Every call forwards to
// EventisManager::Instance(), fetched at first use (which makes the manager if none exists)
// and fetched again only if that manager has since been deleted.

#include <string_view>

#include "engine/core/Component.h"
#include "framework/events/EventCallbackData.h"
#include "framework/events/EventisParam.h"
#include "framework/events/EventisParams.h"

namespace Zarn::Eventis {
class EventisManager;
}

class EventisOrrinExtension {
 public:
  EventisOrrinExtension() = delete;

  static void Subscribe(engine::Component* listener, std::string_view eventName,
                        Zarn::Eventis::EventisEmptyCallback callback, bool disableReceive = false);
  static void Subscribe(engine::Component* listener, std::string_view eventName,
                        Zarn::Eventis::EventisFullCallback callback, bool disableReceive = false);
  static void Unsubscribe(engine::Component* listener, std::string_view eventName,
                          Zarn::Eventis::EventisEmptyCallback callback);
  static void Unsubscribe(engine::Component* listener, std::string_view eventName,
                          Zarn::Eventis::EventisFullCallback callback);
  static void OnEvent(engine::Component* sender, std::string_view eventName,
                      const Zarn::Eventis::EventisParam& param = {});

 private:
  static Zarn::Eventis::EventisManager* Manager();
};
