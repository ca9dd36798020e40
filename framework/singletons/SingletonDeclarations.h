#pragma once
// Singleton declarations: the options a singleton type fixes for itself.
//
// A type declares its options with a static member named `singletonDeclaration`:
//
//   class EventisManager : public BehaviourSingleton<EventisManager> {
//    public:
//     static constexpr BehaviourSingletonAttribute singletonDeclaration{true, true};
//   };
//
// A class has at most one (the compiler refuses a second member of that name), and derived
// classes inherit it through name lookup. Types without one take their options from
// OrrinSingletonSettings.

#include <type_traits>

namespace Zarn::OrrinSingleton {

struct BaseOrrinSingletonAttribute {
  bool IsAutoCreate;
  constexpr explicit BaseOrrinSingletonAttribute(bool isAutoCreate) : IsAutoCreate(isAutoCreate) {}
};

struct BehaviourSingletonAttribute : BaseOrrinSingletonAttribute {
  bool IsPersistent;
  constexpr BehaviourSingletonAttribute(bool isAutoCreate, bool isPersistent = true)
      : BaseOrrinSingletonAttribute(isAutoCreate), IsPersistent(isPersistent) {}
};

struct ScriptableSingletonAttribute : BaseOrrinSingletonAttribute {
  // Null stands for "no path": the default creation path of OrrinSingletonSettings applies.
  const char* DefaultPath;
  constexpr ScriptableSingletonAttribute(bool isAutoCreate, const char* defaultPath = "Resources/")
      : BaseOrrinSingletonAttribute(isAutoCreate), DefaultPath(defaultPath) {}
};

// The declaration of T of the given kind, if T (or a base of T) has one.
template <class T, class Attribute>
constexpr bool HasDeclaration() {
  if constexpr (requires { T::singletonDeclaration; }) {
    return std::is_same_v<std::remove_cv_t<decltype(T::singletonDeclaration)>, Attribute>;
  } else {
    return false;
  }
}

}  // namespace Zarn::OrrinSingleton
