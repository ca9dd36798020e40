/*
 * Keeps a name to builder map for the whole program and runs a builder on a new root object on
 * request.
 */
#include "engine/assets/Templates.h"

#include <map>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The transparent std::less<> lets find take a string_view without making a string. The first call
// also adds the reset hook that empties the map, once only.
std::map<std::string, Templates::Builder, std::less<>>& Builders() {
  static std::map<std::string, Templates::Builder, std::less<>> builders;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    EngineRuntime::ResetHooks().Add([] { builders.clear(); });
  }
  return builders;
}

}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool Templates::IsRegistered(std::string_view name) { return Builders().find(name) != Builders().end(); }

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (const auto& [name, _] : Builders()) out.push_back(name);
  return out;
}

SceneObject* Templates::Instantiate(std::string_view name, Transform* parent) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::Error("Template \"" + std::string(name) + "\" is not registered");
    return nullptr;
  }
  // A copy, so the builder stays alive if it registers its own name again or clears the map while
  // it runs.
  Builder builder = it->second;
  // Opened before the root is created, and closed only on return, after the builder has finished.
  LifecycleBatch batch;
  SceneObject* root = SceneObject::Create(std::string(name), parent);
  builder(*root);
  return root;
}

void Templates::Clear() { Builders().clear(); }

}  // namespace engine
