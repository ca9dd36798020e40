#pragma once
// OrrinPoolExtension: copy and destroy for any scene object or component. A pooled object
// (one whose scene object carries an initialised PoolObject) goes through the pool; any
// other is destroyed, or copied by instantiating the template it was made from
// (TemplateOrigin::Clone). A component stands for its scene object. Null arguments do
// nothing and copy to null.

#include "engine/core/SceneObject.h"

namespace Core::Pool {

class OrrinPoolExtension {
 public:
  static void DestroyCopy(engine::SceneObject* object);
  static void DestroyCopy(engine::Component* component);
  static engine::SceneObject* CreateCopy(engine::SceneObject* object);
  static engine::SceneObject* CreateCopy(engine::Component* component);

  template <class T>
  static T* CreateCopyAs(engine::SceneObject* object) {
    return ComponentOf<T>(CreateCopy(object));
  }
  template <class T>
  static T* CreateCopyAs(engine::Component* component) {
    return ComponentOf<T>(CreateCopy(component));
  }

 private:
  template <class T>
  static T* ComponentOf(engine::SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
  }
};

}  // namespace Core::Pool
