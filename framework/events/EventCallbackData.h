#pragma once
// The two callback forms of a subscription and the record that holds them.
//
// A subscription's callback record is shared (std::shared_ptr) by the listener list of
// its event and by the EventisHelper of the listener's scene object.

#include <memory>

#include "engine/core/Function.h"
#include "framework/events/EventisParams.h"

namespace Zarn::Eventis::Core {

using EventisEmptyCallback = engine::Function<void()>;
using EventisFullCallback = engine::Function<void(EventisParams&)>;

class EventCallbackData {
 public:
  explicit EventCallbackData(EventisEmptyCallback callback) : emptyCallback(std::move(callback)) {}
  explicit EventCallbackData(EventisFullCallback callback) : fullCallback(std::move(callback)) {}
  EventCallbackData(const EventCallbackData& other) = default;
  EventCallbackData& operator=(const EventCallbackData&) = delete;
  virtual ~EventCallbackData() = default;

  // The empty callback if set, then the full callback with `args` if set.
  virtual void Call(EventisParams& args);

  EventisEmptyCallback emptyCallback;
  EventisFullCallback fullCallback;
};

}  // namespace Zarn::Eventis::Core

namespace Zarn::Eventis {
using Core::EventisEmptyCallback;
using Core::EventisFullCallback;
}  // namespace Zarn::Eventis
