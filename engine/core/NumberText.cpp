// Exact decimal conversions over a small fixed-size big integer (see NumberText.h).
#include "engine/core/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine::NumberText {

namespace {

// Converts float and double to and from decimal text with whole-number arithmetic, so that the
// exact value decides each rounding. Printing splits a finite double into m·2^k, turns that into a
// fraction scaled by a power of ten, divides, rounds ties to even, and then places the point or
// the exponent. Parsing skips spaces and a sign, tries words, then hexadecimal, then decimal, and
// gathers the digits with a power of two or ten beside them. A short decimal needs one
// floating-point operation; other numbers are reduced to a 64-bit quotient plus a flag for a
// nonzero rest, from which the result's bits are rounded. The state shared between calls is
// constant.
constexpr std::uint32_t kPowersOf10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// An unsigned whole number, 32-bit limbs, least significant first. 160 limbs hold the largest
// number the conversions form: about 4600 bits, for a "%f" of the largest double with the
// most decimals that can be nonzero, or for an 800-digit text scaled by 10^1125.
class BigInt {
 public:
  // Room for 5120 bits. MultiplyAdd and ShiftLeft drop what would go past the last limb, so
  // callers must bound their exponents before they scale.
  static constexpr int kLimbs = 160;

  explicit BigInt(std::uint64_t value = 0) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] ? 2 : (limbs_[0] ? 1 : 0);
  }

  bool IsZero() const { return size_ == 0; }
  // Relies on the top limb in use being nonzero, which Trim restores after operations that can
  // clear it. For 2^32, size_ is 2 and the top limb is 1, giving 32 + 1 = 33.
  int BitLength() const { return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]); }
  bool Bit(int i) const { return i / 32 < size_ && (limbs_[i / 32] >> (i % 32) & 1); }
  std::uint64_t Low64() const {
    std::uint64_t high = size_ > 1 ? limbs_[1] : 0;
    return high << 32 | (size_ > 0 ? limbs_[0] : 0);
  }

  bool AnyBitBelow(int i) const {
    int whole = std::min(i / 32, size_);
    for (int l = 0; l < whole; ++l) {
      if (limbs_[l]) return true;
    }
    return whole < size_ && i % 32 != 0 && (limbs_[whole] & ((1u << (i % 32)) - 1)) != 0;
  }

  // factor must not be 0.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    // The 64-bit carry cannot overflow: (2^32 - 1)·(2^32 - 1) + (2^32 - 1) is still below 2^64. On
    // a zero number the loop does not run and the addend becomes the first limb, which is how
    // digit gathering starts. A zero factor would leave zero limbs at the top and break Compare
    // and BitLength.
    std::uint64_t carry = addend;
    for (int l = 0; l < size_; ++l) {
      carry += std::uint64_t{limbs_[l]} * factor;
      limbs_[l] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry && size_ < kLimbs) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  void MultiplyByPowerOf5(int n) {
    // 5^13 is the largest power of 5 that fits a limb. For n = 30 this multiplies twice by 5^13
    // and once by 5^4 = 625.
    constexpr std::uint32_t kFiveTo13 = 1220703125;
    for (; n >= 13; n -= 13) MultiplyAdd(kFiveTo13, 0);
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    if (rest > 1) MultiplyAdd(rest, 0);
  }

  void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int limbs = bits / 32;
    const int shift = bits % 32;
    const int grown = std::min(size_ + limbs + 1, kLimbs);
    // Works in place from the top down, since each limb is built from limbs at or below its own
    // index that must not be overwritten yet. A shift that is a multiple of 32 takes the plain
    // copy, because shifting a 32-bit value by 32 is undefined.
    for (int l = grown - 1; l >= limbs; --l) {
      const int from = l - limbs;
      std::uint32_t high = from < size_ ? limbs_[from] : 0;
      std::uint32_t low = from >= 1 && from - 1 < size_ ? limbs_[from - 1] : 0;
      limbs_[l] = shift ? (high << shift | low >> (32 - shift)) : high;
    }
    std::fill(limbs_, limbs_ + std::min(limbs, kLimbs), 0u);
    size_ = grown;
    Trim();
  }

  void ShiftRight(int bits) {
    const int limbs = bits / 32;
    const int shift = bits % 32;
    if (limbs >= size_) {
      size_ = 0;
      return;
    }
    // Goes upward, the reverse of ShiftLeft, because each limb is read from its own index or
    // higher. Bits shifted out are lost; a caller that needs them for rounding must test them
    // first.
    for (int l = 0; l < size_ - limbs; ++l) {
      std::uint32_t low = limbs_[l + limbs];
      std::uint32_t high = l + limbs + 1 < size_ ? limbs_[l + limbs + 1] : 0;
      limbs_[l] = shift ? (low >> shift | high << (32 - shift)) : low;
    }
    size_ -= limbs;
    Trim();
  }

  // other must not exceed *this.
  void Subtract(const BigInt& other) {
    std::uint64_t borrow = 0;
    for (int l = 0; l < size_ && (l < other.size_ || borrow); ++l) {
      // May reach 2^32 when the limb is all ones and a borrow is pending, hence 64 bits. Taking 1
      // from a zero limb leaves 0xFFFFFFFF and borrows 1 from the next.
      std::uint64_t take = std::uint64_t{l < other.size_ ? other.limbs_[l] : 0u} + borrow;
      borrow = limbs_[l] < take ? 1 : 0;
      limbs_[l] = static_cast<std::uint32_t>(limbs_[l] - take);
    }
    Trim();
  }

  void AddOne() {
    for (int l = 0; l < size_; ++l) {
      // A limb that wraps to 0 carries into the next one; the first that does not wrap ends the
      // work. For zero, the loop is skipped and a first limb of 1 is added.
      if (++limbs_[l] != 0) return;
    }
    if (size_ < kLimbs) limbs_[size_++] = 1;
  }

  void SetBit(int i) {
    while (size_ <= i / 32) limbs_[size_++] = 0;
    // Limbs above size_ hold leftovers, so they are zeroed as the number grows to reach bit i. The
    // new top limb then receives this bit, which keeps it nonzero without a Trim.
    limbs_[i / 32] |= 1u << (i % 32);
  }

  // Gives the remainder.
  std::uint32_t DivideSmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (int l = size_ - 1; l >= 0; --l) {
      // rest is below divisor here, so each partial quotient fits in 32 bits.
      rest = rest << 32 | limbs_[l];
      limbs_[l] = static_cast<std::uint32_t>(rest / divisor);
      rest %= divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
  }

  friend int Compare(const BigInt& a, const BigInt& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int l = a.size_ - 1; l >= 0; --l) {
      if (a.limbs_[l] != b.limbs_[l]) return a.limbs_[l] < b.limbs_[l] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::uint32_t limbs_[kLimbs];  // only the first size_ are meaningful
  int size_ = 0;
};

// Replaces num by the remainder of num / den (den not 0) and gives the quotient.
BigInt Divide(BigInt& num, const BigInt& den) {
  if (den.BitLength() <= 32) {
    // A one-limb divisor (a power of two for most printed values): limb by limb.
    BigInt quotient = num;
    num = BigInt(quotient.DivideSmall(static_cast<std::uint32_t>(den.Low64())));
    return quotient;
  }
  BigInt quotient;
  // Binary long division: den is lined up with num's top bit, then subtracted wherever it fits
  // while moving down one bit at a time. In small numbers, 100 / 7 starts at shift 4: 112 does not
  // fit, 56, 28 and 14 do, 7 does not, giving binary 01110 = 14 and remainder 2. A negative shift
  // means num is below den, so the quotient is 0 and num is already the remainder.
  const int shift = num.BitLength() - den.BitLength();
  if (shift < 0) return quotient;
  BigInt step = den;
  step.ShiftLeft(shift);
  for (int bit = shift; bit >= 0; --bit) {
    if (Compare(num, step) >= 0) {
      num.Subtract(step);
      quotient.SetBit(bit);
    }
    step.ShiftRight(1);
  }
  return quotient;
}

// Uses 10^n = 5^n·2^n, so the factor 2^n costs one shift.
BigInt PowerOf10(int n) {
  BigInt power(1);
  power.MultiplyByPowerOf5(n);
  power.ShiftLeft(n);
  return power;
}

// ---- Printing ----

// A finite magnitude: m·2^k.
struct Binary {
  std::uint64_t m = 0;
  int k = 0;
};

// Digits of a double's exact value below 10^-1074 are all zero.
constexpr int kLowestDigit = -1074;

Binary Decompose(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  // Zero and subnormals have no implicit top bit and share the exponent -1074. Other values get
  // bit 52 added: 1.0 has biased exponent 1023 and becomes 2^52·2^-52. The sign is ignored, and
  // infinities and NaN must be filtered out by the caller.
  if (biased == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, biased - 1075};
}

// m·2^k / 10^pos as a fraction of whole numbers.
struct Ratio {
  BigInt num;
  BigInt den;
};

Ratio RatioOf(Binary b, int pos) {
  Ratio r{BigInt(b.m), BigInt(1)};
  if (pos < 0) {
    r.num.MultiplyByPowerOf5(-pos);
  } else {
    r.den.MultiplyByPowerOf5(pos);
  }
  // The powers of 5 are multiplied in above; the powers of 2 from 2^k and 10^pos are combined here
  // into one shift. For 1.5 at pos -1, m is 3·2^51 and k is -52: num is 15·2^51, twos is -51, and
  // the ratio is exactly 15.
  const int twos = b.k - pos;
  if (twos >= 0) {
    r.num.ShiftLeft(twos);
  } else {
    r.den.ShiftLeft(-twos);
  }
  return r;
}

BigInt RoundedQuotient(Ratio r) {
  // Divide leaves the remainder in r.num, so comparing twice that with den shows which side of one
  // half it is on. On an exact half an odd quotient goes up: 2.5 gives 2 and 3.5 gives 4.
  BigInt quotient = Divide(r.num, r.den);
  r.num.ShiftLeft(1);
  const int half = Compare(r.num, r.den);
  if (half > 0 || (half == 0 && quotient.Bit(0))) quotient.AddOne();
  return quotient;
}

bool AtLeastPowerOf10(Binary b, int p) {
  Ratio r = RatioOf(b, p);
  return Compare(r.num, r.den) >= 0;
}

// floor(log10(m·2^k)), m not 0. The estimate from the top bit is exact or one low.
int DecimalExponent(Binary b) {
  // The position of the top bit, floor(log2), times log10(2) gives the estimate, and exact
  // comparisons then correct it. For 1000, top is 9 and the estimate is 2; 10^3 is still reached,
  // so x becomes 3. With m = 0 the downward loop would never end, so ToSignificant handles zero
  // first.
  const int top = std::bit_width(b.m) - 1 + b.k;
  int x = static_cast<int>(std::floor(top * 0.30102999566398120));
  while (AtLeastPowerOf10(b, x + 1)) ++x;
  while (!AtLeastPowerOf10(b, x)) --x;
  return x;
}

// "" for zero.
std::string DigitsOf(BigInt n) {
  std::string reversed;
  while (!n.IsZero()) {
    // Takes nine digits per division, lowest first. 1234567890123 gives 567890123 and then 1234,
    // which is padded to 000001234; the zeros this leaves at the front of the number are removed
    // below.
    std::uint32_t chunk = n.DivideSmall(kPowersOf10[9]);
    for (int i = 0; i < 9; ++i, chunk /= 10) reversed.push_back(static_cast<char>('0' + chunk % 10));
  }
  while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
  return {reversed.rbegin(), reversed.rend()};
}

// The value as d.ddd·10^exponent, `digits` of them, rounded to nearest, ties to even.
struct Significant {
  std::string digits;
  int exponent = 0;
};

Significant ToSignificant(Binary b, int count) {
  if (b.m == 0) return {std::string(static_cast<std::size_t>(count), '0'), 0};
  int x = DecimalExponent(b);
  // The place of the last digit wanted. Stopping at 10^-1074 bounds the big numbers however many
  // digits are asked for; the resize below supplies the remaining zeros.
  const int pos = std::max(x - count + 1, kLowestDigit);
  std::string digits = DigitsOf(RoundedQuotient(RatioOf(b, pos)));
  // For 9.99 with two digits, x is 0 and pos is -1, so 99.9 rounds to 100, one digit too many.
  // Dropping the last zero and raising x gives "10" with exponent 1.
  if (static_cast<int>(digits.size()) > x - pos + 1) {  // rounded up to the next power of ten
    ++x;
    digits.pop_back();
  }
  digits.resize(static_cast<std::size_t>(count), '0');
  return {digits, x};
}

// The value times 10^decimals, rounded to nearest, ties to even: at least decimals + 1 digits.
std::string FixedDigits(Binary b, int decimals) {
  const int exact = std::min(decimals, -kLowestDigit);
  std::string digits = b.m == 0 ? std::string() : DigitsOf(RoundedQuotient(RatioOf(b, -exact)));
  digits.append(static_cast<std::size_t>(decimals - exact), '0');
  const std::size_t least = static_cast<std::size_t>(decimals) + 1;
  // Pads on the left so that Fixed finds at least one digit before the point. 0.05 with two
  // decimals yields "5", which becomes "005" and prints as 0.05.
  if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
  return digits;
}

std::string SignOf(double value) { return std::signbit(value) ? "-" : ""; }

std::string NotFinite(double value) { return SignOf(value) + (std::isnan(value) ? "nan" : "inf"); }

std::string ExponentText(int exponent) {
  return std::string(1, 'e') + (exponent < 0 ? '-' : '+') + Decimal(exponent < 0 ? -exponent : exponent, 2);
}

// d.ddd·10^exponent written out without an exponent; exponent is below the digit count.
std::string PointPlaced(const std::string& digits, int exponent) {
  // Digits "25" with exponent -3 get two zeros after the point: 0.0025. With exponent 1, "1234"
  // becomes 12.34 further down.
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (whole >= digits.size()) return digits;
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros belong to the whole part: "100" must stay as it is, while "1.500"
  // becomes "1.5" and "2.000" becomes "2".
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// ---- Parsing ----

struct Format {
  int fractionBits;
  int bias;
  int infiniteExponent;
};

constexpr Format kDoubleFormat{52, 1023, 2047};
constexpr Format kFloatFormat{23, 127, 255};

// The bits of q·2^e2 rounded to nearest, ties to even, to the format (sign not set); `sticky`
// says the exact value is a little above q·2^e2. q is not 0.
std::uint64_t RoundedBits(std::uint64_t q, int e2, bool sticky, const Format& f) {
  const int top = std::bit_width(q) - 1 + e2;
  // A normal value keeps fractionBits + 1 bits below its top bit inclusive. Near zero the lowest
  // exponent stops falling (at -1074 for double), so subnormals keep fewer bits.
  int lowest = std::max(top, 1 - f.bias) - f.fractionBits;  // the exponent of the last bit kept
  const int drop = lowest - e2;
  std::uint64_t kept = 0;
  bool half = false;
  if (drop <= 0) {
    kept = q << -drop;
  } else if (drop <= 64) {
    // A drop of 64 keeps no bit but can still round up to 1, and a shift by 64 would be undefined.
    // With a drop above 64 the value is under half the last unit and gives 0.
    kept = drop < 64 ? q >> drop : 0;
    half = (q >> (drop - 1) & 1) != 0;
    sticky = sticky || (q & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
  }
  // Float examples with a drop of 1: 2^24 + 1 is a tie with an even kept part and stays 2^24,
  // while 2^24 + 3 has an odd one and goes up to 2^24 + 4. With sticky set the value is above the
  // tie and goes up in both cases.
  if (half && (sticky || (kept & 1))) ++kept;
  // Rounding up a run of ones can produce one bit too many; halving loses nothing, as the low bit
  // is then 0.
  if (kept >> (f.fractionBits + 1)) {
    kept >>= 1;
    ++lowest;
  }
  const std::uint64_t implicit = std::uint64_t{1} << f.fractionBits;
  // A subnormal has exponent field 0, so its bits are the result as they stand. One that rounds up
  // to exactly the implicit bit continues below and gets field 1, the smallest normal.
  if (kept < implicit) return kept;
  const int biased = lowest + f.fractionBits + f.bias;
  if (biased >= f.infiniteExponent) return std::uint64_t(f.infiniteExponent) << f.fractionBits;
  return std::uint64_t(biased) << f.fractionBits | (kept - implicit);
}

// Exponents beyond this give zero or infinity whatever the digits; keeps the sums in range.
constexpr long long kExponentLimit = 1000000;

long long Clamped(long long exponent) { return std::clamp(exponent, -kExponentLimit, kExponentLimit); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char lower = static_cast<char>(c | 32);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// How many characters of `word` (lower case) start `p`, in any case.
std::size_t MatchedLength(const char* p, const char* word) {
  std::size_t n = 0;
  while (word[n] != '\0' && (p[n] | 32) == word[n]) ++n;
  return n;
}

// An exponent part after `p` ("e12", "p-3"), added to `exponent`; `p` when there is none.
const char* ScanExponent(const char* p, char letter, long long& exponent) {
  if ((*p | 32) != letter) return p;
  const char* q = p + 1;
  const bool negative = *q == '-';
  if (*q == '-' || *q == '+') ++q;
  // A letter without digits is not part of the number: "2em" ends before the "e".
  if (!IsDigit(*q)) return p;
  long long value = 0;
  // Consumes the whole run of digits but stops the value at the limit, so a very long exponent
  // cannot overflow.
  for (; IsDigit(*q); ++q) value = std::min(value * 10 + (*q - '0'), kExponentLimit);
  exponent = Clamped(exponent + (negative ? -value : value));
  return q;
}

// The significant digits of a decimal text: whole·10^exponent. Past 800 digits only whether
// any is nonzero matters: no double or float midpoint needs more to tell it from a neighbour.
class DecimalDigits {
 public:
  static constexpr int kMaxDigits = 800;

  void Add(int digit, bool afterPoint) {
    // Leading zeros use up none of the 800 places, but after the point they still move the
    // exponent. "0.05" lowers it once for the zero and once for the 5, giving 5·10^-2.
    if (count_ == 0 && digit == 0) {
      if (afterPoint) --exponent;
      return;
    }
    if (count_ == kMaxDigits) {
      dropped = dropped || digit != 0;
      // A dropped digit before the point still makes the number ten times larger; one after it
      // changes no place value.
      if (!afterPoint) ++exponent;
      return;
    }
    // Nine digits fit in 32 bits, so the big number is multiplied once per nine digits. Until
    // Flush runs, whole lacks the pending chunk, so ScanDecimal calls it after the last digit.
    chunk_ = chunk_ * 10 + static_cast<std::uint32_t>(digit);
    if (++chunkLength_ == 9) Flush();
    ++count_;
    if (afterPoint) --exponent;
  }

  void Flush() {
    if (chunkLength_ > 0) whole.MultiplyAdd(kPowersOf10[chunkLength_], chunk_);
    chunk_ = 0;
    chunkLength_ = 0;
  }

  int Count() const { return count_; }

  BigInt whole;
  long long exponent = 0;
  bool dropped = false;

 private:
  int count_ = 0;
  std::uint32_t chunk_ = 0;
  int chunkLength_ = 0;
};

// n·2^e2 (+ sticky) with n of any length.
std::uint64_t TopBitsRounded(BigInt& n, int e2, bool sticky, const Format& f) {
  const int shift = std::max(n.BitLength() - 64, 0);
  // The bits about to be shifted out must be tested before ShiftRight discards them; they can
  // decide a tie.
  sticky = sticky || n.AnyBitBelow(shift);
  n.ShiftRight(shift);
  return RoundedBits(n.Low64(), e2 + shift, sticky, f);
}

std::uint64_t DecimalBits(DecimalDigits& d, const Format& f) {
  if (d.Count() == 0) return 0;
  const long long magnitude = d.Count() + d.exponent;  // 10^(magnitude-1) <= value < 10^magnitude
  // Values from 10^310 up exceed both formats, and those below 10^-326 are under half the smallest
  // subnormal double. Leaving here also keeps the scaled numbers within BigInt's capacity.
  if (magnitude > 310) return std::uint64_t(f.infiniteExponent) << f.fractionBits;
  if (magnitude < -325) return 0;
  const int e = static_cast<int>(d.exponent);
  if (e >= 0) {
    d.whole.MultiplyByPowerOf5(e);
    d.whole.ShiftLeft(e);
    return TopBitsRounded(d.whole, 0, d.dropped, f);
  }
  BigInt den = PowerOf10(-e);
  // 63 or 64 quotient bits: enough for the rounding bit of either format.
  const int s = den.BitLength() - d.whole.BitLength() + 63;
  // After scaling, the numerator has 63 more bits than den, so the quotient fits in 64 bits. A
  // negative s enlarges den instead of shifting digits out of the numerator. Either way the value
  // is the quotient times 2^-s.
  if (s >= 0) {
    d.whole.ShiftLeft(s);
  } else {
    den.ShiftLeft(-s);
  }
  const BigInt quotient = Divide(d.whole, den);
  // Divide has replaced whole by the remainder, so a nonzero whole means the exact value lies
  // above the quotient.
  return RoundedBits(quotient.Low64(), -s, d.dropped || !d.whole.IsZero(), f);
}

template <class Real>
const Format& FormatOf() {
  return sizeof(Real) == sizeof(double) ? kDoubleFormat : kFloatFormat;
}

template <class Real>
Real FromBits(std::uint64_t bits) {
  if constexpr (sizeof(Real) == sizeof(double)) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  } else {
    const auto narrow = static_cast<std::uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &narrow, sizeof value);
    return value;
  }
}

// Digits that are exact in Real, scaled by an exact power of ten: one correctly rounded
// operation gives the correctly rounded result.
template <class Real>
bool ExactlyComputable(const DecimalDigits& d, Real& out) {
  // The largest powers of ten exact in each type: 5^22 fits in 53 bits and 5^10 in 24, and the
  // factor 2^n goes into the exponent. Negative powers are not exact, so "1.25" is computed as 125
  // / 100 and not as 125 · 0.01.
  constexpr int kMaxPower = sizeof(Real) == sizeof(double) ? 22 : 10;
  if (d.dropped || d.whole.BitLength() > std::numeric_limits<Real>::digits) return false;
  if (d.exponent < -kMaxPower || d.exponent > kMaxPower) return false;
  static constexpr double kScales[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const auto whole = static_cast<Real>(d.whole.Low64());
  const auto scale = static_cast<Real>(kScales[d.exponent < 0 ? -d.exponent : d.exponent]);
  out = d.exponent < 0 ? whole / scale : whole * scale;
  return true;
}

template <class Real>
const char* ScanDecimal(const char* p, Real& value) {
  DecimalDigits d;
  bool any = false;
  bool point = false;
  for (;; ++p) {
    if (*p == '.' && !point) {
      point = true;
    } else if (IsDigit(*p)) {
      // Kept apart from d.Count(), which stays 0 for "000", a valid zero. A lone "." leaves this
      // false and is refused.
      any = true;
      d.Add(*p - '0', point);
    } else {
      break;
    }
  }
  if (!any) return nullptr;
  d.Flush();
  p = ScanExponent(p, 'e', d.exponent);
  if (!ExactlyComputable(d, value)) value = FromBits<Real>(DecimalBits(d, FormatOf<Real>()));
  return p;
}

// After "0x"; nullptr when no hexadecimal digit follows.
template <class Real>
const char* ScanHex(const char* p, Real& value) {
  std::uint64_t q = 0;
  int kept = 0;
  long long e2 = 0;
  bool sticky = false;
  bool any = false;
  bool point = false;
  for (;; ++p) {
    const int h = HexValue(*p);
    if (*p == '.' && !point) {
      point = true;
      continue;
    }
    if (h < 0) break;
    any = true;
    // Sixteen digits fill q. Later ones can affect the rounding through sticky, and before the
    // point each still multiplies the value by 16.
    if (kept == 16) {
      sticky = sticky || h != 0;
      if (!point) e2 = Clamped(e2 + 4);
      continue;
    }
    if (q != 0 || h != 0) {
      q = q << 4 | static_cast<std::uint64_t>(h);
      ++kept;
    }
    // Each digit after the point divides by 16, leading zeros included. "1.8p1" gives q = 24 and
    // e2 = -4 + 1 = -3, which is 3.
    if (point) e2 = Clamped(e2 - 4);
  }
  if (!any) return nullptr;
  p = ScanExponent(p, 'p', e2);
  value = q == 0 ? Real(0) : FromBits<Real>(RoundedBits(q, static_cast<int>(e2), sticky, FormatOf<Real>()));
  return p;
}

// "inf", "infinity", "nan", "nan(chars)"; nullptr for anything else.
template <class Real>
const char* ScanWord(const char* p, Real& value) {
  if (MatchedLength(p, "inf") == 3) {
    value = std::numeric_limits<Real>::infinity();
    // A partial "infinit" is read as "inf", and the end is left at the second "i".
    return p + (MatchedLength(p, "infinity") == 8 ? 8 : 3);
  }
  if (MatchedLength(p, "nan") != 3) return nullptr;
  value = std::numeric_limits<Real>::quiet_NaN();
  const char* q = p + 3;
  if (*q != '(') return q;
  const char* close = q + 1;
  while (IsDigit(*close) || (static_cast<char>(*close | 32) >= 'a' && static_cast<char>(*close | 32) <= 'z') ||
         *close == '_') {
    ++close;
  }
  // Without a closing parenthesis, the text in parentheses is not consumed and the end stays right
  // after "nan".
  return *close == ')' ? close + 1 : q;
}

template <class Real>
const char* ScanUnsigned(const char* p, Real& value) {
  if (const char* after = ScanWord(p, value)) return after;
  if (p[0] == '0' && (p[1] | 32) == 'x') {
    if (const char* after = ScanHex(p + 2, value)) return after;
    // "0x" without a hexadecimal digit is the number 0 followed by other text, so the end points
    // at the "x".
    value = 0;
    return p + 1;
  }
  return ScanDecimal(p, value);
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Real>
Real Parse(const char* text, const char** end) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  Real value = 0;
  const char* after = ScanUnsigned(p, value);
  // When nothing is recognised the end is the original start, before any spaces or sign, so a
  // caller can tell failure from a parsed 0.
  if (end) *end = after ? after : text;
  if (!after) return 0;
  // The sign is applied after rounding, which is symmetric because ties go to even; "-0" gives
  // negative zero.
  return negative ? -value : value;
}

}  // namespace

std::string General(double value, int precision) {
  if (!std::isfinite(value)) return NotFinite(value);
  const int count = precision < 0 ? 6 : std::max(precision, 1);
  const Significant s = ToSignificant(Decompose(value), count);
  // Chosen from the exponent after rounding. With six digits, 999999.5 rounds to 10^6, whose
  // exponent 6 is not below 6, so the result is "1e+06".
  const bool fixed = s.exponent < count && s.exponent >= -4;
  std::string mantissa = WithoutTrailingZeros(PointPlaced(s.digits, fixed ? s.exponent : 0));
  return SignOf(value) + mantissa + (fixed ? "" : ExponentText(s.exponent));
}

std::string Scientific(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);
  if (decimals < 0) decimals = 6;
  const Significant s = ToSignificant(Decompose(value), decimals + 1);
  std::string out = SignOf(value) + s.digits.substr(0, 1);
  if (decimals > 0) out += "." + s.digits.substr(1);
  return out + ExponentText(s.exponent);
}

std::string Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);
  if (decimals < 0) decimals = 6;
  const std::string digits = FixedDigits(Decompose(value), decimals);
  // FixedDigits returns at least decimals + 1 digits, so this is at least 1 and there is a digit
  // before the point.
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  std::string out = SignOf(value) + digits.substr(0, whole);
  if (decimals > 0) out += "." + digits.substr(whole);
  return out;
}

double ParseDouble(const char* text, const char** end) { return Parse<double>(text, end); }

float ParseFloat(const char* text, const char** end) { return Parse<float>(text, end); }

std::string Decimal(long long value, int width) {
  // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude does not
  // fit in the signed type.
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
  std::string reversed;
  do {
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // The width includes the minus sign: -5 with width 3 gives "-05". A longer number is not cut.
  const int digits = value < 0 ? width - 1 : width;
  if (static_cast<int>(reversed.size()) < digits)
    reversed.append(static_cast<std::size_t>(digits) - reversed.size(), '0');
  if (value < 0) reversed.push_back('-');
  return {reversed.rbegin(), reversed.rend()};
}

std::string Hex(unsigned value, int width, bool upper) {
  const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string reversed;
  do {
    reversed.push_back(symbols[value % 16]);
    value /= 16;
  } while (value != 0);
  // The width is a minimum, filled with zeros: 255 with width 4 gives "00ff", and the loop above
  // yields one digit even for 0.
  if (static_cast<int>(reversed.size()) < width)
    reversed.append(static_cast<std::size_t>(width) - reversed.size(), '0');
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace engine::NumberText
