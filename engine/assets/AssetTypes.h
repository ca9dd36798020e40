#pragma once
// The asset types the program knows, by the type name content files give. The program
// registers each of its asset types once at start-up; validation and loading by name use
// the registry to make the right object for a file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/TypeName.h"

namespace engine {

class AssetTypes {
 public:
  using Factory = std::unique_ptr<Asset> (*)();

  template <class T>
  static void Register() {
    Add(ShortTypeNameOf<T>(), [] { return std::unique_ptr<Asset>(new T()); });
  }
  static void Add(const std::string& typeName, Factory factory);
  static Factory Find(std::string_view typeName);
  static bool IsRegistered(std::string_view typeName) { return Find(typeName) != nullptr; }
  static std::vector<std::string> Names();
  static void Clear();
};

}  // namespace engine
