/*
 * Folds each content file's relative path and then its bytes into one running 64-bit value, so a
 * renamed file shows up in the hash as well as an edited one.
 */
#include "app/ContentHash.h"

#include <cstdint>
#include <cstdio>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FileText.h"
#include "engine/assets/FolderFiles.h"

namespace salvo {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const std::string& bytes) {
  // Read as unsigned, so a byte above 0x7F is not sign-extended into the upper bits where plain
  // char is signed.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= kFnvPrime;
  }
  // A zero byte between parts, so that "ab"+"c" and "a"+"bc" differ.
  hash *= kFnvPrime;
}

}  // namespace

std::string ContentHash() {
  const std::string root = engine::AssetDatabase::ContentRoot();
  std::uint64_t hash = kFnvOffset;
  std::string bytes;
  for (const std::string& file : engine::FilesUnder(root, "")) {
    Mix(hash, file);
    engine::ReadFileText(root + "/" + file, bytes);
    Mix(hash, bytes);
  }
  // Sixteen digits and the terminator; zero padding keeps small values at full length.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace salvo
