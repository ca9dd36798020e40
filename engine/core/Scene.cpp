/*
 * Owns the loaded scenes and switches between them. One static state holds the registered
 * builders, the active and persistent scenes, the old scenes awaiting deletion and the queued
 * loads. LoadScene shuts down the active scene, parks it and runs the new scene's builder at once.
 * LoadSceneAsync only queues a request, which CompletePendingLoads passes to LoadScene in a later
 * frame.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::vector<std::unique_ptr<Scene>> unloading;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending;
};

SceneState& State() {
  static SceneState state;
  return state;
}

// Visits a parent before its children and rereads the child count at each step, so children
// appended during the visit are reached too.
void VisitDepthFirst(SceneObject& o, const Function<void(SceneObject&)>& visit) {
  visit(o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) VisitDepthFirst(*o.Child(i), visit);
}

// Old scenes are emptied once their objects have been destroyed at a frame's end.
void DropEmptyUnloadingScenes() {
  auto& u = State().unloading;
  std::erase_if(u, [](const std::unique_ptr<Scene>& s) { return s->RootCount() == 0; });
}

}  // namespace

Scene::~Scene() {
  // Deleting the roots deletes their hierarchies; hooks have run before (Reset, flush).
  roots_.clear();
  SceneObject::NoteHierarchyChange();
}

// Returns a snapshot of non-owning pointers, so a caller can change the root list while walking
// it.
std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  roots_.push_back(std::move(object));
  SceneObject::NoteHierarchyChange();
}

// Hands ownership to the caller; dropping the result deletes the object. Returns null when the
// object is not a root of this scene.
std::unique_ptr<SceneObject> Scene::Release(const SceneObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&object](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  SceneObject::NoteHierarchyChange();
  out->scene_ = nullptr;
  return out;
}

void SceneManager::Register(const std::string& name, Builder builder) { State().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return State().builders.count(name) > 0; }

// Creates an unnamed scene on first use, so callers get a scene even before a load.
Scene& SceneManager::ActiveScene() {
  auto& s = State();
  if (!s.active) s.active = std::make_unique<Scene>("");
  return *s.active;
}

Scene& SceneManager::PersistentScene() {
  auto& s = State();
  if (!s.persistent) s.persistent = std::make_unique<Scene>("Persistent");
  return *s.persistent;
}

std::array<Scene*, 2> SceneManager::LoadedScenes() { return {&ActiveScene(), &PersistentScene()}; }

bool SceneManager::LoadScene(const std::string& name) {
  auto& s = State();
  auto it = s.builders.find(name);
  // An unknown name is rejected before anything is torn down, so the current scene stays as it
  // was.
  if (it == s.builders.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  DropEmptyUnloadingScenes();
  if (s.active) {
    s.active->loaded_ = false;
    // The old scene stops at once (OnDisable, routines end, bus subscriptions suspended), so
    // nothing of it reacts to the new scene's set-up; it is deleted at the frame's end.
    for (SceneObject* root : s.active->RootObjects()) {
      root->SetActive(false);
      SceneObject::Destroy(root);
    }
    s.unloading.push_back(std::move(s.active));
  }
  // Installed before the builder runs, so ActiveScene() already returns the new scene during
  // set-up.
  s.active = std::make_unique<Scene>(name);
  SceneObject::NoteHierarchyChange();
  // Runs a copy, so a builder that registers its own name again does not replace the function
  // being executed.
  Builder builder = it->second;
  {
    // The batch ends with this block, before SceneLoaded is raised, so listeners run outside it.
    LifecycleBatch batch;
    builder();
  }
  SceneLoaded().Invoke(*s.active);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  op->requestedFrame = Time::FrameCount();
  State().pending.push_back(op);
  return op;
}

// Completes only requests from earlier frames: one made in frame 10 is loaded in frame 11 at the
// soonest. Several due requests load in order, each replacing the scene before it.
void SceneManager::CompletePendingLoads() {
  auto& pending = State().pending;
  std::int64_t frame = Time::FrameCount();
  std::vector<std::shared_ptr<SceneLoadOperation>> due;
  for (auto& op : pending) {
    if (op->requestedFrame < frame) due.push_back(op);
  }
  // Due requests leave the queue before any of them runs, because a builder or a completed handler
  // may queue another load and grow the vector.
  std::erase_if(pending, [frame](const auto& op) { return op->requestedFrame < frame; });
  for (auto& op : due) {
    LoadScene(op->sceneName);
    // Set before the event, so handlers already see the operation as done.
    op->isDone = true;
    op->completed.Invoke();
  }
}

void SceneManager::ReleaseUnloadedScenes() { DropEmptyUnloadingScenes(); }

Event<Scene&>& SceneManager::SceneLoaded() {
  static Event<Scene&> event;
  return event;
}

// Destroys the objects while their scenes still exist, flushes, and only then frees the scenes.
// Builders and SceneLoaded listeners are dropped as well, so scenes must be registered again
// afterwards.
void SceneManager::Reset() {
  auto& s = State();
  s.pending.clear();
  auto destroyAll = [](Scene* scene) {
    if (!scene) return;
    while (scene->RootCount() > 0) SceneObject::DestroyImmediate(scene->Root(scene->RootCount() - 1));
  };
  for (auto& u : s.unloading) destroyAll(u.get());
  destroyAll(s.active.get());
  destroyAll(s.persistent.get());
  SceneObject::FlushDestroyed();
  s.unloading.clear();
  s.active.reset();
  s.persistent.reset();
  s.builders.clear();
  SceneLoaded().Clear();
  SceneObject::NoteHierarchyChange();
}

void ForEachLoadedObject(const Function<void(SceneObject&)>& visit) {
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) VisitDepthFirst(*scene->Root(i), visit);
  }
}

// Returns the first match in depth-first order, with the active scene searched before the
// persistent one, or null. The walk cannot stop early, so the check on found keeps later matches
// from replacing the first.
SceneObject* FindObject(std::string_view name, bool includeInactive) {
  SceneObject* found = nullptr;
  ForEachLoadedObject([&](SceneObject& o) {
    if (!found && o.Name() == name && (includeInactive || o.ActiveInHierarchy())) found = &o;
  });
  return found;
}

}  // namespace engine
