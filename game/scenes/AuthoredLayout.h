#pragma once
// Layout records (LevelLayout, LevelScreensLayout, CellLayout) are optional content: a
// builder asks for the authored record by name and, when the content has none, gets the
// record's built-in values (its member initialisers), with one warning line per content load.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

template <class T>
class AuthoredLayout {
 public:
  // The record lives until the content is reset: use it within one build, keep no pointer.
  static const T& Find(std::string_view name) {
    if (const T* authored = engine::AssetDatabase::Find<T>(name)) return *authored;
    // The database owns the stand-in, so a content reset drops it and the next miss warns again.
    static engine::Ref<T> builtIn;
    if (!builtIn) {
      const std::string& type = engine::ShortTypeNameOf<T>();
      engine::Log::Warning(type + ": the content has no " + type + " \"" + std::string(name) + "\"; using the built-in layout");
      builtIn = engine::AssetDatabase::Adopt(std::make_unique<T>());
    }
    return *builtIn.Get();
  }
};
