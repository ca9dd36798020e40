/*
 * Turns the fields of one parsed JSON object into typed values and notes what is wrong in a
 * ContentProblems that nested readers share. Find marks a key as seen; the value then passes a
 * kind check and, for numbers, a range check before it is assigned, so in the Read overloads a
 * rejected value leaves the output as it was. Nested objects get a child reader with a longer path
 * and its own set of seen keys. Finish compares the object's keys with that set, so it has to come
 * after the reads.
 */
#include "engine/assets/ContentReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

// The article is part of the text, so that messages read "expected a number, found a string". A
// kind not listed is worded as a number.
const char* KindName(const JsonValue& v) {
  switch (v.Type()) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "a boolean";
    case JsonValue::Kind::String: return "a string";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::Object: return "an object";
    default: return "a number";
  }
}

}  // namespace

// Whole numbers as integers, others with the fewest digits that read back as the same value
// (as the same float for a bound given as a float), so a designer sees what the file says:
// "1000000000", "-0", "0.1", "1e-320".
std::string ContentReader::Describe(double v) {
  // Zero goes first because the integer conversion below would lose the sign of -0.
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  // Below 1e15 the cast to long long cannot overflow; larger whole numbers take the
  // shortest-digits path, so 1e20 is not spelt out in full.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  // The size test has to come before the cast, since converting a double beyond float range is
  // undefined. A bound of 0.1f widens to about 0.100000001490116; compared as a float it already
  // matches at one digit and prints as 0.1.
  bool isFloat = std::fabs(v) <= FLT_MAX && static_cast<double>(static_cast<float>(v)) == v;
  std::string text;
  // 17 significant digits are enough to restore a double exactly, so the loop needs to go no
  // further.
  for (int digits = 1; digits <= 17; ++digits) {
    text = NumberText::General(v, digits);
    double back = NumberText::ParseDouble(text.c_str());
    bool same = isFloat ? std::fabs(back) <= FLT_MAX && static_cast<float>(back) == static_cast<float>(v) : back == v;
    if (same) break;
  }
  return text;
}

std::string ContentReader::RangeText(double min, double max) { return Describe(min) + ".." + Describe(max); }

// What keeps a JSON number from being a float the game can compute with; empty when nothing.
// Denormals are refused, not rounded: no designer means one, and they are slow to compute with.
std::string ContentReader::FloatProblem(double v) {
  if (std::fabs(v) > FLT_MAX) return "value " + Describe(v) + " is too large (a float holds at most 3.4e38 either way)";
  // FLT_MIN is the smallest normal float, so 1e-40 is refused here while an exact 0 passes.
  if (v != 0 && std::fabs(v) < FLT_MIN) {
    return "value " + Describe(v) + " is too close to zero (write 0, or at least 1.2e-38 either way)";
  }
  return {};
}

// The value is compared as the float it becomes, so that a file's 0.1 meets a bound of 0.1f.
std::string ContentReader::RangeProblem(double v, float min, float max) {
  // The overloads without a range pass the full float range. Leaving here gives 1e39 the "too
  // large" text instead of a range nobody wrote.
  if (min <= -FLT_MAX && max >= FLT_MAX) return FloatProblem(v);
  // -0 equals 0: it passes a range from 0 (and is stored as +0) and fails one above 0.
  bool outside = std::fabs(v) > FLT_MAX;
  // Only a value that fits is cast. As doubles, 0.1 is less than 0.1f and would fail a minimum of
  // 0.1f; as floats the two are equal.
  if (!outside) {
    float f = static_cast<float>(v);
    outside = f < min || f > max;
  }
  if (outside) return "value " + Describe(v) + " is outside " + RangeText(min, max);
  // A value inside the range can still be a denormal: 1e-40 passes 0..1 and is caught here.
  return FloatProblem(v);
}

// The object is held by reference and the problems by pointer, so both must outlive the reader.
ContentReader::ContentReader(const JsonValue& object, std::string file, std::string jsonPath,
                             ContentProblems& problems)
    : object_(object), file_(std::move(file)), path_(std::move(jsonPath)), problems_(&problems) {}

// The key may itself hold a slash: the array reads pass "size/0" to get "/size/0".
std::string ContentReader::PathOf(std::string_view key) const { return path_ + "/" + std::string(key); }

// An empty key places the problem at the object itself.
void ContentReader::Problem(std::string_view key, const std::string& message) const {
  problems_->Add(file_, key.empty() ? path_ : PathOf(key), message);
}

// Does not mark the key as seen, so a key that is tested here but never read is still reported by
// Finish.
bool ContentReader::Has(std::string_view key) const {
  return object_.Find(key) != nullptr;
}

// Marks the key before its value is checked, so a field of the wrong type is not reported a second
// time as unknown.
const JsonValue* ContentReader::Find(std::string_view key) {
  seen_.insert(std::string(key));
  return object_.Find(key);
}

// False means either an absent key, which is silent, or a wrong kind, which is already recorded;
// callers just return.
bool ContentReader::ReadNumber(std::string_view key, double& out) {
  const JsonValue* v = Find(key);
  if (!v) return false;
  if (!v->IsNumber()) {
    Problem(key, std::string("expected a number, found ") + KindName(*v));
    return false;
  }
  out = v->Number();
  return true;
}

void ContentReader::Read(std::string_view key, bool& out) {
  const JsonValue* v = Find(key);
  if (!v) return;
  if (!v->IsBoolean()) {
    Problem(key, std::string("expected a boolean, found ") + KindName(*v));
    return;
  }
  out = v->Boolean();
}

void ContentReader::Read(std::string_view key, int& out) {
  Read(key, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void ContentReader::Read(std::string_view key, int& out, int min, int max) {
  double d = 0;
  if (!ReadNumber(key, d)) return;
  // The test is on the value and not its spelling: 2.0 is accepted as 2, and 2.5 is refused.
  if (d != std::floor(d)) {
    Problem(key, "expected a whole number, found " + Describe(d));
    return;
  }
  // A double holds every 32-bit int exactly, so this comparison loses nothing and the cast below
  // cannot overflow.
  if (d < min || d > max) {
    Problem(key, "value " + Describe(d) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return;
  }
  out = static_cast<int>(d);
}

void ContentReader::Read(std::string_view key, float& out) {
  Read(key, out, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

void ContentReader::Read(std::string_view key, float& out, float min, float max) {
  double d = 0;
  if (!ReadNumber(key, d)) return;
  std::string problem = RangeProblem(d, min, max);
  if (!problem.empty()) {
    Problem(key, problem);
    return;
  }
  out = AsFloat(d);
}

// -0 is stored as +0, so that no division or sign test further on sees a negative zero.
float ContentReader::AsFloat(double v) { return v == 0 ? 0.0f : static_cast<float>(v); }

void ContentReader::Read(std::string_view key, std::string& out) {
  const JsonValue* v = Find(key);
  if (!v) return;
  if (!v->IsString()) {
    Problem(key, std::string("expected a string, found ") + KindName(*v));
    return;
  }
  out = v->Text();
}

void ContentReader::Read(std::string_view key, Vector2& out) {
  Read(key, out, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

void ContentReader::Read(std::string_view key, Vector2& out, float min, float max) {
  std::vector<float> values;
  Read(key, values, min, max);
  // Nothing was read, or the problem is already recorded, so no wrong count is reported on top of
  // it.
  if (values.empty()) return;
  if (values.size() != 2) {
    Problem(key, "expected 2 numbers, found " + std::to_string(values.size()));
    return;
  }
  out = {values[0], values[1]};
}

void ContentReader::Read(std::string_view key, Vector3& out) {
  std::vector<float> values;
  Read(key, values);
  if (values.empty()) return;
  if (values.size() != 3) {
    Problem(key, "expected 3 numbers, found " + std::to_string(values.size()));
    return;
  }
  out = {values[0], values[1], values[2]};
}

void ContentReader::Read(std::string_view key, std::vector<float>& out) {
  Read(key, out, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

// Elements gather in a local list and reach the output only when all have passed. For [1, "x"] the
// problem is placed at element 1, reading stops there and the output keeps its old contents.
void ContentReader::Read(std::string_view key, std::vector<float>& out, float min, float max) {
  const JsonValue* v = FindArray(key);
  if (!v) return;
  std::vector<float> values;
  for (std::size_t i = 0; i < v->Size(); ++i) {
    const std::string element = std::string(key) + "/" + std::to_string(i);
    if (!(*v)[i].IsNumber()) {
      Problem(element, std::string("expected a number, found ") + KindName((*v)[i]));
      return;
    }
    double d = (*v)[i].Number();
    std::string problem = RangeProblem(d, min, max);
    if (!problem.empty()) {
      Problem(element, problem);
      return;
    }
    values.push_back(AsFloat(d));
  }
  out = std::move(values);
}

void ContentReader::Read(std::string_view key, std::vector<int>& out) {
  Read(key, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void ContentReader::Read(std::string_view key, std::vector<int>& out, int min, int max) {
  const JsonValue* v = FindArray(key);
  if (!v) return;
  std::vector<int> ints;
  for (std::size_t i = 0; i < v->Size(); ++i) {
    const std::string element = std::string(key) + "/" + std::to_string(i);
    const auto& e = (*v)[i];
    // The kind is tested first, so Number() is called on numbers only.
    if (!e.IsNumber() || e.Number() != std::floor(e.Number())) {
      Problem(element, "expected a whole number");
      return;
    }
    double d = e.Number();
    if (d < min || d > max) {
      Problem(element, "value " + Describe(d) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
      return;
    }
    ints.push_back(static_cast<int>(d));
  }
  out = std::move(ints);
}

// Null stands for an absent key as well as a wrong kind; only the second records a problem.
const JsonValue* ContentReader::FindArray(std::string_view key) {
  const JsonValue* v = Find(key);
  if (!v) return nullptr;
  if (!v->IsArray()) {
    Problem(key, std::string("expected an array, found ") + KindName(*v));
    return nullptr;
  }
  return v;
}

void ContentReader::Read(std::string_view key, std::vector<std::string>& out) {
  const JsonValue* v = FindArray(key);
  if (!v) return;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < v->Size(); ++i) {
    if (!(*v)[i].IsString()) {
      Problem(std::string(key) + "/" + std::to_string(i), std::string("expected a string, found ") + KindName((*v)[i]));
      return;
    }
    values.push_back((*v)[i].Text());
  }
  out = std::move(values);
}

// The index is the position in the list, found by an exact, case-sensitive match; the first of two
// equal names wins.
bool ContentReader::ReadName(std::string_view key, int& index, const std::vector<std::string_view>& names) {
  const JsonValue* v = Find(key);
  if (!v) return false;
  if (!v->IsString()) {
    Problem(key, std::string("expected a name, found ") + KindName(*v));
    return false;
  }
  std::string name = v->Text();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      index = static_cast<int>(i);
      return true;
    }
  }
  std::string allowed;
  for (auto n : names) {
    // Values with an empty name are left out of the choices shown.
    if (n.empty()) continue;
    allowed += (allowed.empty() ? "" : ", ") + std::string(n);
  }
  Problem(key, "unknown value \"" + name + "\" (expected one of: " + allowed + ")");
  return false;
}

void ContentReader::ReadReference(std::string_view key, std::string& out, std::string_view typeName) {
  // Reading into a local keeps a default already in the output from being recorded as a reference
  // made by this file.
  std::string name;
  if (!Find(key)) return;
  Read(key, name);
  // A value of the wrong kind also ends here, because the local name is then still empty.
  if (name.empty()) return;
  out = name;
  problems_->AddReference({file_, PathOf(key), name, std::string(typeName)});
}

void ContentReader::ReadReferences(std::string_view key, std::vector<std::string>& out, std::string_view typeName) {
  std::vector<std::string> names;
  if (!Find(key)) return;
  Read(key, names);
  // Each name is recorded with its own path, ending in /1 for the second. This has to run before
  // the list is moved out below.
  for (std::size_t i = 0; i < names.size(); ++i) {
    problems_->AddReference({file_, PathOf(key) + "/" + std::to_string(i), names[i], std::string(typeName)});
  }
  out = std::move(names);
}

// The child exists only during the call. This reader's Finish looks at its own keys alone, so the
// callback must call Finish on the child to catch misspelt nested fields.
void ContentReader::ReadObject(std::string_view key, const Function<void(ContentReader&)>& read) {
  const JsonValue* v = Find(key);
  if (!v) return;
  if (!v->IsObject()) {
    Problem(key, std::string("expected an object, found ") + KindName(*v));
    return;
  }
  ContentReader child(*v, file_, PathOf(key), *problems_);
  read(child);
}

void ContentReader::ReadObjects(std::string_view key, const Function<void(ContentReader&, std::size_t)>& read) {
  const JsonValue* v = Find(key);
  if (!v) return;
  if (!v->IsArray()) {
    Problem(key, std::string("expected an array, found ") + KindName(*v));
    return;
  }
  for (std::size_t i = 0; i < v->Size(); ++i) {
    std::string path = PathOf(key) + "/" + std::to_string(i);
    if (!(*v)[i].IsObject()) {
      // The path is already complete, so this goes straight to the problems; Problem() would put
      // the object's path in front again.
      problems_->Add(file_, path, std::string("expected an object, found ") + KindName((*v)[i]));
      // One bad element does not stop the rest, and the index stays the position in the file: [{},
      // 5, {}] calls back with 0 and 2.
      continue;
    }
    ContentReader child((*v)[i], file_, path, *problems_);
    read(child, i);
  }
}

// A key read only after this call has already been reported as unknown.
void ContentReader::Finish(std::initializer_list<std::string_view> ignored) {
  for (const std::string& key : object_.Keys()) {
    if (seen_.count(key)) continue;
    bool skip = false;
    for (auto i : ignored) skip = skip || i == key;
    if (!skip) Problem(key, "unknown field");
  }
}

}  // namespace engine
