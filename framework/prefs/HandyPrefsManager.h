#pragma once
// HandyPrefsManager: the registry of stored values, one per key (exact, case-sensitive).
// Every part of the game that creates a value of the same key through Create() gets the
// same object. The registry owns what it registered and never removes it, so a registered
// value lives as long as the registry: the whole run (it creates itself on first use and
// is kept across scene loads).
//
// Bulk operations (Save, Delete, ResetPrefs) visit the values in registration order. At
// application quit, under the OnClose policy, every registered value is saved.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/prefs/IPrefsValue.h"
#include "framework/singletons/BehaviourSingleton.h"

namespace Zarn::HandyPrefs {

class HandyPrefsManager : public OrrinSingleton::BehaviourSingleton<HandyPrefsManager> {
 public:
  static constexpr OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{true, true};

  bool HasPrefsValue(const std::string& name) const;
  // The registered value, or null with an error line when the key is not registered.
  IPrefsValue* GetPrefsValue(const std::string& name) const;
  // The registered value as a T, or null with an error line when the key is not registered
  // or its value is of another class.
  template <class T>
  T* GetPrefsValueAs(const std::string& name) const {
    IPrefsValue* value = GetPrefsValue(name);
    if (!value) return nullptr;
    T* typed = dynamic_cast<T*>(value);
    if (!typed) LogTypeMismatch(name, engine::ShortTypeNameOf<T>());
    return typed;
  }
  // Takes ownership and returns the registered value. A key that is already registered is
  // refused with an error line: the first value stays and `value` is deleted (null returned).
  IPrefsValue* RegisterPrefsValue(std::unique_ptr<IPrefsValue> value);

  void Save();
  void Delete();
  void ResetPrefs();

  std::size_t Count() const { return values.size(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Save(IPrefsValue& value);
  void Delete(IPrefsValue& value);
  void Reset(IPrefsValue& value);
  void CallForAll(void (HandyPrefsManager::*action)(IPrefsValue&));
  void OnApplicationQuit();
  static void LogTypeMismatch(const std::string& name, const std::string& typeName);

  std::vector<std::unique_ptr<IPrefsValue>> values;  // registration order
  std::unordered_map<std::string, IPrefsValue*> byName;
};

}  // namespace Zarn::HandyPrefs
