/*
 * Keeps the preference values in an owning list, which fixes the order of bulk operations, and in
 * a name index for lookup. Each bulk call walks the list and runs a one-value helper on each
 * entry. The quit handler ties the registry to the application's end, where the save policy
 * decides whether a bulk save runs.
 */
#include "framework/prefs/HandyPrefsManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "framework/prefs/HandyPrefsSettings.h"

namespace Zarn::HandyPrefs {

// Logs nothing, unlike GetPrefsValue, so BasePrefsValue::Create can probe for a key before making
// a value.
bool HandyPrefsManager::HasPrefsValue(const std::string& name) const { return byName.count(name) != 0; }

IPrefsValue* HandyPrefsManager::GetPrefsValue(const std::string& name) const {
  auto it = byName.find(name);
  if (it != byName.end()) return it->second;
  engine::Log::Error(name + " value unregistred in HandyPrefsManager!");
  return nullptr;
}

IPrefsValue* HandyPrefsManager::RegisterPrefsValue(std::unique_ptr<IPrefsValue> value) {
  if (!value) return nullptr;
  if (HasPrefsValue(value->Name())) {
    engine::Log::Error(value->Name() + " value already registred in HandyPrefsManager!");
    return nullptr;
  }
  IPrefsValue* registered = value.get();
  // The index holds a plain pointer; it stays valid when the list grows, because only the
  // unique_ptr moves, not the value.
  byName.emplace(registered->Name(), registered);
  values.push_back(std::move(value));
  return registered;
}

// The parameter type of CallForAll selects the private overload taking a value, so this does not
// call itself.
void HandyPrefsManager::Save() { CallForAll(&HandyPrefsManager::Save); }
void HandyPrefsManager::Delete() { CallForAll(&HandyPrefsManager::Delete); }
void HandyPrefsManager::ResetPrefs() { CallForAll(&HandyPrefsManager::Reset); }

void HandyPrefsManager::Save(IPrefsValue& value) { value.Save(); }
void HandyPrefsManager::Delete(IPrefsValue& value) { value.Delete(); }
void HandyPrefsManager::Reset(IPrefsValue& value) { value.Reset(); }

void HandyPrefsManager::CallForAll(void (HandyPrefsManager::*action)(IPrefsValue&)) {
  // By index, so a value registered during the walk cannot invalidate it.
  for (std::size_t i = 0; i < values.size(); ++i) (this->*action)(*values[i]);
}

void HandyPrefsManager::OnCreate() {
  BehaviourSingleton<HandyPrefsManager>::OnCreate();
  // Harmless on a duplicate about to be destroyed: its registry is empty, and the handler
  // is removed in OnDestroy.
  engine::Application::Quitting().Add(this, &HandyPrefsManager::OnApplicationQuit);
}

void HandyPrefsManager::OnDestroy() {
  engine::Application::Quitting().Remove(this, &HandyPrefsManager::OnApplicationQuit);
}

void HandyPrefsManager::OnApplicationQuit() {
  // Instant values were written when set, and ByMethod leaves saving to an explicit call. The
  // flush below runs under all three policies.
  if (CurrentSaveType() == ESaveType::OnClose) Save();
  // A backend that batches writes must not lose the quit-time save.
  engine::PreferenceStore::Current().Flush();
}

void HandyPrefsManager::LogTypeMismatch(const std::string& name, const std::string& typeName) {
  engine::Log::Error(name + " value didnt match to type " + typeName + "!");
}

}  // namespace Zarn::HandyPrefs
