/*
 * Keeps one process-wide table of JSON content files and the assets built from them. The first
 * query indexes: it walks the content root, parses each file for its type, then lays the in-memory
 * files over the result. Assets are built later, when their type is asked for or everything is
 * validated, and are cached by path. Problems from both stages gather in one shared list. Reset
 * empties all of this except the content root, and the next query indexes again.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/FileText.h"
#include "engine/assets/FolderFiles.h"
#include "engine/assets/JsonText.h"
#include "engine/core/FrameLoop.h"

#ifndef SALVO_SOURCE_CONTENT_DIR
#define SALVO_SOURCE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

struct ContentFile {
  std::string path;  // relative to the content root, '/' separated
  JsonValue json;
  std::string type;
  // Stays false when the text is not a JSON object with a string "type"; such a file is still
  // listed by Files() but is not loaded.
  bool readable = false;
};

struct DatabaseState {
  std::string root;
  bool indexed = false;
  std::map<std::string, ContentFile> files;         // by relative path
  std::map<std::string, std::string> overlay;       // in-memory files by relative path
  std::map<std::string, std::unique_ptr<Asset>> loaded;  // by relative path
  std::vector<std::unique_ptr<Asset>> adopted;
  ContentProblems problems;
  bool resetHooked = false;
};

DatabaseState& State() {
  static DatabaseState state;
  // The flag is set before the hook is added and Reset leaves it alone, so the hook is registered
  // once however often content is reset.
  if (!state.resetHooked) {
    state.resetHooked = true;
    EngineRuntime::ResetHooks().Add([] { AssetDatabase::Reset(); });
  }
  return state;
}

std::string DefaultRoot() {
  const char* env = std::getenv("SALVO_CONTENT_DIR");
  return env && *env ? std::string(env) : std::string(SALVO_SOURCE_CONTENT_DIR);
}

void Describe(ContentFile& file, const std::string& text, ContentProblems& problems) {
  std::string error, errorPath;
  if (!ParseJson(text, file.json, error, &errorPath)) {
    problems.Add(file.path, errorPath, error);
    return;
  }
  if (!file.json.IsObject()) {
    problems.Add(file.path, "", "expected a JSON object");
    return;
  }
  const JsonValue* type = file.json.Find("type");
  if (!type || !type->IsString()) {
    problems.Add(file.path, "/type", "missing asset type");
    return;
  }
  file.type = type->Text();
  file.readable = true;
}

void AddFileText(DatabaseState& s, const std::string& path, const std::string& text) {
  ContentFile file;
  file.path = path;
  Describe(file, text, s.problems);
  s.files[path] = std::move(file);
}

void Index(DatabaseState& s) {
  if (s.indexed) return;
  s.indexed = true;
  if (s.root.empty()) s.root = DefaultRoot();
  // Content given only in memory (tests) needs no folder.
  if (s.overlay.empty() && !IsFolder(s.root)) {
    s.problems.Add(s.root, "", "no such folder: the content folder does not exist or is not a folder");
  }
  for (const std::string& rel : FilesUnder(s.root, ".json")) {
    std::string text;
    // A file that cannot be opened leaves the text empty, which then fails to parse and is
    // recorded as a problem under its path.
    ReadFileText(s.root + "/" + rel, text);
    AddFileText(s, rel, text);
  }
  // Runs after the folder walk so that an in-memory file replaces the disk file of the same path.
  for (const auto& [path, text] : s.overlay) AddFileText(s, path, text);
}

}  // namespace

void AssetDatabase::SetContentRoot(std::string path) {
  // Reset keeps the root but drops the in-memory files, so set the root before calling AddFile.
  Reset();
  State().root = std::move(path);
}

const std::string& AssetDatabase::ContentRoot() {
  DatabaseState& s = State();
  if (s.root.empty()) s.root = DefaultRoot();
  return s.root;
}

void AssetDatabase::AddFile(const std::string& relativePath, const std::string& text) {
  DatabaseState& s = State();
  s.overlay[relativePath] = text;
  // Destroys the asset built from the old text, so raw pointers to it must not be used afterwards;
  // the next load builds a new one.
  s.loaded.erase(relativePath);
  if (s.indexed) AddFileText(s, relativePath, text);
}

struct AssetOrigin {
  static void Set(Asset& asset, const std::string& path, std::string name) {
    asset.sourcePath_ = path;
    asset.name_ = std::move(name);
  }
};

namespace {

Asset* LoadFile(DatabaseState& s, ContentFile& file, AssetTypes::Factory factory) {
  auto found = s.loaded.find(file.path);
  if (found != s.loaded.end()) return found->second.get();
  std::unique_ptr<Asset> asset = factory();
  // The file stem goes in first as the fallback and a string "name" then replaces it, both before
  // Read, so the asset has its name and path while reading.
  AssetOrigin::Set(*asset, file.path, FileStem(file.path));
  const JsonValue* name = file.json.Find("name");
  if (name && name->IsString()) AssetOrigin::Set(*asset, file.path, name->Text());
  // A separate list for this file keeps LogAll from logging the problems of earlier files again.
  ContentProblems problems;
  ContentReader reader(file.json, file.path, "", problems);
  asset->Read(reader);
  reader.Finish({"type", "name"});
  problems.LogAll();
  s.problems.Append(problems);
  Asset* raw = asset.get();
  s.loaded[file.path] = std::move(asset);
  return raw;
}

}  // namespace

std::vector<Asset*> AssetDatabase::LoadAllOfType(const std::string& typeName, Factory factory) {
  DatabaseState& s = State();
  Index(s);
  std::vector<Asset*> out;
  for (auto& [path, file] : s.files) {
    if (file.readable && file.type == typeName) out.push_back(LoadFile(s, file, factory));
  }
  return out;
}

Asset* AssetDatabase::FindByName(std::string_view typeName, std::string_view name) {
  AssetTypes::Factory factory = AssetTypes::Find(typeName);
  if (!factory) return nullptr;
  for (Asset* a : LoadAllOfType(std::string(typeName), factory)) {
    if (a->Name() == name) return a;
  }
  return nullptr;
}

ContentProblems AssetDatabase::Validate(const std::vector<std::string>& requiredTypes) {
  DatabaseState& s = State();
  Index(s);
  std::map<std::string, std::map<std::string, std::string>> namesByType;  // type -> name -> path
  std::vector<Asset*> assets;
  // Kept out of the shared list so that validating twice does not report these problems twice.
  ContentProblems structural;
  for (auto& [path, file] : s.files) {
    if (!file.readable) continue;
    AssetTypes::Factory factory = AssetTypes::Find(file.type);
    if (!factory) {
      structural.Add(path, "/type", "unknown asset type \"" + file.type + "\"");
      continue;
    }
    Asset* asset = LoadFile(s, file, factory);
    assets.push_back(asset);
    // emplace keeps the first path when the name is taken: if a/Boat.json and b/Boat.json have one
    // type and no "name", both are called Boat, and the problem is put on b/Boat.json and points
    // to a/Boat.json.
    auto [it, inserted] = namesByType[file.type].emplace(asset->Name(), path);
    if (!inserted) structural.Add(path, "/name", "duplicate name \"" + asset->Name() + "\" (also in " + it->second + ")");
  }
  ContentProblems found;
  // Copied only now, because loading the assets above may have added field problems to the shared
  // list.
  found.Append(s.problems);  // JSON that did not parse, fields of the wrong type or range
  found.Append(structural);
  for (const ContentReference& ref : s.problems.References()) {
    auto byType = namesByType.find(ref.typeName);
    if (byType == namesByType.end() || byType->second.count(ref.name) == 0) {
      found.Add(ref.file, ref.jsonPath, "unknown " + ref.typeName + " \"" + ref.name + "\"");
    }
  }
  for (Asset* asset : assets) asset->Validate(found);
  for (const std::string& type : requiredTypes) {
    if (namesByType.count(type) == 0) found.Add("content", "", "missing file: no asset of type " + type);
  }
  return found;
}

void AssetDatabase::AdoptAsset(std::unique_ptr<Asset> asset) { State().adopted.push_back(std::move(asset)); }

std::vector<AssetDatabase::FileInfo> AssetDatabase::Files() {
  DatabaseState& s = State();
  Index(s);
  std::vector<FileInfo> out;
  for (const auto& [path, file] : s.files) out.push_back({path, file.type});
  return out;
}

const ContentProblems& AssetDatabase::Problems() {
  DatabaseState& s = State();
  // Only indexing is forced here, so problems with an asset's fields appear once that asset has
  // been loaded.
  Index(s);
  return s.problems;
}

void AssetDatabase::Reset() {
  DatabaseState& s = State();
  s.loaded.clear();
  s.adopted.clear();
  s.files.clear();
  s.overlay.clear();
  s.problems = ContentProblems{};
  s.indexed = false;
}

}  // namespace engine
