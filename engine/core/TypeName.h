#pragma once
// Short type names for log lines: the class name without namespace or template arguments
// ("engine::Foo<int>" -> "Foo"). Computed once per type and cached.

#include <string>
#include <typeinfo>

namespace engine {

const std::string& ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeNameOf() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
