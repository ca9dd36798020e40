#pragma once
// Ref<T>: a weak handle to an engine object (or to an interface an engine object
// implements). It reads null once the object is deleted; it never keeps an object alive.
// Keep a Ref, never a raw pointer, across frames.

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // From an object whose type derives from Object, or that names its owning object
  // through OwnerObject() (Transform does).
  Ref(T* object) : pointer_(object), id_(IdOf(object)) {}  // NOLINT(google-explicit-constructor)

  // From an interface pointer and the engine object that implements it.
  Ref(T* object, const Object* owner) : pointer_(object), id_(owner ? owner->Id() : ObjectId{}) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : pointer_(other.RawUnchecked()), id_(other.Id()) {}  // NOLINT

  T* Get() const { return ObjectRegistry::IsAlive(id_) ? pointer_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId Id() const { return id_; }
  void Reset() { *this = Ref(); }

  // Equality by identity of the referred object; two dead handles compare equal to null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  // For conversions between handle types only; may dangle.
  T* RawUnchecked() const { return pointer_; }

 private:
  static ObjectId IdOf(T* object) {
    if (!object) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
      return object->Id();
    } else {
      return object->OwnerObject().Id();
    }
  }

  T* pointer_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
