/*
 * Static calls that hand each request to one cached bus manager. Every call gets it from
 * Manager(), reorders the arguments to the manager's own order, and does nothing when no manager
 * comes back. The cached reference is the only state held here.
 */
#include "framework/events/EventisOrrinExtension.h"

#include "engine/core/Ref.h"
#include "framework/events/EventisManager.h"

using Zarn::Eventis::EventisManager;

// A raw static pointer would dangle once the manager is deleted. The Ref tests false then, so the
// next call fetches again.
EventisManager* EventisOrrinExtension::Manager() {
  static engine::Ref<EventisManager> manager;
  if (!manager) manager = EventisManager::Instance();
  return manager.Get();
}

void EventisOrrinExtension::Subscribe(engine::Component* listener, std::string_view eventName,
                                      Zarn::Eventis::EventisEmptyCallback callback, bool disableReceive) {
  // With a null manager the subscription is dropped, not queued for later.
  if (EventisManager* m = Manager()) m->Subscribe(listener, std::move(callback), eventName, disableReceive);
}

void EventisOrrinExtension::Subscribe(engine::Component* listener, std::string_view eventName,
                                      Zarn::Eventis::EventisFullCallback callback, bool disableReceive) {
  if (EventisManager* m = Manager()) m->Subscribe(listener, std::move(callback), eventName, disableReceive);
}

void EventisOrrinExtension::Unsubscribe(engine::Component* listener, std::string_view eventName,
                                        Zarn::Eventis::EventisEmptyCallback callback) {
  if (EventisManager* m = Manager()) m->Unsubscribe(listener, std::move(callback), eventName);
}

void EventisOrrinExtension::Unsubscribe(engine::Component* listener, std::string_view eventName,
                                        Zarn::Eventis::EventisFullCallback callback) {
  if (EventisManager* m = Manager()) m->Unsubscribe(listener, std::move(callback), eventName);
}

void EventisOrrinExtension::OnEvent(engine::Component* sender, std::string_view eventName,
                                    const Zarn::Eventis::EventisParam& param) {
  // Delivery is synchronous, so a temporary param built in the caller's expression outlives it.
  if (EventisManager* m = Manager()) m->OnEvent(eventName, sender, param);
}
