/*
 * Collects problem lines and references to other assets in the order they arrive, then merges or
 * logs them.
 */
#include "engine/assets/ContentProblems.h"

#include "engine/core/Log.h"

namespace engine {

void ContentProblems::Add(const std::string& file, const std::string& jsonPath, const std::string& message) {
  lines_.push_back(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message);
}

void ContentProblems::LogAll() const {
  for (const auto& line : lines_) Log::Error(line);
}

}  // namespace engine

namespace engine {

// Copies the references along with the lines, so they can still be checked from the merged result.
void ContentProblems::Append(const ContentProblems& other) {
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  references_.insert(references_.end(), other.references_.begin(), other.references_.end());
}

}  // namespace engine
