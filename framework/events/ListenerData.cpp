/*
 * Hashes a subscription from its listener id and event name, the same two things operator==
 * compares, so equal records hash alike.
 */
#include "framework/events/ListenerData.h"

#include <functional>

namespace Zarn::Eventis::Core {

std::size_t ListenerData::Hash() const {
  std::size_t listener = std::hash<engine::ObjectId>()(listener_.Id());
  std::size_t name = std::hash<std::string>()(eventName_);
  return listener ^ (name + static_cast<std::size_t>(0x9e3779b9u) + (listener << 6) + (listener >> 2));
}

}  // namespace Zarn::Eventis::Core
