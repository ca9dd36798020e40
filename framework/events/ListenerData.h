#pragma once
// ListenerData: one subscription of a listener component to an event name.
//
// Two records are equal when they name the same listener component (by identity, which
// stays distinct after the component is deleted) and the same event; the callback and
// DisabledReceive take no part. A component therefore holds at most one subscription per
// event name.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCallbackData.h"

namespace Zarn::Eventis::Core {

class ListenerData {
 public:
  ListenerData(engine::Component* listener, std::shared_ptr<EventCallbackData> callback, std::string_view eventName,
               bool disabledReceive = false)
      : listener_(listener), callback_(std::move(callback)), eventName_(eventName), disabledReceive_(disabledReceive) {}

  // The listener, or null once it has been deleted.
  engine::Component* Listener() const { return listener_.Get(); }
  bool IsListenerAlive() const { return static_cast<bool>(listener_); }
  const std::shared_ptr<EventCallbackData>& Callback() const { return callback_; }
  const std::string& EventName() const { return eventName_; }
  // Keep receiving while the listener's scene object is inactive.
  bool DisabledReceive() const { return disabledReceive_; }

  friend bool operator==(const ListenerData& a, const ListenerData& b) {
    return a.listener_.Id() == b.listener_.Id() && a.eventName_ == b.eventName_;
  }
  std::size_t Hash() const;

 private:
  engine::Ref<engine::Component> listener_;
  std::shared_ptr<EventCallbackData> callback_;
  std::string eventName_;
  bool disabledReceive_;
};

}  // namespace Zarn::Eventis::Core

template <>
struct std::hash<Zarn::Eventis::Core::ListenerData> {
  std::size_t operator()(const Zarn::Eventis::Core::ListenerData& data) const noexcept { return data.Hash(); }
};
