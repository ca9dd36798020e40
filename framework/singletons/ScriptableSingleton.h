#pragma once
// ScriptableSingleton<T>: a settings asset with one main instance, loaded from the content
// folder, or made in memory with T's field defaults when none is authored and T allows
// automatic creation. T derives from ScriptableSingleton<T> and is default-constructible.
//
// Instance() is a handle check while the main instance is alive; the content search runs
// only while it is absent.

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/singletons/SingletonDeclarations.h"
#include "framework/singletons/SingletonSupport.h"

namespace Zarn::OrrinSingleton {

template <class T>
class ScriptableSingleton : public engine::Asset {
 public:
  static T* Instance() {
    if (!instance) Init();
    return instance.Get();
  }
  static const std::string& DefaultPath() { return defaultPath; }
  static bool IsAutoCreate() { return isAutoCreate; }

 private:
  static void LoadSettings() {
    if constexpr (HasDeclaration<T, ScriptableSingletonAttribute>()) {
      constexpr const ScriptableSingletonAttribute& d = T::singletonDeclaration;
      defaultPath = d.DefaultPath ? std::string(d.DefaultPath) : Support::DefaultCreationPath();
      isAutoCreate = d.IsAutoCreate;
    } else {
      defaultPath = Support::DefaultCreationPath();
      isAutoCreate = Support::AutoCreationScriptable();
    }
  }

  static void Init() {
    LoadSettings();
    const std::string& typeName = engine::ShortTypeNameOf<T>();
    std::vector<T*> loaded = engine::AssetDatabase::LoadAll<T>();
    if (!loaded.empty()) {
      if (!instance) instance = loaded.front();
      if (loaded.size() > 1) Support::LogMoreThanOne(typeName, instance->Name(), false);
      return;
    }
    if (!isAutoCreate) {
      Support::LogNotFound(typeName);
      return;
    }
    if (!instance) instance = CreateAsset();
    Support::LogCreatedAutomatically(typeName);
  }

  // A fresh instance with T's field defaults; it lives in memory until the run ends.
  static T* CreateAsset() { return engine::AssetDatabase::Adopt(std::make_unique<T>()); }

  static inline engine::Ref<T> instance;
  static inline std::string defaultPath;
  static inline bool isAutoCreate = false;
};

}  // namespace Zarn::OrrinSingleton
