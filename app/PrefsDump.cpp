/*
 * Turns a preference store into one JSON object and prints it, or prints why the file could not be
 * read. DumpPrefs reads the file into a memory store, PrefsJson walks its values, and Entry wraps
 * each one with its type. The browser build answers with an error and status 1.
 */
#include "app/PrefsDump.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/JsonLine.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/MemoryStore.h"
#ifndef __EMSCRIPTEN__
#include "engine/prefs/SqliteStore.h"
#endif

namespace salvo {

namespace {

// Floats keep their full precision (9 significant digits give back the same float).
std::string FloatText(float value) {
  // Infinities become null as well, since JSON can spell neither them nor NaN.
  if (!std::isfinite(value)) return "null";
  return engine::NumberText::General(value, 9);
}

const char* TypeName(const engine::MemoryStore::Value& value) {
  if (std::holds_alternative<std::int32_t>(value)) return "int";
  return std::holds_alternative<float>(value) ? "float" : "string";
}

std::string Entry(const engine::MemoryStore::Value& value) {
  // The value goes in through Raw because PrefsValueJson has already quoted a string; Text would
  // quote it twice and turn the number 140 into a string.
  return JsonLine().Text("type", TypeName(value)).Raw("value", PrefsValueJson(value)).Str();
}

#ifndef __EMSCRIPTEN__
std::string ReasonFor(engine::SqliteStore::OpenProblem problem, const std::string& file) {
  using P = engine::SqliteStore::OpenProblem;
  switch (problem) {
    case P::Missing: return "no such file";
    case P::Damaged: return "not a preference store, or damaged";
    case P::Unreadable: return "cannot be read by this user";
    // Here the path check supplies the wording itself.
    case P::NotAFile: return engine::SqliteStore::CheckPath(file);
    case P::Locked: return "is locked by another program";
    default: return "cannot be read now";
  }
}
#endif

}  // namespace

std::string PrefsValueJson(const engine::MemoryStore::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
  // A further type in Value would make this std::get throw, while TypeName would still call it
  // "string".
  return JsonLine::Quote(std::get<std::string>(value));
}

std::string PrefsJson(const engine::MemoryStore& store) {
  JsonLine object;
  for (const auto& [key, value] : store.Values()) object.Raw(key, Entry(value));
  return object.Str();
}

int DumpPrefs(const std::string& file, std::ostream& out, std::ostream& err) {
#ifdef __EMSCRIPTEN__
  err << "salvo: --dump-prefs " << file << ": the browser has no store files\n";
  (void)out;
  return 1;
#else
  engine::SqliteStore::OpenProblem problem = engine::SqliteStore::OpenProblem::None;
  std::unique_ptr<engine::MemoryStore> copy = engine::SqliteStore::ReadCopy(file, &problem);
  if (!copy) {
    err << "salvo: --dump-prefs " << file << ": " << ReasonFor(problem, file) << "; nothing was changed\n";
    return 1;
  }
  out << PrefsJson(*copy) << "\n";
  return 0;
#endif
}

}  // namespace salvo
