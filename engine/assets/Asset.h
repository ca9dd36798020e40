#pragma once
// Base of authored records loaded from content/ (settings assets and other data). An asset
// is an engine object, so Ref<T> to it reads null after the database forgets it.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class ContentReader;
class ContentProblems;

class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& DisplayName() const override { return name_; }
  // Content path the asset came from, relative to the content root ("" for in-memory assets).
  const std::string& SourcePath() const { return sourcePath_; }

  // Reads the fields the file gives; fields it leaves out keep their defaults.
  virtual void Read(ContentReader& reader) {}
  // Checks that need other assets (run by AssetDatabase::Validate after every file is read).
  virtual void Validate(ContentProblems& problems) const {}

 private:
  friend class AssetDatabase;
  friend struct AssetOrigin;
  std::string name_;
  std::string sourcePath_;
};

}  // namespace engine
