#pragma once
// Object templates: builders registered by name that make a hierarchy and wire its
// references, reading their values from content. Instantiating runs the builder inside a
// LifecycleBatch on a fresh root object (named after the template), so the components'
// OnCreate sees the finished hierarchy. A builder that wants its root inactive sets it so.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Templates {
 public:
  using Builder = Function<void(SceneObject& root)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> Names();
  // Null (and an error line) for a name without builder.
  static SceneObject* Instantiate(std::string_view name, Transform* parent = nullptr);
  static void Clear();
};

}  // namespace engine
