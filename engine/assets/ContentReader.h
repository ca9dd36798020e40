#pragma once
// Typed, checked reading of one JSON object of a content file.
//
// Each Read leaves `out` untouched when the key is absent (the record's own initialisers are
// the defaults, in one place) and records a problem when the value has the wrong type or is
// out of range. Finish() reports keys that nothing read, which catches misspelt fields.
//
// Numbers: a range is inclusive at both ends and is said in the problem ("/health: value 0
// is outside 1..1000"); a vector's range holds for each component ("/size/0: ..."). A value
// read as a float is compared as the float it becomes (0.1 meets a bound of 0.1f). A float
// must also be one the game can compute with: at most 3.4e38 either way and no denormal
// (a nonzero value below 1.2e-38 either way). -0 counts as 0: it passes a range from 0 and
// is stored as +0, and fails a range that starts above 0. A whole number must be whole.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/ContentProblems.h"
#include "engine/assets/JsonValue.h"
#include "engine/core/Function.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class ContentReader {
 public:
  ContentReader(const JsonValue& object, std::string file, std::string jsonPath, ContentProblems& problems);

  bool Has(std::string_view key) const;
  const std::string& File() const { return file_; }
  const std::string& JsonPath() const { return path_; }
  ContentProblems& Problems() const { return *problems_; }
  void Problem(std::string_view key, const std::string& message) const;

  void Read(std::string_view key, bool& out);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, int& out, int min, int max);
  void Read(std::string_view key, float& out);
  void Read(std::string_view key, float& out, float min, float max);
  void Read(std::string_view key, std::string& out);
  void Read(std::string_view key, Vector2& out);
  void Read(std::string_view key, Vector2& out, float min, float max);
  void Read(std::string_view key, Vector3& out);
  void Read(std::string_view key, std::vector<std::string>& out);
  void Read(std::string_view key, std::vector<int>& out);
  void Read(std::string_view key, std::vector<int>& out, int min, int max);
  void Read(std::string_view key, std::vector<float>& out);
  void Read(std::string_view key, std::vector<float>& out, float min, float max);

  // An enumeration written by name; `names[i]` is the name of value i.
  template <class E>
  void ReadEnum(std::string_view key, E& out, const std::vector<std::string_view>& names) {
    int index = static_cast<int>(out);
    if (ReadName(key, index, names)) out = static_cast<E>(index);
  }

  // The name of another asset of type `typeName`. Whether it exists is checked when all
  // content is validated (AssetDatabase::Validate), so files may refer to each other freely.
  void ReadReference(std::string_view key, std::string& out, std::string_view typeName);
  void ReadReferences(std::string_view key, std::vector<std::string>& out, std::string_view typeName);

  // A nested object; `read` gets a reader for it. Absent: nothing happens.
  void ReadObject(std::string_view key, const Function<void(ContentReader&)>& read);
  // An array of objects; `read` is called for each with its index. Absent: nothing happens.
  void ReadObjects(std::string_view key, const Function<void(ContentReader&, std::size_t)>& read);

  // Reports keys of the object that no Read asked for; `ignored` lists keys handled elsewhere.
  void Finish(std::initializer_list<std::string_view> ignored = {});

 private:
  // The problem texts of the number checks above: empty when `v` is fine.
  static std::string RangeProblem(double v, float min, float max);
  static std::string FloatProblem(double v);
  static std::string RangeText(double min, double max);
  // The fewest digits that read back as `v` (whole numbers as integers).
  static std::string Describe(double v);

  const JsonValue* Find(std::string_view key);
  const JsonValue* FindArray(std::string_view key);
  static float AsFloat(double v);
  bool ReadName(std::string_view key, int& index, const std::vector<std::string_view>& names);
  std::string PathOf(std::string_view key) const;
  bool ReadNumber(std::string_view key, double& out);

  const JsonValue& object_;
  std::string file_;
  std::string path_;
  ContentProblems* problems_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace engine
