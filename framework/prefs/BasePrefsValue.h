#pragma once
// BasePrefsValue<T, Y>: a typed, cached, observable value kept under one key of the
// preference store. T is the value type; Y the concrete class, which derives from
// BasePrefsValue<T, Y>, has a public constructor without arguments and overrides only
// ValueGetter and ValueSetter.
//
// Life of a value: created -> initialised (key and default fixed) -> defined at the first
// Value(), SetValue, GetValue, ToString or Save: loaded from the store, after writing the
// default when the key is absent (under every save policy). It stays defined for the run;
// later reads come from the cache. A write of the cached value again does nothing. Any
// other write reaches the store at once only under ESaveType::Instant (before the change
// notification); otherwise at Save(), from the registry at quit (OnClose) or when the
// registry is told to save (ByMethod).
//
// Ownership: Create() returns the registry's shared object, which lives for the whole run
// (never delete it). CreatePrivate() returns a value that is not registered (not shared,
// not part of the registry's bulk operations) and belongs to the caller.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/prefs/KeyValueStore.h"
#include "framework/prefs/HandyPrefsManager.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "framework/prefs/IPrefsValue.h"
#include "framework/prefs/PrefsEquality.h"
#include "framework/prefs/PrefsObject.h"
#include "framework/prefs/PrefsSupport.h"
#include "framework/prefs/PrefsText.h"

namespace Zarn::HandyPrefs {

template <class T, class Y>
class BasePrefsValue : public IPrefsValue {
 public:
  using ValueType = T;

  // The registered value of `name`, made and registered on the first call. Later calls get
  // the same object and their `defineValue` is ignored. Null, with an error line, when the
  // key is registered with another class (or no registry can be had).
  static Y* Create(const std::string& name, T defineValue = T{}) {
    HandyPrefsManager* registry = Manager();
    if (!registry) return nullptr;
    if (registry->HasPrefsValue(name)) return registry->template GetPrefsValueAs<Y>(name);
    std::unique_ptr<Y> made = CreatePrivate(name, std::move(defineValue));
    Y* shared = made.get();
    registry->RegisterPrefsValue(std::move(made));
    return shared;
  }

  // An unregistered value of `name`, owned by the caller.
  static std::unique_ptr<Y> CreatePrivate(const std::string& name, T defineValue = T{}) {
    auto made = std::make_unique<Y>();
    static_cast<BasePrefsValue&>(*made).Init(name, std::move(defineValue));
    return made;
  }

  const T& Value() {
    if (!isDefined) Define();
    return value;
  }

  void SetValue(const T& newValue) {
    if (!isDefined) Define();
    if (SameValue(value, newValue)) return;
    if (CurrentSaveType() == ESaveType::Instant) ValueSetter(newValue);
    value = newValue;
    if (OnValueChanged.Empty()) return;
    // A handler may write the value again; every handler of this change sees this value.
    T changed = value;
    OnValueChanged.Invoke(name_, changed);
  }

  // Raised after every real change through SetValue, with the key and the new value.
  engine::Event<const std::string&, const T&> OnValueChanged;

  const std::string& Name() const override { return name_; }
  const T& DefineValue() const { return defineValue; }

  PrefsObject GetValue() override { return PrefsObject(Value()); }

  void SetValue(const PrefsObject& object) override {
    if (const T* typed = object.As<T>()) {
      SetValue(*typed);
      return;
    }
    Support::LogWrongObject(name_, engine::ShortTypeNameOf<Y>());
  }

  void Reset() override { ValueSetter(defineValue); }

  void Save() override {
    if (!isDefined) Define();
    ValueSetter(value);
  }

  void Delete() override { Store().DeleteKey(name_); }

  std::string ToString() override {
    if constexpr (requires(const T& v) { PrefsText::ToText(v); }) {
      return PrefsText::ToText(Value());
    } else {
      Value();
      return {};
    }
  }

 protected:
  BasePrefsValue() = default;

  // Fixes the key and the default; later calls do nothing.
  void Init(const std::string& name, T defaultValue = T{}) {
    if (isInited) return;
    name_ = name;
    defineValue = std::move(defaultValue);
    isDefined = false;
    isInited = true;
  }

  // Whether the store has the key.
  virtual bool ValueChecker() { return Store().HasKey(name_); }
  // Reads T from the store. A text that does not parse logs Support::LogUnreadable and
  // gives DefineValue(); the store is left as it is.
  virtual T ValueGetter() = 0;
  // Writes T to the store; returns the value written.
  virtual T ValueSetter(const T& newValue) = 0;

  static engine::KeyValueStore& Store() { return engine::PreferenceStore::Current(); }

  T ReportUnreadable() const {
    Support::LogUnreadable(name_, engine::ShortTypeNameOf<T>());
    return defineValue;
  }

 private:
  void Define() {
    if (!ValueChecker()) ValueSetter(defineValue);
    value = ValueGetter();
    isDefined = true;
  }

  // The registry, fetched at the first use of Y and again whenever the cached one is gone
  // (after an engine reset in tests).
  static HandyPrefsManager* Manager() {
    if (!manager) manager = HandyPrefsManager::Instance();
    return manager.Get();
  }

  bool isDefined = false;
  bool isInited = false;
  T defineValue{};
  T value{};
  std::string name_;

  static inline engine::Ref<HandyPrefsManager> manager;
};

}  // namespace Zarn::HandyPrefs
