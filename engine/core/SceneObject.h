#pragma once
// SceneObject: a named node of a scene with a Transform, an active flag, components and
// child objects. It owns its components and children; a scene owns its root objects.
//
// Destroy() is deferred: the object (or component) is marked at once and deleted at the
// end of the frame, after OnDisable and OnDestroy have run. Until then it can still be
// found; afterwards every Ref to it reads null.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
 public:
  // A new object at the root of the active scene, or under `parent`. Objects made while a
  // LifecycleBatch is open get their hooks when the batch closes.
  static SceneObject* Create(std::string name, Transform* parent = nullptr, bool active = true);
  // Marks an object or component for destruction at the end of the frame.
  static void Destroy(Object* objectOrComponent);
  // Destroys at once (hooks included). Only for code that knows nothing is iterating.
  static void DestroyImmediate(Object* objectOrComponent);
  // Moves the object's root into the persistent scene, which survives scene loads.
  static void KeepAcrossLoads(SceneObject& object);
  // Deletes every object marked by Destroy(); called by the frame loop at the end of a frame.
  static void FlushDestroyed();

  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& DisplayName() const override { return name_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyPending() const { return destroyPending_; }

  // Physics layer number, 0..31.
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == (layer & 31)) return;
    layer_ = layer & 31;
    ++layerChanges_;
  }
  // Rises whenever any object's layer changes (queries keep per-layer lists and check it).
  static std::uint64_t LayerChangeCount() { return layerChanges_; }
  // Rises whenever what the loaded scenes hold changes: an object created, moved, destroyed,
  // activated or deactivated, a component added or removed, a scene loaded.
  static std::uint64_t HierarchyChangeCount() { return hierarchyChanges_; }
  // The part of it that changes which objects and components there are and their order, and
  // the activation of an object not listed since the last BeginListing: the frame loop keeps
  // its per-frame lists while it stands still. Deactivating an object, or activating one
  // listed since, leaves it as it is.
  static std::uint64_t StructureChangeCount() { return structureChanges_; }
  // A walk that lists objects begins (the frame loop's): every object counts as not listed.
  static void BeginListing() { ++listing_; }
  void NoteListed() const { listedIn_ = listing_; }

  // Whether the object was active in the hierarchy when the frame loop last called
  // MarkFrameStart (an object activated since then reads false, one deactivated since true).
  bool WasActiveAtFrameStart() const { return activationFrame_ == frameMark_ ? activeAtFrameStart_ : activeInHierarchy_; }
  // Taken by the frame loop where a frame's visits begin.
  static void MarkFrameStart() { ++frameMark_; }

  Scene* GetScene() const;
  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Place among the parent's children (or the scene's roots), 0 first. Moving an object to
  // an index past the last puts it last; the others keep their order.
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  std::size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(std::size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  // The first component that is a T. The last few answers are kept per object (a found
  // component or none) until a component is added or removed: a widget's canvas or a
  // cell's collider asked every frame costs a pointer comparison instead of a cast that
  // searches the class graph of every component.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const ComponentLookup& l : lookups_) {
      if (l.type == type) return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookups_[nextLookup_] = {type, found};
    nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % kLookups);
    return found;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // Self first, then descendants depth first. Inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // Self first, then ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class LifecycleBatch;

  explicit SceneObject(std::string name);

  void Attach(std::unique_ptr<Component> component);
  bool Reparent(SceneObject* newParent);
  void SetHierarchyFlags(bool active);
  void ApplyActivation(bool nowActive);
  void RecordSubtree();
  void RunActivationHooks();
  void RunDeactivationHooks();
  void RunDestroyHooks();
  void Awaken();
  std::unique_ptr<SceneObject> DetachSelf();
  void DestroyComponentNow(Component& component);
  void DestroyNow();
  void MarkDestroyPending();

  static void NoteHierarchyChange() {
    ++hierarchyChanges_;
    ++structureChanges_;
  }
  void ForgetLookups() const {
    lookups_ = {};
    nextLookup_ = 0;
  }

  // A GetComponent answer: the T* found (as void*, so that an interface reached through a
  // cross-cast keeps its own address), or null; type null for an empty slot.
  struct ComponentLookup {
    const std::type_info* type = nullptr;
    void* found = nullptr;
  };
  static constexpr std::uint8_t kLookups = 4;

  static inline std::uint64_t layerChanges_ = 0;
  static inline std::uint64_t hierarchyChanges_ = 0;
  static inline std::uint64_t structureChanges_ = 0;
  static inline std::uint64_t frameMark_ = 1;
  static inline std::uint64_t listing_ = 1;  // above every object's activationFrame_ at first

  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool activeAtFrameStart_ = true;  // read while activationFrame_ is the current frame mark
  std::uint64_t activationFrame_ = 0;
  mutable std::uint64_t listedIn_ = 0;  // listing_ when last listed
  mutable std::uint8_t nextLookup_ = 0;
  mutable std::array<ComponentLookup, kLookups> lookups_{};
};

// While a batch is open, new components get no hooks; when the outermost batch closes,
// every object made or extended during it is awakened (OnCreate, OnEnable) in the order it
// was made. Scene and template builders run inside one, so components see a fully wired
// hierarchy in OnCreate.
class LifecycleBatch {
 public:
  LifecycleBatch();
  ~LifecycleBatch();
  LifecycleBatch(const LifecycleBatch&) = delete;
  LifecycleBatch& operator=(const LifecycleBatch&) = delete;

  static bool IsOpen();
  static void Record(const SceneObject& object);

  // Lets hooks run at once inside an open batch, for objects that must be fully set up
  // before the code that makes them continues (a singleton created on demand).
  class Pause {
   public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    int savedDepth_;
  };
};

}  // namespace engine
