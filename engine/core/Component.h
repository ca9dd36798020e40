#pragma once
// Component: behaviour attached to a scene object.
//
// Lifecycle hooks, in the order the engine calls them:
//   OnCreate          once, when the component first exists on an object active in the
//                     hierarchy (at once for AddComponent on an active object, else at the
//                     object's first activation; after the builder of a scene or template
//                     has finished wiring the hierarchy)
//   OnEnable          right after OnCreate, and whenever the component becomes enabled on an
//                     active object
//   BeforeFirstFrame  once, at the start of the first frame in which the component is
//                     enabled on an active object, before any of its OnFixedStep/OnUpdate
//   OnFixedStep       at every fixed step (0..n per frame)
//   OnUpdate          each frame
//   OnLateUpdate      each frame, after all OnUpdate calls, routines and tweens
//   OnDisable         when the component is disabled, its object deactivated, or destroyed
//   OnDestroy         once, when the component (or its object) is destroyed, if OnCreate ran
// Within one activation or deactivation, objects are visited parent first, depth first,
// and the components of an object in the order they were added.
//
// OnFixedStep, OnUpdate and OnLateUpdate are private here: a component that overrides one
// gets it called; the base versions do nothing but note that this component leaves the hook
// empty, after which the frame loop no longer visits it for that hook (an override may not
// call them, which keeps the note true).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *owner_; }
  Transform& GetTransform() const;
  // The scene object's name (log lines name components by their object).
  const std::string& DisplayName() const override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  bool IsCreated() const { return created_; }
  bool IsDestroyPending() const { return destroyPending_; }

  // Routines hosted here end when this object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Whether RestUpdates() holds: OnUpdate is not called until WakeUpdates().
  bool UpdatesResting() const { return updateResting_; }

 protected:
  // Takes this component out of the frame loop's OnUpdate pass until WakeUpdates(), for one
  // that has nothing to do each frame for a while (an animator in a state it cannot leave):
  // a resting component costs the frame nothing. Resting takes effect at the next update
  // pass; a woken component is called again from the next frame on.
  void RestUpdates() { updateResting_ = true; }
  void WakeUpdates();

  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void BeforeFirstFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class FrameLoop;
  friend class ComponentLifecycle;

  enum EmptyHook : std::uint8_t { EmptyFixedStep = 1, EmptyUpdate = 2, EmptyLateUpdate = 4 };

  virtual void OnUpdate() { NoteEmptyHook(EmptyUpdate); }
  virtual void OnLateUpdate() { NoteEmptyHook(EmptyLateUpdate); }
  virtual void OnFixedStep() { NoteEmptyHook(EmptyFixedStep); }
  void NoteEmptyHook(EmptyHook hook) { emptyHooks_ |= hook; }

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;         // the component's own flag
  bool live_ = false;           // OnEnable has run without a matching OnDisable
  bool created_ = false;        // OnCreate has run
  bool started_ = false;        // BeforeFirstFrame has run
  bool destroyed_ = false;      // OnDestroy has run
  bool destroyPending_ = false;
  std::uint8_t emptyHooks_ = 0;  // EmptyHook bits
  bool updateResting_ = false;
  // The frame loop's bookkeeping: whether the update list holds this component, and the
  // component's place in the walk of the lists' last build (listBuild_).
  bool inUpdateList_ = false;
  std::uint32_t listPlace_ = 0;
  std::uint64_t listBuild_ = 0;
};

// The hook calls, in one place, so every path (activation, enabling, destruction) keeps
// the flags consistent.
class ComponentLifecycle {
 public:
  static void Create(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
  static void Destroy(Component& c);
  static bool NeedsStart(const Component& c) { return c.live_ && !c.started_; }
  static void Start(Component& c);
  static void Update(Component& c) { c.OnUpdate(); }
  static void LateUpdate(Component& c) { c.OnLateUpdate(); }
  static void FixedStep(Component& c) { c.OnFixedStep(); }
  static bool IsStarted(const Component& c) { return c.started_; }
  // Rises whenever a component that has never started becomes enabled on an active object:
  // until it does, no component that is waiting for BeforeFirstFrame can get it.
  static std::uint64_t UnstartedEnableCount() { return unstartedEnables_; }
  // Whether the hook may do something (not yet found to be the empty base version).
  static bool MayFixedStep(const Component& c) { return (c.emptyHooks_ & Component::EmptyFixedStep) == 0; }
  static bool MayUpdate(const Component& c) { return (c.emptyHooks_ & Component::EmptyUpdate) == 0; }
  static bool MayLateUpdate(const Component& c) { return (c.emptyHooks_ & Component::EmptyLateUpdate) == 0; }
  // The update pass's view of RestUpdates/WakeUpdates.
  static bool IsResting(const Component& c) { return c.updateResting_; }
  static bool InUpdateList(const Component& c) { return c.inUpdateList_; }
  static void SetInUpdateList(Component& c, bool listed) { c.inUpdateList_ = listed; }
  static void NoteListPlace(Component& c, std::uint32_t place, std::uint64_t build) {
    c.listPlace_ = place;
    c.listBuild_ = build;
  }
  static std::uint32_t ListPlace(const Component& c) { return c.listPlace_; }
  static std::uint64_t ListBuild(const Component& c) { return c.listBuild_; }
  // Components woken since the update pass last dropped them, in the order they woke.
  static std::vector<ObjectId>& WokenUpdates();

 private:
  static inline std::uint64_t unstartedEnables_ = 0;

};

}  // namespace engine
