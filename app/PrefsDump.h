#pragma once
// The store dump of the executable (salvo --dump-prefs --prefs FILE): every key of the store
// file with its type and value, as one JSON object on one line, keys in order:
//   {"CURRENCY":{"type":"int","value":140},"PLAYER_SHIPS":{"type":"string","value":"2$1"}}
// Types are the store's own: "int", "float" (a NaN is written null) and "string". The file
// is read through SqliteStore::ReadCopy, so nothing is made, moved or written. A missing file,
// one that is no store, or one that cannot be read gives one line on `err`,
// "salvo: --dump-prefs FILE: ...", and status 1.

#include <iosfwd>
#include <string>

#include "engine/prefs/MemoryStore.h"

namespace salvo {

int DumpPrefs(const std::string& file, std::ostream& out, std::ostream& err);
// The object for a store's values, without a line end.
std::string PrefsJson(const engine::MemoryStore& store);
// One stored value as JSON: a number, a string, or null for a float NaN.
std::string PrefsValueJson(const engine::MemoryStore::Value& value);

}  // namespace salvo
