#pragma once
// BehaviourSingleton<T>: a component with one main instance, found among the active objects
// of the loaded scenes, created on demand when T allows it, and optionally kept across scene
// loads. T derives from BehaviourSingleton<T>.
//
// A derived type that overrides OnCreate must call BehaviourSingleton<T>::OnCreate() first.
// Its own set-up then also runs on a duplicate that the base step has just marked for
// destruction (destruction happens at the end of the frame), so it must be harmless there.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/singletons/SingletonDeclarations.h"
#include "framework/singletons/SingletonSupport.h"

namespace Zarn::OrrinSingleton {

template <class T>
class BehaviourSingleton : public engine::Component {
 public:
  // A main instance marked for destruction (its scene is being unloaded) counts as absent,
  // so the next scene's instance takes over at once rather than at the frame's end.
  static T* Instance() {
    if (!instance || IsMarkedForDestruction(instance.Get())) Init();
    return instance.Get();
  }
  static bool IsPersistent() { return isPersistent; }
  static bool IsAutoCreate() { return isAutoCreate; }

 protected:
  void OnCreate() override { Init(); }

 private:
  static void LoadSettings() {
    if constexpr (HasDeclaration<T, BehaviourSingletonAttribute>()) {
      isPersistent = T::singletonDeclaration.IsPersistent;
      isAutoCreate = T::singletonDeclaration.IsAutoCreate;
    } else {
      isPersistent = Support::Persistent();
      isAutoCreate = Support::AutoCreationBehaviour();
    }
  }

  static bool IsMarkedForDestruction(const T* t) { return t->IsDestroyPending() || t->GetSceneObject().IsDestroyPending(); }

  static void Init() {
    LoadSettings();
    const std::string& typeName = engine::ShortTypeNameOf<T>();
    std::vector<T*> found = engine::FindComponents<T>(false);
    if (instance && IsMarkedForDestruction(instance.Get())) instance.Reset();
    if (!found.empty()) {
      if (!instance) {
        // The first found that is not itself on its way out.
        instance = found.front();
        for (T* t : found) {
          if (!IsMarkedForDestruction(t)) {
            instance = t;
            break;
          }
        }
      }
      if (found.size() > 1) {
        for (T* other : found) {
          if (other != instance.Get()) engine::SceneObject::Destroy(other);
        }
        Support::LogMoreThanOne(typeName, instance->GetSceneObject().Name(), true);
      }
    } else if (isAutoCreate) {
      if (!instance) CreateInstance(typeName);
      Support::LogCreatedAutomatically(typeName);
    } else {
      Support::LogNotFound(typeName);
    }
    if (instance && isPersistent) engine::SceneObject::KeepAcrossLoads(instance->GetSceneObject());
  }

  static void CreateInstance(const std::string& typeName) {
    // The new component's own OnCreate (base step, then the type's set-up) must run before
    // Instance() returns, even while a scene or template is being built.
    engine::LifecycleBatch::Pause immediate;
    engine::SceneObject* object = engine::SceneObject::Create(typeName);
    T* created = object->AddComponent<T>();
    if (!instance) instance = created;
  }

  static inline engine::Ref<T> instance;
  static inline bool isPersistent = false;
  static inline bool isAutoCreate = false;
};

}  // namespace Zarn::OrrinSingleton
