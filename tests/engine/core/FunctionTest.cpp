#include "engine/core/Function.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::Function;

namespace {

// Counts the live copies of a capture, so that a leak or a double destruction shows.
struct Tracker {
  static inline int live = 0;
  static inline int copies = 0;
  Tracker() { ++live; }
  Tracker(const Tracker&) {
    ++live;
    ++copies;
  }
  Tracker(Tracker&&) noexcept { ++live; }
  ~Tracker() { --live; }
};

// A callable holding a Tracker and a counter of its own calls, padded to `Padding` bytes so
// that it is kept inline (small) or on the heap (large).
template <std::size_t Padding>
struct Counting {
  Tracker tracker;
  std::array<char, Padding> padding{};
  int calls = 0;
  int operator()(int add) { return (calls += add); }
};

using Small = Counting<1>;
using Large = Counting<Function<int(int)>::kInlineBytes * 2>;

template <class T>
class FunctionStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tracker::live = 0;
    Tracker::copies = 0;
  }
  void TearDown() override { EXPECT_EQ(Tracker::live, 0) << "a capture leaked or was destroyed twice"; }
};

using Callables = ::testing::Types<Small, Large>;
TYPED_TEST_SUITE(FunctionStorageTest, Callables);

}  // namespace

TYPED_TEST(FunctionStorageTest, CopiesAreIndependentAndMovesEmptyTheSource) {
  {
    Function<int(int)> f = TypeParam{};
    EXPECT_EQ(Tracker::live, 1);
    EXPECT_EQ(f(2), 2);

    Function<int(int)> copy = f;
    EXPECT_EQ(Tracker::copies, 1);
    EXPECT_EQ(copy(3), 5);  // the copy carries the state it had, then goes its own way
    EXPECT_EQ(f(1), 3);

    Function<int(int)> moved = std::move(f);
    EXPECT_FALSE(f);
    EXPECT_EQ(moved(1), 4);
    EXPECT_EQ(Tracker::live, 2);

    copy = moved;  // replaces the old copy: one destroyed, one made
    EXPECT_EQ(Tracker::live, 2);
    EXPECT_EQ(copy(0), 4);

    copy = copy;  // NOLINT: self-assignment keeps the callable
    EXPECT_EQ(copy(1), 5);

    moved = nullptr;
    EXPECT_EQ(Tracker::live, 1);
    EXPECT_TRUE(moved == nullptr);
  }
  EXPECT_EQ(Tracker::live, 0);
}

TYPED_TEST(FunctionStorageTest, AVectorOfThemSurvivesGrowingAndErasing) {
  {
    std::vector<Function<int(int)>> list;
    for (int i = 0; i < 20; ++i) list.push_back(TypeParam{});
    EXPECT_EQ(Tracker::live, 20);
    list.erase(list.begin(), list.begin() + 5);
    EXPECT_EQ(Tracker::live, 15);
    for (const auto& f : list) EXPECT_EQ(f(7), 7);
    std::vector<Function<int(int)>> copied = list;
    EXPECT_EQ(Tracker::live, 30);
    EXPECT_EQ(copied.front()(1), 8);
  }
  EXPECT_EQ(Tracker::live, 0);
}

TEST(FunctionTest, EmptyFormsTestAsEmpty) {
  int (*nullPointer)(int) = nullptr;
  const Function<int(int)> empties[] = {Function<int(int)>(), Function<int(int)>(nullptr), Function<int(int)>(nullPointer)};
  for (const auto& f : empties) {
    EXPECT_FALSE(f);
    EXPECT_TRUE(f == nullptr);
    EXPECT_TRUE(nullptr == f);
    Function<int(int)> copy = f;
    EXPECT_FALSE(copy);
  }
  Function<int(int)> f = [](int x) { return x; };
  EXPECT_TRUE(f != nullptr);
  f = nullptr;
  EXPECT_FALSE(f);
}

TEST(FunctionTest, ArgumentsAndResultsPassThrough) {
  int (*twice)(int) = [](int x) { return 2 * x; };
  EXPECT_EQ(Function<int(int)>(twice)(21), 42);

  // References reach the callable as references, move-only values by moving.
  Function<void(std::string&)> append = [](std::string& s) { s += "!"; };
  std::string text = "hi";
  append(text);
  EXPECT_EQ(text, "hi!");
  Function<int(std::unique_ptr<int>)> take = [](std::unique_ptr<int> p) { return *p; };
  EXPECT_EQ(take(std::make_unique<int>(7)), 7);

  // A void Function drops the callable's result; a captured string is copied with it.
  std::string seen;
  std::string name = "a name longer than any small-string buffer of a standard library";
  Function<void()> record = [&seen, name] { seen = name; return 1; };
  Function<void()> copy = record;
  record = nullptr;
  copy();
  EXPECT_EQ(seen, name);
}
