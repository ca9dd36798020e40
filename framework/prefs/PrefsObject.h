#pragma once
// PrefsObject: a value of any type behind the untyped side of IPrefsValue (GetValue and
// SetValue(PrefsObject)). It holds a copy of the value; As<T>() is null unless it holds
// exactly a T (no conversions: an int is not a float, a const char* is not a std::string).
//
// The constructor is explicit so that a typed SetValue(T) never competes with the untyped
// one in overload resolution.

#include <any>
#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Zarn::HandyPrefs {

class PrefsObject {
 public:
  PrefsObject() = default;

  template <class T>
    requires(!std::same_as<std::decay_t<T>, PrefsObject>)
  explicit PrefsObject(T&& value) : value_(std::forward<T>(value)) {}

  template <class T>
  const T* As() const {
    return std::any_cast<T>(&value_);
  }
  bool HasValue() const { return value_.has_value(); }
  // typeid(void) when empty.
  const std::type_info& Type() const { return value_.type(); }

 private:
  std::any value_;
};

}  // namespace Zarn::HandyPrefs
