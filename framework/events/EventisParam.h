#pragma once
// EventisParam: the optional parameter of a raised event, a small type-erased value.
//
// Any copyable type converts to it implicitly, so a raise reads
// `OnEvent(sender, "ON_LEVEL_END", true)`. Values up to kInlineBytes (pointers, numbers,
// small records, a Function callback) live inside the object itself: making,
// copying and reading one performs no heap allocation of its own. Larger or over-aligned
// types are kept on the heap. Text (const char*, std::string_view) is stored as a
// std::string.
//
// The value knows its exact type (Is<T>, TryGet<T>) and its log text (Text): "True" or
// "False" for bool, numbers in decimal, strings as they are, the result of a ToString()
// member when the type has one, an engine object's name for a pointer to one, "NULL" for
// a null pointer or an empty value, otherwise the short type name.

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Zarn::Eventis {

namespace ParamDetail {

template <class T>
concept HasToString = requires(const T& v) { std::string(v.ToString()); };

std::string FloatText(double value);

template <class T>
const std::string& TypeNameOf() {
  if constexpr (std::is_same_v<T, std::string>) {
    static const std::string name = "string";
    return name;
  } else {
    return engine::ShortTypeNameOf<T>();
  }
}

// The name with template arguments, where the short names of two types can be equal.
template <class T>
const std::string& FullTypeNameOf() {
  if constexpr (std::is_same_v<T, std::string>) {
    return TypeNameOf<T>();
  } else {
    return engine::TypeNameWithArguments(typeid(T));
  }
}

template <class P>
std::string PointeeText(const P& value) {
  if constexpr (std::is_base_of_v<engine::Object, P>) {
    return value.DisplayName();
  } else if constexpr (HasToString<P>) {
    return std::string(value.ToString());
  } else {
    return TypeNameOf<P>();
  }
}

template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(static_cast<double>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_pointer_v<T>) {
    using P = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (!value) return "NULL";
    if constexpr (std::is_void_v<P> || std::is_function_v<P>) {
      return TypeNameOf<T>();
    } else {
      return PointeeText<P>(*value);
    }
  } else if constexpr (HasToString<T>) {
    return std::string(value.ToString());
  } else {
    return TypeNameOf<T>();
  }
}

}  // namespace ParamDetail

class EventisParam {
 public:
  static constexpr std::size_t kInlineBytes = 64;

  EventisParam() noexcept = default;
  EventisParam(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  EventisParam(const char* text);           // NOLINT(google-explicit-constructor)
  EventisParam(std::string_view text);      // NOLINT(google-explicit-constructor)

  template <class U, class T = std::decay_t<U>,
            std::enable_if_t<!std::is_same_v<T, EventisParam> && !std::is_same_v<T, std::nullptr_t> &&
                                 !std::is_same_v<T, const char*> && !std::is_same_v<T, char*> &&
                                 !std::is_same_v<T, std::string_view>,
                             int> = 0>
  EventisParam(U&& value) {  // NOLINT(google-explicit-constructor)
    static_assert(std::is_copy_constructible_v<T>, "an event parameter must be copyable");
    Emplace<T>(std::forward<U>(value));
  }

  EventisParam(const EventisParam& other) { CopyFrom(other); }
  EventisParam(EventisParam&& other) noexcept { MoveFrom(other); }
  EventisParam& operator=(const EventisParam& other) {
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  EventisParam& operator=(EventisParam&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  ~EventisParam() { Reset(); }

  // Whether a T is kept inside the parameter (no heap allocation to make or copy one).
  template <class T>
  static constexpr bool IsStoredInline() {
    return kInline<T>;
  }

  bool HasValue() const { return ops_ != nullptr; }
  void Reset() {
    if (ops_) ops_->destroy(storage_);
    ops_ = nullptr;
  }

  // Exactly T (no conversions).
  template <class T>
  bool Is() const {
    return ops_ == &OperationsFor<T>();
  }
  // The value if it is exactly a T, else null. Valid while this parameter lives unchanged.
  template <class T>
  const T* TryGet() const {
    return Is<T>() ? static_cast<const T*>(ops_->address(storage_)) : nullptr;
  }

  // For a value that is a pointer to an engine object (of any class): that object, or null
  // for a null pointer; `isObjectPointer` tells whether the value is such a pointer at all,
  // `isConst` whether its pointee is const.
  const engine::Object* ObjectPointer(bool& isObjectPointer, bool& isConst) const;

  // Short type name of the value, "NULL" when empty.
  const std::string& TypeName() const;
  // The same with template arguments ("shared_ptr<Ship>"), "NULL" when empty.
  const std::string& FullTypeName() const;
  // Log text of the value, "NULL" when empty.
  std::string Text() const;

 private:
  struct Operations {
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from);  // leaves `from` destroyed
    void (*destroy)(void* storage);
    const void* (*address)(const void* storage);
    const std::string& (*typeName)();
    const std::string& (*fullTypeName)();
    std::string (*text)(const void* value);
    const engine::Object* (*object)(const void* value);  // null unless a pointer to an Object
    bool objectIsConst;
  };

  template <class T>
  static constexpr bool kInline = sizeof(T) <= kInlineBytes && alignof(T) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<T>;

  template <class T>
  static const T* Address(const void* storage) {
    if constexpr (kInline<T>) {
      return std::launder(static_cast<const T*>(storage));
    } else {
      return *static_cast<T* const*>(storage);
    }
  }

  template <class T>
  static const Operations& OperationsFor() {
    static constexpr Operations ops{
        [](void* to, const void* from) {
          if constexpr (kInline<T>) {
            new (to) T(*Address<T>(from));
          } else {
            *static_cast<T**>(to) = new T(*Address<T>(from));
          }
        },
        [](void* to, void* from) {
          if constexpr (kInline<T>) {
            T* source = std::launder(static_cast<T*>(from));
            new (to) T(std::move(*source));
            source->~T();
          } else {
            *static_cast<T**>(to) = *static_cast<T**>(from);
          }
        },
        [](void* storage) {
          if constexpr (kInline<T>) {
            std::launder(static_cast<T*>(storage))->~T();
          } else {
            delete *static_cast<T**>(storage);
          }
        },
        [](const void* storage) -> const void* { return Address<T>(storage); },
        &ParamDetail::TypeNameOf<T>,
        &ParamDetail::FullTypeNameOf<T>,
        [](const void* value) { return ParamDetail::TextOf<T>(*static_cast<const T*>(value)); },
        ObjectFunction<T>(),
        ObjectIsConst<T>(),
    };
    return ops;
  }

  template <class T>
  static constexpr bool IsObjectPointer() {
    if constexpr (std::is_pointer_v<T>) {
      return std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>;
    } else {
      return false;
    }
  }
  template <class T>
  static constexpr bool ObjectIsConst() {
    if constexpr (IsObjectPointer<T>()) {
      return std::is_const_v<std::remove_pointer_t<T>>;
    } else {
      return false;
    }
  }
  template <class T>
  static constexpr auto ObjectFunction() -> const engine::Object* (*)(const void*) {
    if constexpr (IsObjectPointer<T>()) {
      return [](const void* value) -> const engine::Object* { return *static_cast<const T*>(value); };
    } else {
      return nullptr;
    }
  }

  template <class T, class U>
  void Emplace(U&& value) {
    if constexpr (kInline<T>) {
      new (storage_) T(std::forward<U>(value));
    } else {
      *reinterpret_cast<T**>(storage_) = new T(std::forward<U>(value));
    }
    ops_ = &OperationsFor<T>();
  }

  void CopyFrom(const EventisParam& other) {
    if (other.ops_) other.ops_->copy(storage_, other.storage_);
    ops_ = other.ops_;
  }
  void MoveFrom(EventisParam& other) noexcept {
    if (other.ops_) other.ops_->move(storage_, other.storage_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[kInlineBytes];
  const Operations* ops_ = nullptr;
};

}  // namespace Zarn::Eventis
