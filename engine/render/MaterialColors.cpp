/*
 * Keeps colours and surfaces by material name in two maps, with a generation number that tells
 * callers when a remembered answer is out of date. Add writes a library over what is there and
 * then takes a new generation, and FromContent repeats that for each loaded library in order.
 * Reads never change the generation.
 */
#include "engine/render/MaterialColors.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

void MaterialColors::Add(const MaterialLibrary& library) {
  for (const MaterialEntry& e : library.materials) {
    colors_[e.name] = e.color;
    // Erasing matters when a later library makes a misty material flat again: the earlier surface
    // would otherwise survive.
    if (e.surface == MaterialSurface::Flat) {
      surfaces_.erase(e.name);
    } else {
      surfaces_[e.name] = e.surface;
    }
  }
  generation_ = NextGeneration();
}

// The engine runs on one thread.
std::uint64_t MaterialColors::NextGeneration() {
  // The first number given out is 1, so a ColorMemo's initial 0 matches no lookup.
  static std::uint64_t last = 0;
  return ++last;
}

Color MaterialColors::Lookup(const std::string& name) {
  if (name.empty()) return kFallback;
  auto it = colors_.find(name);
  if (it != colors_.end()) return it->second;
  if (warned_.insert(name).second) Log::Warning("Unknown material '" + name + "': drawn in grey");
  return kFallback;
}

Color MaterialColors::LookupOr(const std::string& name, Color otherwise) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? otherwise : it->second;
}

MaterialSurface MaterialColors::SurfaceOf(const std::string& name) const {
  auto it = surfaces_.find(name);
  return it == surfaces_.end() ? MaterialSurface::Flat : it->second;
}

MaterialColors MaterialColors::FromContent() {
  MaterialColors colors;
  for (const MaterialLibrary* library : AssetDatabase::LoadAll<MaterialLibrary>()) colors.Add(*library);
  return colors;
}

}  // namespace engine
