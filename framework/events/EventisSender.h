#pragma once
// EventisSender: a target for content-bound callback lists (a button's click reactions)
// that raises a named event with itself as the sender and no parameter.

#include <string_view>

#include "engine/core/Component.h"

namespace Zarn::Eventis {

class EventisSender : public engine::Component {
 public:
  void Send(std::string_view eventName);
};

}  // namespace Zarn::Eventis
