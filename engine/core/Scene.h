#pragma once
// Scenes and the scene registry.
//
// A scene is registered by name with a builder that creates its objects. Loading a scene
// makes a new active scene, deactivates the old one's objects at once and deletes them at
// the end of the frame (objects kept across loads stay in the persistent scene), runs the
// builder inside a
// LifecycleBatch and then raises SceneLoaded(). LoadSceneAsync does the same at the start of
// a later frame. The loaded scenes are the active scene and the persistent one.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "engine/core/Function.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  std::vector<SceneObject*> RootObjects() const;

 private:
  friend class SceneObject;
  friend class SceneManager;

  void Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(const SceneObject& object);

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool loaded_ = true;
};

struct SceneLoadOperation {
  std::string sceneName;
  bool isDone = false;
  std::int64_t requestedFrame = 0;
  CallbackList<> completed;
};

class SceneManager {
 public:
  using Builder = Function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  static Scene& ActiveScene();
  static Scene& PersistentScene();
  // Active scene first, then the persistent scene (a fixed pair: the frame loop asks every
  // frame, and this allocates nothing).
  static std::array<Scene*, 2> LoadedScenes();

  // Loads now. Returns false (and logs) for a name that has no builder.
  static bool LoadScene(const std::string& name);
  // Loads at the start of a later frame; null (and an error line) for an unknown name.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Called by the frame loop at the start of every frame.
  static void CompletePendingLoads();
  // Forgets unloaded scenes whose objects are gone; called after the frame's destruction.
  static void ReleaseUnloadedScenes();

  static Event<Scene&>& SceneLoaded();

  // Destroys every scene object (with hooks) and forgets every registration.
  static void Reset();
};

// Visits every object of the loaded scenes, depth first in hierarchy order.
void ForEachLoadedObject(const Function<void(SceneObject&)>& visit);

// Components of type T on the loaded scenes' objects, in hierarchy order. Components on
// inactive objects are skipped unless asked for.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachLoadedObject([&](SceneObject& o) {
    if (includeInactive || o.ActiveInHierarchy()) o.GetComponents(out);
  });
  return out;
}

template <class T>
T* FindComponent(bool includeInactive = false) {
  std::vector<T*> all = FindComponents<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

// First object of the loaded scenes with this name (active ones only unless asked), or null.
SceneObject* FindObject(std::string_view name, bool includeInactive = false);

}  // namespace engine
