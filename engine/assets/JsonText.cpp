#include "engine/assets/JsonText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

enum class Token {
  None,
  True,
  False,
  Null,
  String,
  Integer,
  Real,
  BeginArray,
  BeginObject,
  EndArray,
  EndObject,
  NameSeparator,
  ValueSeparator,
  Error,
  End,
  Value,  // what a value may start with, named in problems only
};

const char* TokenName(Token t) {
  switch (t) {
    case Token::True: return "true literal";
    case Token::False: return "false literal";
    case Token::Null: return "null literal";
    case Token::String: return "string literal";
    case Token::Integer:
    case Token::Real: return "number literal";
    case Token::BeginArray: return "'['";
    case Token::BeginObject: return "'{'";
    case Token::EndArray: return "']'";
    case Token::EndObject: return "'}'";
    case Token::NameSeparator: return "':'";
    case Token::ValueSeparator: return "','";
    case Token::Error: return "<parse error>";
    case Token::End: return "end of input";
    case Token::Value: return "'[', '{', or a literal";
    case Token::None: break;
  }
  return "<uninitialized>";
}

constexpr int kEnd = -1;

// Splits the text into tokens. It reads one byte at a time and may step back one; the
// position counts bytes read, a read at the end included, as the error texts say.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Scan();

  std::size_t Position() const { return position_; }
  // The bytes read since the current string or number began (a literal's bytes add to
  // those of the token before it), control characters written <U+001F>.
  std::string ReadText() const;
  std::string& StringValue() { return string_; }
  std::int64_t IntegerValue() const { return integer_; }
  double RealValue() const { return real_; }
  // Whether the number just read has a digit other than 0 before its exponent (so a value
  // of 0 was rounded from one that is not).
  bool MantissaNonZero() const {
    for (char c : read_) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') return true;
    }
    return false;
  }

 private:
  int Get();
  void Unget();
  void Restart();
  bool SkipByteOrderMark();
  Token Literal(std::string_view word, Token token);
  Token ScanString();
  bool ScanEscape();
  int ReadHex4();
  bool ScanUtf8Tail(int lead);
  bool NextIn(int low, int high);
  Token ScanNumber();
  Token NumberValue(bool whole);
  bool TakeDigits();
  void AppendUtf8(int codepoint);

  std::string_view text_;
  std::size_t next_ = 0;
  std::size_t position_ = 0;
  int current_ = kEnd;
  bool stepBack_ = false;
  std::string read_;
  std::string string_;
  std::int64_t integer_ = 0;
  double real_ = 0;
};

int Lexer::Get() {
  ++position_;
  if (stepBack_) {
    stepBack_ = false;
  } else {
    current_ = next_ < text_.size() ? static_cast<unsigned char>(text_[next_++]) : kEnd;
  }
  if (current_ != kEnd) read_.push_back(static_cast<char>(current_));
  return current_;
}

void Lexer::Unget() {
  stepBack_ = true;
  --position_;
  if (current_ != kEnd) read_.pop_back();
}

void Lexer::Restart() {
  string_.clear();
  read_.assign(1, static_cast<char>(current_));
}

std::string Lexer::ReadText() const {
  std::string out;
  for (char c : read_) {
    if (static_cast<unsigned char>(c) <= 0x1F) {
      out += "<U+" + NumberText::Hex(static_cast<unsigned char>(c), 4, true) + ">";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

bool Lexer::SkipByteOrderMark() {
  if (Get() == 0xEF) return Get() == 0xBB && Get() == 0xBF;
  Unget();
  return true;
}

Token Lexer::Scan() {
  if (position_ == 0 && !SkipByteOrderMark()) return Token::Error;
  do {
    Get();
  } while (current_ == ' ' || current_ == '\t' || current_ == '\n' || current_ == '\r');
  switch (current_) {
    case '[': return Token::BeginArray;
    case ']': return Token::EndArray;
    case '{': return Token::BeginObject;
    case '}': return Token::EndObject;
    case ':': return Token::NameSeparator;
    case ',': return Token::ValueSeparator;
    case 't': return Literal("true", Token::True);
    case 'f': return Literal("false", Token::False);
    case 'n': return Literal("null", Token::Null);
    case '"': return ScanString();
    case '-':
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9': return ScanNumber();
    case 0:
    case kEnd: return Token::End;
    default: return Token::Error;
  }
}

Token Lexer::Literal(std::string_view word, Token token) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (Get() != static_cast<unsigned char>(word[i])) return Token::Error;
  }
  return token;
}

Token Lexer::ScanString() {
  Restart();
  while (true) {
    int c = Get();
    if (c == kEnd || c < 0x20) return Token::Error;  // unclosed, or a control character
    if (c == '"') return Token::String;
    if (c == '\\') {
      if (!ScanEscape()) return Token::Error;
    } else if (c < 0x80) {
      string_.push_back(static_cast<char>(c));
    } else if (!ScanUtf8Tail(c)) {
      return Token::Error;
    }
  }
}

bool Lexer::ScanEscape() {
  int c = Get();
  switch (c) {
    case '"':
    case '\\':
    case '/': string_.push_back(static_cast<char>(c)); return true;
    case 'b': string_.push_back('\b'); return true;
    case 'f': string_.push_back('\f'); return true;
    case 'n': string_.push_back('\n'); return true;
    case 'r': string_.push_back('\r'); return true;
    case 't': string_.push_back('\t'); return true;
    case 'u': break;
    default: return false;
  }
  int codepoint = ReadHex4();
  if (codepoint < 0) return false;
  if (codepoint >= 0xDC00 && codepoint <= 0xDFFF) return false;  // a low surrogate alone
  if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
    if (!(Get() == '\\' && Get() == 'u')) return false;
    int low = ReadHex4();
    if (low < 0xDC00 || low > 0xDFFF) return false;
    codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(codepoint);
  return true;
}

int Lexer::ReadHex4() {
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    int c = Get();
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

void Lexer::AppendUtf8(int cp) {
  if (cp < 0x80) {
    string_.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    string_.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    string_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    string_.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    string_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    string_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    string_.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    string_.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    string_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    string_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool Lexer::NextIn(int low, int high) {
  int c = Get();
  if (c < low || c > high) return false;
  string_.push_back(static_cast<char>(c));
  return true;
}

// The bytes after a lead byte of a well-formed UTF-8 sequence: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool Lexer::ScanUtf8Tail(int lead) {
  string_.push_back(static_cast<char>(lead));
  if (lead >= 0xC2 && lead <= 0xDF) return NextIn(0x80, 0xBF);
  if (lead == 0xE0) return NextIn(0xA0, 0xBF) && NextIn(0x80, 0xBF);
  if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return NextIn(0x80, 0xBF) && NextIn(0x80, 0xBF);
  if (lead == 0xED) return NextIn(0x80, 0x9F) && NextIn(0x80, 0xBF);
  if (lead == 0xF0) return NextIn(0x90, 0xBF) && NextIn(0x80, 0xBF) && NextIn(0x80, 0xBF);
  if (lead >= 0xF1 && lead <= 0xF3) return NextIn(0x80, 0xBF) && NextIn(0x80, 0xBF) && NextIn(0x80, 0xBF);
  if (lead == 0xF4) return NextIn(0x80, 0x8F) && NextIn(0x80, 0xBF) && NextIn(0x80, 0xBF);
  return false;
}

// Reads digits while there are; false when there was none.
bool Lexer::TakeDigits() {
  if (Get() < '0' || current_ > '9') return false;
  while (Get() >= '0' && current_ <= '9') {
  }
  return true;
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? ; the byte after the number is read to see
// that it has ended, and given back.
Token Lexer::ScanNumber() {
  Restart();
  bool whole = true;
  if (current_ == '-' && (Get() < '0' || current_ > '9')) return Token::Error;
  if (current_ != '0') {
    while (Get() >= '0' && current_ <= '9') {
    }
  } else {
    Get();
  }
  if (current_ == '.') {
    whole = false;
    if (!TakeDigits()) return Token::Error;
  }
  if (current_ == 'e' || current_ == 'E') {
    whole = false;
    if (Get() == '+' || current_ == '-') Get();
    if (current_ < '0' || current_ > '9') return Token::Error;
    while (Get() >= '0' && current_ <= '9') {
    }
  }
  Unget();
  return NumberValue(whole);
}

// A whole number that fits 64 bits is an Integer; others are read as the nearest double.
Token Lexer::NumberValue(bool whole) {
  if (whole) {
    errno = 0;
    long long value = std::strtoll(read_.c_str(), nullptr, 10);
    if (errno == 0) {
      integer_ = value;
      return Token::Integer;
    }
  }
  real_ = NumberText::ParseDouble(read_.c_str());
  return Token::Real;
}

}  // namespace

// Builds the value as it reads, the open arrays and objects on a stack of their own (not
// the call stack), innermost last.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : lexer_(text) {}

  bool Read(JsonValue& out, std::string& error, std::string& errorPath);

 private:
  Token Next() { return last_ = lexer_.Scan(); }
  bool ReadValues();
  bool ReadScalar();
  JsonValue& Place(JsonValue value);
  void Key(JsonValue& object);
  bool NextArrayStep(bool& closed);
  bool NextObjectStep(JsonValue& object, bool& closed);
  bool Fail(const char* context, Token expected);
  bool FailOverflow();
  bool FailUnderflow();
  bool FailDuplicate(const std::string& key);
  std::string OpenPath() const;

  Lexer lexer_;
  Token last_ = Token::None;
  JsonValue root_;
  std::vector<JsonValue*> open_;
  std::string error_;
  std::string errorPath_;
};

bool JsonReader::Read(JsonValue& out, std::string& error, std::string& errorPath) {
  Next();
  bool read = ReadValues() && (Next() == Token::End || Fail("value", Token::End));
  if (!read) {
    error = error_;
    errorPath = errorPath_;
    out = JsonValue();
    return false;
  }
  out = std::move(root_);
  return true;
}

// One value: a scalar, or an array or object with everything in it.
bool JsonReader::ReadValues() {
  bool closed = false;  // the innermost container has just been closed
  while (true) {
    if (closed) {
      closed = false;
    } else if (last_ == Token::BeginObject) {
      JsonValue& object = Place(JsonValue::Object());
      if (Next() != Token::EndObject) {
        if (last_ != Token::String) return Fail("object key", Token::String);
        Key(object);
        if (Next() != Token::NameSeparator) return Fail("object separator", Token::NameSeparator);
        open_.push_back(&object);
        Next();
        continue;
      }
    } else if (last_ == Token::BeginArray) {
      JsonValue& array = Place(JsonValue::Array());
      if (Next() != Token::EndArray) {
        open_.push_back(&array);
        continue;
      }
    } else if (!ReadScalar()) {
      return false;
    }
    if (open_.empty()) return true;
    JsonValue& top = *open_.back();
    bool next = top.IsArray() ? NextArrayStep(closed) : NextObjectStep(top, closed);
    if (!next) return false;
    if (closed) {
      if (top.IsObject()) {
        if (auto duplicate = top.SortMembers()) return FailDuplicate(*duplicate);
      }
      open_.pop_back();
    }
  }
}

bool JsonReader::ReadScalar() {
  switch (last_) {
    case Token::True: Place(true); return true;
    case Token::False: Place(false); return true;
    case Token::Null: Place(nullptr); return true;
    case Token::String: Place(JsonValue(std::move(lexer_.StringValue()))); return true;
    case Token::Integer: Place(static_cast<long long>(lexer_.IntegerValue())); return true;
    case Token::Real:
      if (!std::isfinite(lexer_.RealValue())) return FailOverflow();
      if (lexer_.RealValue() == 0.0 && lexer_.MantissaNonZero()) return FailUnderflow();
      Place(lexer_.RealValue());
      return true;
    case Token::Error: return Fail("value", Token::None);
    default: return Fail("value", Token::Value);
  }
}

// After a value in an array: a comma and the next value, or the end of the array.
bool JsonReader::NextArrayStep(bool& closed) {
  if (Next() == Token::ValueSeparator) {
    Next();
    return true;
  }
  if (last_ != Token::EndArray) return Fail("array", Token::EndArray);
  closed = true;
  return true;
}

// After a value in an object: a comma and the next key, or the end of the object.
bool JsonReader::NextObjectStep(JsonValue& object, bool& closed) {
  if (Next() == Token::ValueSeparator) {
    if (Next() != Token::String) return Fail("object key", Token::String);
    Key(object);
    if (Next() != Token::NameSeparator) return Fail("object separator", Token::NameSeparator);
    Next();
    return true;
  }
  if (last_ != Token::EndObject) return Fail("object", Token::EndObject);
  closed = true;
  return true;
}

// The place of a value is the root, the end of the innermost array, or the member of the
// innermost object whose key was read last. A container on the stack does not grow until
// the one above it is closed, so the pointers to them stay valid.
JsonValue& JsonReader::Place(JsonValue value) {
  if (open_.empty()) {
    root_ = std::move(value);
    return root_;
  }
  JsonValue& top = *open_.back();
  if (top.IsArray()) {
    top.items_.push_back(std::move(value));
  } else {
    top.items_.back() = std::move(value);
  }
  return top.items_.back();
}

// Members are kept in the order read until the object closes (see SortMembers).
void JsonReader::Key(JsonValue& object) {
  object.keys_.push_back(std::move(lexer_.StringValue()));
  object.items_.emplace_back();
}

// The problem text is what follows the last ": " of the full description, so a lexical
// error shows the bytes it read (and what was expected) and a grammar error shows itself.
bool JsonReader::Fail(const char* context, Token expected) {
  std::string text = std::string("syntax error while parsing ") + context + " - ";
  if (last_ == Token::Error) {
    text += "last read: '" + lexer_.ReadText() + "'";
  } else {
    text += std::string("unexpected ") + TokenName(last_);
  }
  if (expected != Token::None) text += std::string("; expected ") + TokenName(expected);
  auto colon = text.rfind(": ");
  std::string reason = colon == std::string::npos ? text : text.substr(colon + 2);
  error_ = "invalid JSON at byte " + std::to_string(lexer_.Position()) + ": " + reason;
  return false;
}

bool JsonReader::FailUnderflow() {
  error_ = "invalid JSON at byte " + std::to_string(lexer_.Position()) + ": number underflow parsing '" +
           lexer_.ReadText() + "' (too close to zero for a double; write 0)";
  return false;
}

// The path of the innermost open container, as a JSON pointer ("/levels/3").
std::string JsonReader::OpenPath() const {
  std::string path;
  for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
    const JsonValue& container = *open_[i];
    path += "/" + (container.IsArray() ? std::to_string(container.items_.size() - 1) : container.keys_.back());
  }
  return path;
}

bool JsonReader::FailDuplicate(const std::string& key) {
  errorPath_ = OpenPath() + "/" + key;
  error_ = "duplicate key \"" + key + "\" in one object (each key may appear once)";
  return false;
}

bool JsonReader::FailOverflow() {
  error_ = "invalid JSON at byte " + std::to_string(lexer_.Position()) +
           ": [json.exception.out_of_range.406] number overflow parsing '" + lexer_.ReadText() + "'";
  return false;
}

bool ParseJson(const std::string& text, JsonValue& out, std::string& error, std::string* errorPath) {
  std::string path;
  const bool read = JsonReader(text).Read(out, error, path);
  if (errorPath) *errorPath = path;
  return read;
}

}  // namespace engine
