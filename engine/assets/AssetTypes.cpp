/*
 * Keeps one process-wide map from type name to factory, which the static methods fill, search,
 * list and empty.
 */
#include "engine/assets/AssetTypes.h"

#include <map>

namespace engine {

namespace {

// Built on the first call, so a registration made during static initialisation already finds a
// constructed map.
std::map<std::string, AssetTypes::Factory, std::less<>>& Table() {
  static std::map<std::string, AssetTypes::Factory, std::less<>> table;
  return table;
}

}  // namespace

void AssetTypes::Add(const std::string& typeName, Factory factory) { Table()[typeName] = factory; }

AssetTypes::Factory AssetTypes::Find(std::string_view typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> AssetTypes::Names() {
  std::vector<std::string> out;
  for (const auto& [name, _] : Table()) out.push_back(name);
  return out;
}

void AssetTypes::Clear() { Table().clear(); }

}  // namespace engine
