#pragma once
// PoolData: one pool entry. The authored part is the id, the root the copies are made from
// and the settings; InstanceCount and Parent are filled in by ObjectsPool.
//
// The root is either the name of an object template (the usual case, and the only one
// content can author) or a scene object of the level. A scene-object root is copied by
// instantiating the template it was made from, so it must carry a TemplateOrigin (every
// object made through TemplateOrigin::Instantiate and every pooled copy does).

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolSettings.h"

namespace engine {
class ContentProblems;
class ContentReader;
}  // namespace engine

namespace Core::Pool {

class PoolObject;

struct PoolRoot {
  std::string templateName;
  engine::Ref<engine::SceneObject> sceneObject;

  static PoolRoot Template(std::string name) { return PoolRoot{std::move(name), {}}; }
  static PoolRoot Object(engine::SceneObject* object) { return PoolRoot{{}, object}; }
  bool IsTemplate() const { return !templateName.empty(); }
};

class PoolData {
 public:
  PoolData() = default;
  PoolData(std::string id, PoolRoot root, PoolSettings settings)
      : id(std::move(id)), root(std::move(root)), settings(settings) {}

  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  const PoolRoot& Root() const { return root; }
  void SetRoot(PoolRoot value) { root = std::move(value); }
  const PoolSettings& Settings() const { return settings; }
  void SetSettings(PoolSettings value) { settings = value; }
  // Copies made so far for this entry, prepared and run-time; never decreases.
  int InstanceCount() const { return instanceCount; }
  // The holder under which free copies wait; null until the pool has set the entry up.
  engine::Transform* Parent() const { return parent.Get(); }

  // Reads "id", "template" and the settings keys of one authored entry, and reports
  // unknown keys. Remembers where the entry came from for Validate.
  void Read(engine::ContentReader& reader);
  // Reports a template name that no template is registered under. Call once the program's
  // templates are registered.
  void Validate(engine::ContentProblems& problems) const;

  std::string id;
  PoolRoot root;
  PoolSettings settings;

 private:
  friend class ObjectsPool;

  int instanceCount = 0;
  engine::Ref<engine::Transform> parent;
  // The template's own PoolObject: the scene-object root's, or an inactive instance of the
  // template made on the first GetRoot.
  engine::Ref<PoolObject> rootObject;
  std::string sourceFile;
  std::string sourcePath;
};

}  // namespace Core::Pool
