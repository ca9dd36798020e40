#pragma once
// Problems found while reading content: one line each, "file: json path: what is wrong".

#include <string>
#include <vector>

namespace engine {

class ContentProblems {
 public:
  void Add(const std::string& file, const std::string& jsonPath, const std::string& message);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  std::size_t Count() const { return lines_.size(); }
  // Writes every problem as an error line of the engine log.
  void LogAll() const;
  void Append(const ContentProblems& other);

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine
