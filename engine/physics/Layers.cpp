/*
 * Holds one shared array of layer names, reached through Names(), which builds it with the
 * defaults on first use.
 */
#include "engine/physics/Layers.h"

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

std::array<std::string, Layers::Count> DefaultNames() {
  std::array<std::string, Layers::Count> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = DefaultNames();
  // Static, so the reset hook is added once, on the first call.
  static const EventToken onReset = EngineRuntime::ResetHooks().Add([] { Layers::ResetToDefaults(); });
  (void)onReset;
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold "", so without this check an empty name would match slot 3 in the default
  // table.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < Count; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= Count) return empty;
  return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= Count) return;
  Names()[layer] = std::move(name);
}

// Assigns into the existing array, so references from LayerToName stay valid but read the new
// text.
void Layers::ResetToDefaults() { Names() = DefaultNames(); }

}  // namespace engine
