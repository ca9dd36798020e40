/*
 * Turns the compiler's type names into readable text for logs and remembers each result. A public
 * lookup searches its own static map first and computes a name only on a miss. Native builds
 * demangle the name and then trim the resulting string, either to the bare class name or to one
 * that keeps its template arguments. Under Emscripten, MangledReader walks the mangled text
 * itself, and whatever it cannot read falls back to that text.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#ifndef __EMSCRIPTEN__
#include <cxxabi.h>
#endif

namespace engine {

namespace {

std::string Shorten(const std::string& full) {
  // Drop template arguments, then everything up to the last namespace separator.
  std::string base = full.substr(0, full.find('<'));
  // The arguments must be gone before this search: in "engine::Foo<game::Ship>" the last "::" lies
  // inside them and would yield "Ship>".
  auto colon = base.rfind("::");
  return colon == std::string::npos ? base : base.substr(colon + 2);
}

// Reads the short name straight from the mangled one. The short name ends at the first
// template argument list, so only the names before it are read. `cut` tells whether one was
// met (the short name then takes no pointer or const suffix).
struct MangledReader {
  // Cursor over the text: `at` moves only forward, and `failed` stays set once raised, after which
  // the returned name is meaningless.
  std::string_view in;
  std::size_t at = 0;
  bool failed = false;

  bool Next(char c) {
    if (at < in.size() && in[at] == c) return ++at, true;
    return false;
  }

  // <length><identifier>
  bool SourceName(std::string& out) {
    std::size_t length = 0, digits = 0;
    while (at < in.size() && in[at] >= '0' && in[at] <= '9') length = length * 10 + static_cast<std::size_t>(in[at++] - '0'), ++digits;
    // Checking the length against what is left keeps a malformed count from reading past the end.
    if (digits == 0 || length > in.size() - at) return false;
    out.assign(in.substr(at, length));
    at += length;
    // Compilers name an unnamed namespace with this prefix, as in "N12_GLOBAL__N_13FooE"; a
    // following name still replaces it.
    if (out.rfind("_GLOBAL__N", 0) == 0) out = "(anonymous namespace)";
    return true;
  }

  static const char* Builtin(char c) {
    switch (c) {
      case 'v': return "void";
      case 'b': return "bool";
      case 'c': return "char";
      case 'a': return "signed char";
      case 'h': return "unsigned char";
      case 's': return "short";
      case 't': return "unsigned short";
      case 'i': return "int";
      case 'j': return "unsigned int";
      case 'l': return "long";
      case 'm': return "unsigned long";
      case 'x': return "long long";
      case 'y': return "unsigned long long";
      case 'n': return "__int128";
      case 'o': return "unsigned __int128";
      case 'f': return "float";
      case 'd': return "double";
      case 'e': return "long double";
      case 'w': return "wchar_t";
      default: return nullptr;
    }
  }

  // Reads one type by recursive descent. Prefix codes are consumed outermost first but their
  // suffixes are added on the way back, so "PKc" becomes "char", then "char const", then "char
  // const*".
  std::string Type(bool& cut) {
    if (at >= in.size()) return failed = true, std::string();
    const char c = in[at];
    if (c == 'P' || c == 'R' || c == 'O' || c == 'K' || c == 'V') {
      ++at;
      std::string inner = Type(cut);
      // Once an argument list was met, the rest of the type is unread, so the bare name goes up
      // without suffixes.
      if (cut) return inner;
      switch (c) {
        case 'P': return inner + "*";
        case 'R': return inner + "&";
        case 'O': return inner + "&&";
        case 'K': return inner + " const";
        default: return inner + " volatile";
      }
    }
    if (const char* name = Builtin(c)) return ++at, name;
    if (c == 'D' && at + 1 < in.size()) {
      // These builtins take two characters; another letter after D leaves name null and ends in
      // the failure below.
      const char* name = in[at + 1] == 'n' ? "decltype(nullptr)" : in[at + 1] == 's' ? "char16_t" : in[at + 1] == 'i' ? "char32_t" : in[at + 1] == 'u' ? "char8_t" : nullptr;
      if (name) return at += 2, name;
    }
    std::string name;
    if (c == 'N') {
      ++at;
      // Qualifiers directly after N belong to the nested name and do not show in the result.
      while (Next('K') || Next('V')) {
      }
      if (Next('S')) {
        // Of the S abbreviations only "St" is read here; a back-reference such as "S_" fails.
        if (!Next('t')) return failed = true, std::string();
        name = "std";
      }
      // Each SourceName call overwrites name, so the last component wins: "N6engine4ShipE" gives
      // "engine", then "Ship". Text that ends without E also stops the loop, because SourceName
      // finds no digits.
      while (!Next('E')) {
        if (at < in.size() && in[at] == 'I') return cut = true, name;
        if (!SourceName(name)) return failed = true, std::string();
      }
      return name;
    }
    // An unnested std type carries its prefix without N: "St9exception" gives "exception".
    if (c == 'S' && at + 1 < in.size() && in[at + 1] == 't') at += 2;
    if (!SourceName(name)) return failed = true, std::string();
    cut = at < in.size() && in[at] == 'I';
    return name;
  }
};

}  // namespace

// Needs a null-terminated type name in the form type_info::name() gives, without a leading "_Z".
// Unread trailing text counts as failure unless an argument list caused the stop.
std::string ShortNameOfMangled(const char* mangled) {
  MangledReader reader{mangled};
  bool cut = false;
  std::string name = reader.Type(cut);
  // A form not read here (functions, arrays, local and unnamed types) keeps its mangled name.
  if (reader.failed || (!cut && reader.at != reader.in.size())) return Shorten(mangled);
  return name;
}

namespace {

std::string ShortName(const char* mangled) {
#ifdef __EMSCRIPTEN__
  // The page leaves the demangler out: it is a large part of the program.
  return ShortNameOfMangled(mangled);
#else
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so the owner must release it with std::free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return Shorten(status == 0 && out ? std::string(out.get()) : std::string(mangled));
#endif
}

// Every "name::" qualifier dropped, template arguments kept:
// "std::shared_ptr<game::Ship>" -> "shared_ptr<Ship>".
std::string WithoutQualifiers(const std::string& full) {
  std::string out;
  // Index in `out` where the current identifier begins. On "::" everything from there is erased,
  // which removes one qualifier at a time while text before it, such as "shared_ptr<", stays.
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      out.erase(wordStart);
      ++i;
      continue;
    }
    out.push_back(c);
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) wordStart = out.size();
  }
  return out;
}

std::string ArgumentsName(const char* mangled) {
#ifdef __EMSCRIPTEN__
  // No demangler in the page: a template's arguments are shown in their mangled form.
  std::string shortName = ShortNameOfMangled(mangled);
  // Adding the whole mangled text keeps instances apart: "N6engine3FooIiEE" gives "Foo
  // (N6engine3FooIiEE)".
  return std::string_view(mangled).find('I') == std::string_view::npos ? shortName : shortName + " (" + mangled + ")";
#else
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return WithoutQualifiers(status == 0 && out ? std::string(out.get()) : std::string(mangled));
#endif
}

}  // namespace

// The returned reference stays valid as the cache grows, since std::map does not move its elements
// and nothing here erases them.
const std::string& TypeNameWithArguments(const std::type_info& type) {
  static std::map<std::type_index, std::string> cache;
  auto it = cache.find(std::type_index(type));
  if (it != cache.end()) return it->second;
  return cache.emplace(std::type_index(type), ArgumentsName(type.name())).first->second;
}

const std::string& ShortTypeName(const std::type_info& type) {
  // Separate from the other cache because the same type maps to a different text there.
  static std::map<std::type_index, std::string> cache;
  auto it = cache.find(std::type_index(type));
  if (it != cache.end()) return it->second;
  return cache.emplace(std::type_index(type), ShortName(type.name())).first->second;
}

}  // namespace engine
