#pragma once
// Short type names for log lines: the class name without namespace or template arguments
// ("engine::Foo<int>" -> "Foo"). Computed once per type and cached.

#include <string>
#include <typeinfo>

namespace engine {

const std::string& ShortTypeName(const std::type_info& type);
// The name with its template arguments and without namespaces ("shared_ptr<Ship>"), for a
// log line that must tell two instances of one template apart. Cached like the short name.
const std::string& TypeNameWithArguments(const std::type_info& type);

// The same short name read from a mangled type name without a demangler, as the web build
// does; forms it does not read (functions, arrays, local and unnamed types) come back as the
// mangled text, shortened the same way.
std::string ShortNameOfMangled(const char* mangled);

template <class T>
const std::string& ShortTypeNameOf() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
