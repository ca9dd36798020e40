#pragma once
// EventisManager: the event bus. A component singleton made on first use (or found in the
// first scene) and kept across scene loads.
//
// A subscription belongs to a listener component: it lasts until Unsubscribe or the
// destruction of the listener's scene object, is suspended while that object is inactive
// (unless made with disableReceive), and comes back, at the end of its event's list, when
// the object is activated again. A component holds at most one subscription per event
// name: subscribing again changes nothing (the first callback and flag stay), and
// Unsubscribe removes it whatever callback it is given. Names compare exactly.
//
// OnEvent delivers synchronously, in subscription order, inside the call. Subscriptions
// and removals for an event made during its own delivery take effect when that delivery
// ends. A raise performs no heap allocation of its own (with the event log off). Every raise
// is shown to the EventisRaiseObserver hooks first (tools that record a run).
//
// Game code goes through EventisOrrinExtension; this is what it forwards to.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/events/EventCallbackData.h"
#include "framework/events/EventisHelper.h"
#include "framework/events/EventisInternalManager.h"
#include "framework/events/EventisLogger.h"
#include "framework/events/EventisParam.h"
#include "framework/singletons/BehaviourSingleton.h"

namespace Zarn::Eventis {

class EventisManager : public OrrinSingleton::BehaviourSingleton<EventisManager> {
 public:
  static constexpr OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{true, true};

  EventisManager();

  void Subscribe(engine::Component* listener, EventisEmptyCallback callback, std::string_view eventName,
                 bool disableReceive = false);
  void Subscribe(engine::Component* listener, EventisFullCallback callback, std::string_view eventName,
                 bool disableReceive = false);
  void Unsubscribe(engine::Component* listener, EventisEmptyCallback callback, std::string_view eventName);
  void Unsubscribe(engine::Component* listener, EventisFullCallback callback, std::string_view eventName);
  void OnEvent(std::string_view eventName, engine::Component* sender, const EventisParam& param = {});

  Core::EventisInternalManager& Manager() { return *manager; }
  const Core::EventisInternalManager& Manager() const { return *manager; }

 protected:
  void OnCreate() override;

 private:
  void Subscribe(engine::Component* listener, std::shared_ptr<Core::EventCallbackData> callback,
                 std::string_view eventName, bool disableReceive);
  void Unsubscribe(engine::Component* listener, std::shared_ptr<Core::EventCallbackData> callback,
                   std::string_view eventName);
  Core::EventisHelper& GetHelper(engine::Component& listener);
  Core::EventisLogger& Loger();

  std::shared_ptr<Core::EventisInternalManager> manager;
  Core::EventisLogger* loger = nullptr;
};

}  // namespace Zarn::Eventis
