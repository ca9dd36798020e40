/*
 * Front of the event bus: takes subscriptions, removals and raises from components, logs them and
 * passes them to the internal table. The callback overloads wrap their callback in a record and
 * meet in one shared path. A new subscription is entered in two places, the table that delivers
 * and the helper on the listener's scene object, and an unsubscribe has to clear both.
 */
#include "framework/events/EventisManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisRaiseObserver.h"

namespace Zarn::Eventis {

using Core::EventCallbackData;
using Core::EventisHelper;
using Core::ListenerData;

EventisManager::EventisManager() : manager(std::make_shared<Core::EventisInternalManager>()) {}

void EventisManager::OnCreate() {
  BehaviourSingleton<EventisManager>::OnCreate();
  // Called for its side effect: it fetches the logger, which reads the settings if this run has
  // not done so yet.
  Loger();
}

Core::EventisLogger& EventisManager::Loger() {
  // Keeping a raw pointer works because the logger is a static that lasts for the whole program.
  if (!loger) loger = &Core::EventisLogger::GetLogger();
  return *loger;
}

void EventisManager::Subscribe(engine::Component* listener, EventisEmptyCallback callback,
                               std::string_view eventName, bool disableReceive) {
  Subscribe(listener, std::make_shared<EventCallbackData>(std::move(callback)), eventName, disableReceive);
}

void EventisManager::Subscribe(engine::Component* listener, EventisFullCallback callback, std::string_view eventName,
                               bool disableReceive) {
  Subscribe(listener, std::make_shared<EventCallbackData>(std::move(callback)), eventName, disableReceive);
}

void EventisManager::Unsubscribe(engine::Component* listener, EventisEmptyCallback callback,
                                 std::string_view eventName) {
  // The record is new and serves only for comparison, so finding the subscription depends on
  // ListenerData equality looking past the record's address.
  Unsubscribe(listener, std::make_shared<EventCallbackData>(std::move(callback)), eventName);
}

void EventisManager::Unsubscribe(engine::Component* listener, EventisFullCallback callback,
                                 std::string_view eventName) {
  Unsubscribe(listener, std::make_shared<EventCallbackData>(std::move(callback)), eventName);
}

void EventisManager::Subscribe(engine::Component* listener, std::shared_ptr<EventCallbackData> callback,
                               std::string_view eventName, bool disableReceive) {
  if (!listener) {
    engine::Log::Error("EVENTIS: subscribe without a listener component is ignored", this);
    return;
  }
  // With logging on, `stored` is a wrapper while Unsubscribe compares with a plain record, so
  // equality has to match the two. The line is logged before the duplicate check, so a repeated
  // subscribe is logged as well.
  std::shared_ptr<EventCallbackData> stored = Loger().LogSubscribe(listener, std::move(callback), eventName,
                                                                   disableReceive);
  ListenerData data(listener, std::move(stored), eventName, disableReceive);
  // Returning here also skips AddHandler, so repeating a subscription that is in force adds no
  // second record to the helper.
  if (manager->IsSubscribed(data)) return;
  manager->Subscribe(data);
  GetHelper(*listener).AddHandler(data);
}

void EventisManager::Unsubscribe(engine::Component* listener, std::shared_ptr<EventCallbackData> callback,
                                 std::string_view eventName) {
  if (!listener) {
    engine::Log::Error("EVENTIS: unsubscribe without a listener component is ignored", this);
    return;
  }
  Loger().LogUnsubscribe(listener, callback, eventName);
  ListenerData data(listener, std::move(callback), eventName);
  if (!manager->IsSubscribed(data)) return;
  manager->Unsubscribe(data);
  // The helper has to forget the record too, or the object's next enable would subscribe it again.
  if (auto* helper = listener->GetSceneObject().GetComponent<EventisHelper>()) helper->RemoveHandler(data);
}

void EventisManager::OnEvent(std::string_view eventName, engine::Component* sender, const EventisParam& param) {
  // Logging first puts the send line ahead of the receive lines it causes. The log and the
  // observer are told of a raise even when nobody listens.
  Loger().LogSend(eventName, sender, param);
  EventisRaiseObserver::Notify(eventName, sender, param);
  // A handler that deletes this manager at once must not delete the table being walked.
  std::shared_ptr<Core::EventisInternalManager> keep = manager;
  keep->OnEvent(eventName, sender, param);
}

EventisHelper& EventisManager::GetHelper(engine::Component& listener) {
  engine::SceneObject& object = listener.GetSceneObject();
  EventisHelper* helper = object.GetComponent<EventisHelper>();
  if (!helper) {
    helper = object.AddComponent<EventisHelper>();
    helper->Initialize(manager);
  } else if (!helper->IsInitializedWith(manager)) {
    // The helper was tied to another table, for instance one whose manager is gone. Only its weak
    // pointer is replaced; the handlers it holds stay and are subscribed here at its next enable
    // if their listeners still live.
    helper->Initialize(manager);
  }
  return *helper;
}

}  // namespace Zarn::Eventis
