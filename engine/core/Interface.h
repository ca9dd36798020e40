#pragma once
// Interface: base of an interface that a Ref<T> can hold. The implementer names the engine
// object whose life it shares (a component returns itself), so a Ref to the interface reads
// null once that object is deleted.

#include "engine/core/Object.h"

namespace engine {

class Interface {
 public:
  virtual const Object& OwnerObject() const = 0;

 protected:
  Interface() = default;
  Interface(const Interface&) = default;
  Interface& operator=(const Interface&) = default;
  ~Interface() = default;
};

}  // namespace engine
