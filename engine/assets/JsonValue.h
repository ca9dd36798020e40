#pragma once
// JsonValue: one JSON value as content files and tool output use it.
//
// A number is either whole (Integer, an int64, as a whole number token of the text that fits
// one) or Real (a double); Number() reads either as a double. An object keeps its members
// sorted by key (byte order) with one value per key: setting a key again replaces its value,
// and a parsed object keeps the last value a key was given.
//
// Values nest to any depth: destroying one does not recurse, so a file of a million nested
// arrays costs memory, never the stack.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, String, Array, Object };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  JsonValue(bool value) : kind_(Kind::Boolean) { scalar_.boolean = value; }  // NOLINT(google-explicit-constructor)
  JsonValue(int value) : JsonValue(static_cast<long long>(value)) {}  // NOLINT(google-explicit-constructor)
  JsonValue(long value) : JsonValue(static_cast<long long>(value)) {}  // NOLINT(google-explicit-constructor)
  JsonValue(long long value) : kind_(Kind::Integer) { scalar_.integer = value; }  // NOLINT(google-explicit-constructor)
  JsonValue(double value) : kind_(Kind::Real) { scalar_.real = value; }  // NOLINT(google-explicit-constructor)
  JsonValue(float value) : JsonValue(static_cast<double>(value)) {}  // NOLINT(google-explicit-constructor)
  JsonValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  JsonValue(std::string_view text) : JsonValue(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  JsonValue(const char* text) : JsonValue(std::string(text)) {}  // NOLINT(google-explicit-constructor)

  static JsonValue Array();
  static JsonValue Object();

  JsonValue(const JsonValue&) = default;
  JsonValue(JsonValue&&) noexcept = default;
  JsonValue& operator=(const JsonValue&) = default;
  JsonValue& operator=(JsonValue&&) noexcept = default;
  ~JsonValue();

  Kind Type() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBoolean() const { return kind_ == Kind::Boolean; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Each reads its kind and gives the type's zero value for another.
  bool Boolean() const { return kind_ == Kind::Boolean && scalar_.boolean; }
  std::int64_t Integer() const { return kind_ == Kind::Integer ? scalar_.integer : 0; }
  double Number() const;
  const std::string& Text() const { return text_; }

  // An array's elements or an object's values (in key order); empty for other kinds.
  std::size_t Size() const { return items_.size(); }
  const JsonValue& operator[](std::size_t index) const { return items_[index]; }
  // An object's keys, sorted; parallel to the values.
  const std::vector<std::string>& Keys() const { return keys_; }

  // The member named `key` of an object, or null (also when this is no object).
  const JsonValue* Find(std::string_view key) const;

  // Building. Push appends to an array; Set adds or replaces a member of an object. Either
  // turns a null value into an empty container first, and returns this value (to be moved
  // on when it is a temporary: JsonValue::Object().Set("a", 1).Set("b", 2)).
  JsonValue& Push(JsonValue value) &;
  JsonValue& Set(std::string_view key, JsonValue value) &;
  JsonValue&& Push(JsonValue value) && { return std::move(Push(std::move(value))); }
  JsonValue&& Set(std::string_view key, JsonValue value) && { return std::move(Set(key, std::move(value))); }

 private:
  friend class JsonReader;

  // Sorts the members by key, keeping the last value given to each key. Returns a key that
  // was given more than once (the smallest), if any.
  std::optional<std::string> SortMembers();

  Kind kind_ = Kind::Null;
  union Scalar {
    bool boolean;
    std::int64_t integer;
    double real;
  } scalar_ = {};
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<JsonValue> items_;
};

}  // namespace engine
