#pragma once
// Problems found while reading content: one line each, "file: json path: what is wrong".

#include <string>
#include <vector>

namespace engine {

// A name in one file that must be the name of an asset of some type.
struct ContentReference {
  std::string file;
  std::string jsonPath;
  std::string name;
  std::string typeName;
};

class ContentProblems {
 public:
  void Add(const std::string& file, const std::string& jsonPath, const std::string& message);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  std::size_t Count() const { return lines_.size(); }
  // Writes every problem as an error line of the engine log.
  void LogAll() const;
  void Append(const ContentProblems& other);

  void AddReference(ContentReference reference) { references_.push_back(std::move(reference)); }
  const std::vector<ContentReference>& References() const { return references_; }

 private:
  std::vector<std::string> lines_;
  std::vector<ContentReference> references_;
};

}  // namespace engine
