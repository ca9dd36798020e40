#pragma once
// The built-in asset folder: every authored record is a JSON file under the content root
// with a "type" (the short class name of the asset, "EventisSettings") and an optional
// "name" (default: the file name without extension).
//
// LoadAll<T>() loads every file of T's type once, in path order, and hands out the same
// objects on later calls. The database owns every asset it loaded or adopted; Reset()
// deletes them (every Ref to them then reads null). Problems found while reading are
// logged as error lines and kept in Problems().

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentProblems.h"
#include "engine/core/TypeName.h"

namespace engine {

class AssetDatabase {
 public:
  // Default: $SALVO_CONTENT_DIR, else the source tree's content folder.
  static void SetContentRoot(std::string path);
  static const std::string& ContentRoot();

  // An in-memory content file (tests, tools); replaces a file of the same relative path.
  static void AddFile(const std::string& relativePath, const std::string& text);

  template <class T>
  static std::vector<T*> LoadAll() {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
    std::vector<T*> out;
    for (Asset* a : LoadAllOfType(ShortTypeNameOf<T>(), [] { return std::unique_ptr<Asset>(new T()); })) {
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
    }
    return out;
  }

  // The asset of type T with this name, or null.
  template <class T>
  static T* Find(std::string_view name) {
    for (T* t : LoadAll<T>()) {
      if (t->Name() == name) return t;
    }
    return nullptr;
  }

  // The asset of a registered type (AssetTypes) with this name, or null.
  static Asset* FindByName(std::string_view typeName, std::string_view name);
  // The same for a type known here; it needs no registration.
  template <class T>
  static T* FindAs(std::string_view name) {
    return Find<T>(name);
  }

  // Loads every content file and checks it: JSON that parses, a registered type, fields of
  // the right types and ranges, unique names per type, references that name an existing asset
  // of the right type, each asset's own checks (Asset::Validate), and at least one asset of
  // every type in `requiredTypes`. Returns every problem found (an empty result: valid).
  static ContentProblems Validate(const std::vector<std::string>& requiredTypes = {});

  // Takes ownership of an asset made in memory; it lives until Reset().
  template <class T>
  static T* Adopt(std::unique_ptr<T> asset) {
    T* raw = asset.get();
    AdoptAsset(std::unique_ptr<Asset>(asset.release()));
    return raw;
  }

  // Relative paths of the content files, and the type each names ("" when unreadable).
  struct FileInfo {
    std::string path;
    std::string type;
  };
  static std::vector<FileInfo> Files();

  static const ContentProblems& Problems();
  static void Reset();

 private:
  using Factory = std::unique_ptr<Asset> (*)();
  static std::vector<Asset*> LoadAllOfType(const std::string& typeName, Factory factory);
  static void AdoptAsset(std::unique_ptr<Asset> asset);
};

}  // namespace engine
