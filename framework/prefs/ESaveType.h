#pragma once
// When a write through a value's setter reaches the preference store.
//   OnClose   at application quit, when the registry saves every value
//   Instant   at once, before the change notification
//   ByMethod  only when HandyPrefsManager::Save() is called
// Under every policy, defining an absent key, Reset() and Delete() act on the store at once.

#include <string_view>
#include <vector>

namespace Zarn::HandyPrefs {

enum class ESaveType { OnClose = 0, Instant = 1, ByMethod = 2 };

// Names as content files write them, indexed by value.
inline const std::vector<std::string_view>& SaveTypeNames() {
  static const std::vector<std::string_view> names{"OnClose", "Instant", "ByMethod"};
  return names;
}

}  // namespace Zarn::HandyPrefs
