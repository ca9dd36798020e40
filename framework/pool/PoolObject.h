#pragma once
// PoolObject: the component on every pooled copy (and on every entry's template) that knows
// the copy's pool id, keeps the pose the copy had when it was made, and raises the copy's
// hooks.
//
// Init(id) is run by the pool when it makes the copy (or by PoolObjectIniter). Revert() is
// run by ObjectsPool::Realese. onDestroy is raised by DestroyCopy() before the copy goes
// back, and when the component itself is destroyed (a scene unload, for copies still out).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/TransformData.h"

namespace Core::Pool {

class PoolObject : public engine::Component {
 public:
  // Sets the id, takes a new pose snapshot, marks the object initialised, raises onInit.
  virtual void Init(std::string_view identifier);
  // Raises onCreate.
  virtual void Create();
  // Applies the pose snapshot and raises onRevert.
  virtual void Revert();

  // Gives this copy back to the pool of the scene.
  void DestroyCopy();
  // A new copy of this object's id from the pool: no pose, no parent, activated. Null when
  // the pool refuses (the pool logs why).
  PoolObject* CreateCopy();
  template <class T>
  T* CreateCopyAs() {
    PoolObject* copy = CreateCopy();
    return copy ? copy->GetSceneObject().GetComponent<T>() : nullptr;
  }

  const std::string& ID() const { return id_; }
  bool IsInitialized() const { return initialized_; }
  const TransformData& StoredTransform() const { return storedTransform_; }

  engine::Event<> onInit;
  engine::Event<> onCreate;
  engine::Event<> onRevert;
  engine::Event<PoolObject*> onDestroy;

 protected:
  void OnDestroy() override;

 private:
  TransformData storedTransform_;
  std::string id_;
  bool initialized_ = false;
};

}  // namespace Core::Pool
