#pragma once
// TemplateOrigin: records the object template a scene object was instantiated from, so the
// object can be copied later (the engine copies objects only by running their template's
// builder again).
//
// Instantiate() makes an object from a template with its origin recorded; Clone() makes a
// new object from the template an existing one came from. Neither copies run-time state:
// a clone is what the template builds, placed like the original.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::Pool {

class TemplateOrigin : public engine::Component {
 public:
  TemplateOrigin() = default;
  explicit TemplateOrigin(std::string name) : templateName(std::move(name)) {}

  // The template's root with a TemplateOrigin, under `parent` (null: the scene root); when
  // `active` is false the root is inactive and its components get no hooks yet. Null (and
  // the template registry's error line) for an unknown name.
  static engine::SceneObject* Instantiate(std::string_view name, engine::Transform* parent = nullptr,
                                          bool active = true);
  // A new object from the template `original` was made from, at the scene root, with the
  // original's world position and rotation, local scale and own active flag. Null (and an
  // error line) when the original carries no TemplateOrigin.
  static engine::SceneObject* Clone(const engine::SceneObject& original);

  std::string templateName;
};

}  // namespace Core::Pool
