/*
 * Keeps the tree of scene objects and decides when the hooks of their components run. A parent's
 * child list or a scene's root list owns each attached object, and moving an object means passing
 * that ownership on. An activity change first sets the flags of the whole subtree and only then
 * runs hooks, so hooks see the final state. Destroy marks its target and queues its id, and
 * FlushDestroyed later runs the hooks and deletes. An open LifecycleBatch holds back creation and
 * enabling until the outermost batch closes. Hooks may change the tree, so the loops that call
 * them go by index and read the size again at each step.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Holds ids, not pointers, so a target deleted before its turn resolves to null instead of
// dangling.
std::deque<ObjectId>& DestroyQueue() {
  static std::deque<ObjectId> queue;
  return queue;
}

struct BatchState {
  int depth = 0;
  std::vector<ObjectId> recorded;  // in the order objects were made or extended
  std::unordered_set<ObjectId> seen;
};

BatchState& Batch() {
  static BatchState state;
  return state;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Children first, then components, so no child outlives the transform it hangs on.
  children_.clear();
  ForgetLookups();
  components_.clear();
}

// The returned pointer does not own the object; the parent or the active scene does. No hooks run
// here, as a new object has no components yet.
SceneObject* SceneObject::Create(std::string name, Transform* parent, bool active) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->activeSelf_ = active;
  if (parent) {
    SceneObject& p = parent->GetSceneObject();
    raw->parent_ = &p;
    raw->transform_.MarkPoseChanged();
    raw->activeInHierarchy_ = active && p.activeInHierarchy_;
    p.children_.push_back(std::move(object));
  } else {
    raw->activeInHierarchy_ = active;
    SceneManager::ActiveScene().Adopt(std::move(object));
  }
  NoteHierarchyChange();
  // Recorded even when inactive: the flag is checked when the batch closes, so an object switched
  // on before then is still awakened.
  if (LifecycleBatch::IsOpen()) LifecycleBatch::Record(*raw);
  return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  ForgetLookups();
  NoteHierarchyChange();
  if (LifecycleBatch::IsOpen()) {
    LifecycleBatch::Record(*this);
    return;
  }
  // On an inactive object the hooks wait until RunActivationHooks reaches the component.
  if (!activeInHierarchy_) return;
  ComponentLifecycle::Create(c);
  // The create hook may have deactivated the object, so the flag is read again.
  if (activeInHierarchy_) ComponentLifecycle::Enable(c);
}

// Children are not visited: those made or activated during the batch have records of their own.
void SceneObject::Awaken() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_) return;
    // A component marked for destruction still exists until the frame's end, so it is
    // created like the others.
    Component& c = *components_[i];
    ComponentLifecycle::Create(c);
    if (activeInHierarchy_) ComponentLifecycle::Enable(c);
  }
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool now = active && (!parent_ || parent_->activeInHierarchy_);
  // Under an inactive parent only the object's own switch changes. Its hooks run later, when the
  // parent's activation reaches it.
  if (now == activeInHierarchy_) return;
  SetHierarchyFlags(now);
  ApplyActivation(now);
}

void SceneObject::ApplyActivation(bool nowActive) {
  if (!nowActive) {
    // Disabling never waits for a batch: a component must not stay live on an inactive object.
    RunDeactivationHooks();
  } else if (LifecycleBatch::IsOpen()) {
    RecordSubtree();
  } else {
    RunActivationHooks();
  }
}

void SceneObject::RecordSubtree() {
  LifecycleBatch::Record(*this);
  // Children switched off themselves are left out, together with everything below them.
  for (auto& child : children_) {
    if (child->activeInHierarchy_) child->RecordSubtree();
  }
}

void SceneObject::SetHierarchyFlags(bool active) {
  // Only the first change under a given frameMark_ saves the old state, so switching off and on
  // again within it does not overwrite the starting value.
  if (activationFrame_ != frameMark_) {
    activeAtFrameStart_ = activeInHierarchy_;
    activationFrame_ = frameMark_;
  }
  activeInHierarchy_ = active;
  ++hierarchyChanges_;
  if (active && listedIn_ != listing_) ++structureChanges_;
  for (auto& child : children_) {
    // A child whose own switch is off is inactive either way, so its subtree keeps its flags.
    if (child->activeSelf_) child->SetHierarchyFlags(active);
  }
}

void SceneObject::RunActivationHooks() {
  // A hook may deactivate part of the tree again: every call checks the flag first.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    ComponentLifecycle::Create(c);
    if (activeInHierarchy_) ComponentLifecycle::Enable(c);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    SceneObject& child = *children_[i];
    if (child.activeInHierarchy_) child.RunActivationHooks();
  }
}

void SceneObject::RunDeactivationHooks() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Routines end before the disable hook runs, and they end even if an earlier hook has made the
    // object active again.
    RoutineScheduler::StopAllOn(c.Id());
    if (!activeInHierarchy_) ComponentLifecycle::Disable(c);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    SceneObject& child = *children_[i];
    if (!child.activeInHierarchy_) child.RunDeactivationHooks();
  }
}

// Runs from parent to child while the whole subtree still exists; the destructor then deletes
// children before their parent's components. Inactive objects get this call too.
void SceneObject::RunDestroyHooks() {
  for (std::size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::Destroy(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

namespace {

std::vector<std::unique_ptr<SceneObject>>::iterator FindSibling(std::vector<std::unique_ptr<SceneObject>>& siblings,
                                                                const SceneObject* object) {
  return std::find_if(siblings.begin(), siblings.end(), [object](const auto& c) { return c.get() == object; });
}

}  // namespace

std::size_t SceneObject::SiblingIndex() const {
  Scene* scene = parent_ ? nullptr : GetScene();
  if (!parent_ && !scene) return 0;
  auto& siblings = parent_ ? parent_->children_ : scene->roots_;
  return static_cast<std::size_t>(FindSibling(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  Scene* scene = parent_ ? nullptr : GetScene();
  if (!parent_ && !scene) return;
  auto& siblings = parent_ ? parent_->children_ : scene->roots_;
  auto from = FindSibling(siblings, this);
  if (from == siblings.end()) return;
  // An index past the end means the last place.
  auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
  if (from == to) return;
  // A rotation moves the owning pointers without freeing or allocating anything.
  if (from < to) {
    // Moving A to index 2 in A B C D gives B C A D.
    std::rotate(from, from + 1, to + 1);
  } else {
    // Moving D to index 1 in A B C D gives A D B C.
    std::rotate(to, from, from + 1);
  }
  NoteHierarchyChange();
}

bool SceneObject::Reparent(SceneObject* newParent) {
  // The walk starts at the new parent itself, so making an object its own child is refused too. A
  // cycle would make every climb to the root endless.
  for (SceneObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + newParent->name_ + "'", this);
      return false;
    }
  }
  // Read before detaching, which clears the links that lead to the scene. An object moved to the
  // root thus stays in its own scene.
  Scene* scene = GetScene();
  std::unique_ptr<SceneObject> self = DetachSelf();
  if (!self) return false;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    (scene ? *scene : SceneManager::ActiveScene()).Adopt(std::move(self));
  }
  transform_.MarkPoseChanged();
  NoteHierarchyChange();
  // Hooks run only when the move changes the effective state, as when an active object goes under
  // an inactive parent.
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) {
    SetHierarchyFlags(now);
    ApplyActivation(now);
  }
  return true;
}

// Hands ownership to the caller, who must store the result or the object is deleted. Null means no
// owner was found.
std::unique_ptr<SceneObject> SceneObject::DetachSelf() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_.MarkPoseChanged();
    NoteHierarchyChange();
    return self;
  }
  NoteHierarchyChange();
  Scene* scene = scene_;
  scene_ = nullptr;
  return scene ? scene->Release(*this) : nullptr;
}

// The scene is read from the root, so moving a tree needs no update in its descendants.
Scene* SceneObject::GetScene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void SceneObject::Destroy(Object* target) {
  if (!target) return;
  if (auto* o = dynamic_cast<SceneObject*>(target)) {
    // Covers a repeated call and also a descendant of an object already marked, which goes with
    // its root.
    if (o->destroyPending_) return;
    o->MarkDestroyPending();
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  } else {
    return;
  }
  DestroyQueue().push_back(target->Id());
}

void SceneObject::MarkDestroyPending() {
  // The whole subtree goes with its root: none of it runs again.
  destroyPending_ = true;
  for (auto& child : children_) child->MarkDestroyPending();
}

// Does not look at the pending mark, so it also works on a target already queued; the id left in
// the queue then resolves to null. The caller's pointer is dangling afterwards.
void SceneObject::DestroyImmediate(Object* target) {
  if (!target) return;
  if (auto* o = dynamic_cast<SceneObject*>(target)) {
    o->MarkDestroyPending();
    o->DestroyNow();
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    c->destroyPending_ = true;
    c->GetSceneObject().DestroyComponentNow(*c);
  }
}

void SceneObject::DestroyNow() {
  if (activeInHierarchy_) {
    // Flags, disabling hooks, destroy hooks and detaching must keep this order: the hooks can
    // still reach the parent and scene, and nothing may touch members once `self` is gone.
    SetHierarchyFlags(false);
    RunDeactivationHooks();
  }
  RunDestroyHooks();
  std::unique_ptr<SceneObject> self = DetachSelf();
  // `self` going out of scope deletes this object, its components and its children.
}

void SceneObject::DestroyComponentNow(Component& component) {
  ComponentLifecycle::Destroy(component);
  // Looked up after the hook, which may have added or removed components and so invalidated an
  // earlier iterator.
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&component](const auto& c) { return c.get() == &component; });
  if (it != components_.end()) components_.erase(it);
  ForgetLookups();
  NoteHierarchyChange();
}

void SceneObject::FlushDestroyed() {
  auto& queue = DestroyQueue();
  // Runs until the queue is empty, so targets that destroy hooks add are deleted in the same
  // flush.
  while (!queue.empty()) {
    ObjectId id = queue.front();
    queue.pop_front();
    Object* target = ObjectRegistry::Resolve(id);
    // Happens when a component was queued after its object: deleting the object has already taken
    // it.
    if (!target) continue;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
      o->DestroyNow();
    } else if (auto* c = dynamic_cast<Component*>(target)) {
      c->GetSceneObject().DestroyComponentNow(*c);
    }
  }
}

void SceneObject::KeepAcrossLoads(SceneObject& object) {
  // The whole tree moves, since only a root can be held by a scene.
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  Scene& persistent = SceneManager::PersistentScene();
  if (root->scene_ == &persistent) return;
  std::unique_ptr<SceneObject> self = root->DetachSelf();
  if (self) persistent.Adopt(std::move(self));
}

LifecycleBatch::LifecycleBatch() { ++Batch().depth; }

LifecycleBatch::~LifecycleBatch() {
  BatchState& b = Batch();
  // Closing an inner batch only lowers the depth; the outermost one awakens everything.
  if (--b.depth > 0) return;
  // Awakening may open new batches (a builder instantiating a template in OnCreate).
  std::vector<ObjectId> recorded = std::move(b.recorded);
  // A moved-from vector has no guaranteed content, and batches opened by the hooks below need an
  // empty one.
  b.recorded.clear();
  b.seen.clear();
  for (ObjectId id : recorded) {
    // Resolved one at a time, because awakening one object may delete, deactivate or mark a later
    // one.
    auto* o = dynamic_cast<SceneObject*>(ObjectRegistry::Resolve(id));
    if (o && !o->destroyPending_ && o->activeInHierarchy_) o->Awaken();
  }
}

bool LifecycleBatch::IsOpen() { return Batch().depth > 0; }

// The paused batch's records are set aside, so a batch opened and closed inside the pause
// awakens only its own objects.
namespace {
// Works as a stack, so pauses can nest and must end in the reverse order of their start.
std::vector<BatchState>& PausedBatches() {
  static std::vector<BatchState> paused;
  return paused;
}
}  // namespace

LifecycleBatch::Pause::Pause() : savedDepth_(Batch().depth) {
  PausedBatches().push_back(std::move(Batch()));
  // Depth is now 0, so hooks inside the pause run at once unless a new batch is opened.
  Batch() = BatchState{};
}

LifecycleBatch::Pause::~Pause() {
  Batch() = std::move(PausedBatches().back());
  PausedBatches().pop_back();
  Batch().depth = savedDepth_;
}

void LifecycleBatch::Record(const SceneObject& object) {
  BatchState& b = Batch();
  // The first record fixes the place: A, B, A awakens A and then B, once each.
  if (b.seen.insert(object.Id()).second) b.recorded.push_back(object.Id());
}

}  // namespace engine
