#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

namespace engine {

namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string Shorten(const std::string& full) {
  // Drop template arguments, then everything up to the last namespace separator.
  std::string base = full.substr(0, full.find('<'));
  auto colon = base.rfind("::");
  return colon == std::string::npos ? base : base.substr(colon + 2);
}

}  // namespace

const std::string& ShortTypeName(const std::type_info& type) {
  static std::map<std::type_index, std::string> cache;
  auto it = cache.find(std::type_index(type));
  if (it != cache.end()) return it->second;
  return cache.emplace(std::type_index(type), Shorten(Demangle(type.name()))).first->second;
}

}  // namespace engine
