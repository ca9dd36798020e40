#include "framework/pool/TemplateOrigin.h"

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Core::Pool {

namespace {

// Inside one batch the hooks of the new hierarchy run when it closes, after the origin is
// recorded and the active flag set, so an inactive instance is never awakened.
template <class Adjust>
engine::SceneObject* InstantiateInBatch(std::string_view name, engine::Transform* parent, Adjust adjust) {
  engine::LifecycleBatch batch;
  engine::SceneObject* root = engine::Templates::Instantiate(name, parent);
  if (!root) return nullptr;
  root->AddComponent<TemplateOrigin>(std::string(name));
  adjust(*root);
  return root;
}

}  // namespace

engine::SceneObject* TemplateOrigin::Instantiate(std::string_view name, engine::Transform* parent, bool active) {
  return InstantiateInBatch(name, parent, [active](engine::SceneObject& root) {
    if (!active) root.SetActive(false);
  });
}

engine::SceneObject* TemplateOrigin::Clone(const engine::SceneObject& original) {
  auto* origin = original.GetComponent<TemplateOrigin>();
  if (!origin) {
    engine::Log::Error("Scene object " + original.Name() + " cannot be copied: it was not made from a template!",
                       &original);
    return nullptr;
  }
  const engine::Transform& from = original.GetTransform();
  return InstantiateInBatch(origin->templateName, nullptr, [&](engine::SceneObject& root) {
    root.GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
    root.GetTransform().SetLocalScale(from.LocalScale());
    if (!original.ActiveSelf()) root.SetActive(false);
  });
}

}  // namespace Core::Pool
