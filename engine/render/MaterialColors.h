#pragma once
// MaterialColors: the renderer's material name -> colour lookup, filled from MaterialLibrary
// assets (later libraries override earlier ones) or set directly. An empty name is the
// default material and reads the fallback colour quietly; an unknown name reads the
// fallback colour (a neutral grey) and logs one warning per name for the lookup's lifetime.
// Each material also keeps its surface (flat unless its library entry names another).

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Color.h"

namespace engine {

class MaterialColors {
 public:
  static constexpr Color kFallback{0.6f, 0.6f, 0.6f, 1.0f};

  void Add(const MaterialLibrary& library);
  void Set(const std::string& name, Color color) {
    colors_[name] = color;
    generation_ = NextGeneration();
  }
  void SetSurface(const std::string& name, MaterialSurface surface) {
    surfaces_[name] = surface;
    generation_ = NextGeneration();
  }
  bool Has(const std::string& name) const { return colors_.count(name) != 0; }
  // Flat for an unknown material.
  MaterialSurface SurfaceOf(const std::string& name) const;

  // The colour of `name`; the fallback when unknown (warns once per name).
  Color Lookup(const std::string& name);
  // The colour of `name`, or `otherwise` when unknown or empty (no warning).
  Color LookupOr(const std::string& name, Color otherwise) const;

  // Taken anew (from one count shared by every lookup) whenever a colour is added or changed:
  // a colour read at one generation holds while the lookup is at it. A copy shares the
  // generation of what it copied, and the colours with it.
  std::uint64_t Generation() const { return generation_; }

  // Fills a lookup from every MaterialLibrary the asset database has.
  static MaterialColors FromContent();

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, MaterialSurface> surfaces_;  // the materials that are not flat
  std::set<std::string> warned_;
  static std::uint64_t NextGeneration();
  std::uint64_t generation_ = NextGeneration();
};

}  // namespace engine
