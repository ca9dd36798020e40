#pragma once
// IPrefsValue: what the registry and untyped callers see of a stored value.
//
// A value is an engine object, so Ref<PrefsInt> (and the like) reads null once its owner
// (the registry, or the caller of CreatePrivate) has deleted it.

#include <string>

#include "engine/core/Object.h"
#include "framework/prefs/PrefsObject.h"

namespace Zarn::HandyPrefs {

class IPrefsValue : public engine::Object {
 public:
  // The store key, used unchanged.
  virtual const std::string& Name() const = 0;
  // The current value (loaded from the store on first use) as an untyped object.
  virtual PrefsObject GetValue() = 0;
  // Sets the value from an object that holds exactly the value type. Any other object is
  // refused with an error line and changes nothing.
  virtual void SetValue(const PrefsObject& value) = 0;
  // Writes the default to the store (the cached value stays).
  virtual void Reset() = 0;
  // Writes the cached value to the store.
  virtual void Save() = 0;
  // Deletes the key from the store (the cached value stays).
  virtual void Delete() = 0;
  // The text of the current value.
  virtual std::string ToString() = 0;

  const std::string& DisplayName() const override { return Name(); }
};

}  // namespace Zarn::HandyPrefs
