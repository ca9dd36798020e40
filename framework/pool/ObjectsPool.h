#pragma once
// ObjectsPool: the level scene's pool of reusable copies, one free list per string id.
//
// At its creation the pool sets up every entry of `datas` in order: a holder object named
// id + "-POOL" under the pool's own object, and the entry's prepared copies, made from its
// template, inactive, under the holder. Get() then hands out the copy that has waited
// longest (placed, parented and activated as asked), making one at run time when none is
// free and the entry allows it; Realese() takes a copy back at the end of its free list,
// inactive, under its holder, at the pose it had when it was made. Failures are error lines
// and null results.
//
// Hand-out and give-back make no heap allocation after start-up. `datas` is read when the
// pool is created: fill it before (in the scene builder, or through the constructor).
//
// A scene component singleton: not created on demand, not kept across scene loads.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/FreeList.h"
#include "framework/pool/PoolData.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TransformData.h"
#include "framework/singletons/BehaviourSingleton.h"

namespace engine {
class ContentProblems;
class ContentReader;
}  // namespace engine

namespace Core::Pool {

class ObjectsPool : public Zarn::OrrinSingleton::BehaviourSingleton<ObjectsPool> {
 public:
  static constexpr Zarn::OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{false, false};

  ObjectsPool() = default;
  explicit ObjectsPool(std::vector<PoolData> entries) : datas(std::move(entries)) {}

  // A free copy of `id`: under `parent` (null: the scene root) with its world pose kept,
  // then placed by `toTransform`, then made active or inactive. Null when none can be had.
  PoolObject* Get(std::string_view id, const std::optional<TransformData>& toTransform = std::nullopt,
                  engine::Transform* parent = nullptr, bool activate = true);
  // The same for the entry whose template or copy `root` is.
  PoolObject* Get(PoolObject* root, const std::optional<TransformData>& toTransform = std::nullopt,
                  engine::Transform* parent = nullptr, bool activate = true);
  template <class T, class Key>
  T* GetAs(Key&& idOrRoot, const std::optional<TransformData>& toTransform = std::nullopt,
           engine::Transform* parent = nullptr, bool activate = true) {
    PoolObject* copy = Get(std::forward<Key>(idOrRoot), toTransform, parent, activate);
    return copy ? copy->GetSceneObject().GetComponent<T>() : nullptr;
  }

  // The template's own PoolObject (initialised with the id), null for an id without entry.
  // For a template-name root it is an inactive instance of the template, made on the first
  // call and kept under the entry's holder; its components have not been created, like an
  // asset's.
  PoolObject* GetRoot(std::string_view id);
  template <class T>
  T* GetRootAs(std::string_view id) {
    PoolObject* root = GetRoot(id);
    return root ? root->GetSceneObject().GetComponent<T>() : nullptr;
  }

  // Takes a handed-out copy back. Each hand-out must be given back once.
  void Realese(PoolObject* obj);
  // Whether a copy of `id` can be handed out now, making one at run time if allowed.
  bool Check(std::string_view id);
  // The first entry with this id, or null. A linear search.
  PoolData* GetData(std::string_view id);
  // Free copies of `id` waiting now.
  std::size_t FreeCount(std::string_view id) const;
  // The free copies of `id`, oldest first (empty for an unknown id).
  std::vector<PoolObject*> FreeCopies(std::string_view id) const;

  // Sets up one entry: its holder, its free list and its prepared copies.
  void InitData(PoolData& data);
  // Makes one copy for the entry and appends it to its free list. False (with an error line)
  // when the entry's root cannot be copied.
  bool CreateFrom(PoolData& data);

  // Appends the entries of the array `key` of an authored scene object.
  void ReadDatas(engine::ContentReader& reader, std::string_view key = "datas");
  // Reports entries whose template is not registered.
  void Validate(engine::ContentProblems& problems) const;

  // A live pool whose main instance is not being destroyed, found without a scene search
  // or a log line (the state a copy's owner checks before asking for more during an unload).
  static bool IsAvailable();

  std::vector<PoolData> datas;

 protected:
  void OnCreate() override;

 private:
  PoolObject* TakeCopy(FreeList& list, const std::optional<TransformData>& toTransform,
                       engine::Transform* parent, bool activate);
  void InitRootObject(PoolData& data);
  PoolObject* MakeTemplateRoot(PoolData& data);
  engine::SceneObject* CloneRoot(const PoolData& data);
  void LogMissing(std::string_view id) const;
  void LogLimit(std::string_view id) const;

  std::map<std::string, FreeList, std::less<>> pools;

  static inline engine::Ref<ObjectsPool> live_;
};

}  // namespace Core::Pool
