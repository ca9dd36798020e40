/*
 * Checks how an event parameter stores a value, describes it as text and type name, and gives it
 * back. The first two tests build parameters directly and look at their text, copies and storage.
 * GetParamAsTest sends values through a real raise and reads them in a listener, where GetParamAs
 * logs an error and returns the empty value on a mismatch, while TryGetParamAs quietly returns
 * null. Pointers to engine objects are converted by class, up or down the hierarchy.
 */
#include <array>
#include <memory>
#include <string>

#include "engine/core/Function.h"
#include "framework/events/EventisParam.h"
#include "tests/framework/events/EventsFixture.h"

using namespace engine;
using namespace Zarn::Eventis;
using namespace events_test;

namespace {

// Has no ToString, so its text falls back to the type name.
struct Plain {
  int a = 0;
};
// Its ToString supplies the text, while the type name still comes from the struct.
struct Named {
  std::string ToString() const { return "named"; }
};
// About the size of a touch input record.
struct InputRecord {
  float x = 0, y = 0, dx = 0, dy = 0;
  int state = 0;
  int finger = 0;
  double time = 0;
  bool overUi = false;
};
// 160 bytes with a 4-byte int, which is more than a parameter stores inline, so this type
// exercises the heap path.
struct Big {
  std::array<int, 40> values{};
};
// Together with CannonBall this forms a small hierarchy for testing conversions to a base and back
// to a derived class.
class Projectile : public Component {};
class CannonBall : public Projectile {};

using EventisParamTest = EventsTest;

TEST_F(EventisParamTest, TextAndTypeNameOfEachKindOfValue) {
  SceneObject* o = SceneObject::Create("Ball");
  CannonBall* ball = o->AddComponent<CannonBall>();
  Projectile* none = nullptr;
  struct Case {
    EventisParam param;
    std::string text;
    std::string type;
  };
  // A live object pointer shows its object's name as text. A typed null pointer reads "NULL" but
  // keeps its type name, whereas an empty parameter and a bare nullptr have "NULL" for both.
  const Case cases[] = {
      {EventisParam(5), "5", "int"},
      {EventisParam(true), "True", "bool"},
      {EventisParam(false), "False", "bool"},
      {EventisParam(0.5f), "0.5", "float"},
      {EventisParam("abc"), "abc", "string"},
      {EventisParam(std::string("xyz")), "xyz", "string"},
      {EventisParam(Named{}), "named", "Named"},
      {EventisParam(Plain{}), "Plain", "Plain"},
      {EventisParam(ball), "Ball", "CannonBall*"},
      {EventisParam(none), "NULL", "Projectile*"},
      {EventisParam(), "NULL", "NULL"},
      {EventisParam(nullptr), "NULL", "NULL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.param.Text(), c.text);
    EXPECT_EQ(c.param.TypeName(), c.type);
  }
}

TEST(EventisParamValueTest, CopiesAndMovesKeepValuesInlineAndOnTheHeap) {
  InputRecord input;
  input.x = 3;
  input.finger = 2;
  Big big;
  // The last element is set so that a copy which stopped short would be noticed.
  big.values[39] = 9;
  bool called = false;
  engine::Function<void(bool)> callback = [&called](bool paid) { called = paid; };
  EventisParam a(input), b(big), c(callback);
  EventisParam a2 = a, b2 = b, c2 = c;
  EventisParam b3 = std::move(b2);
  b2 = b3;  // assignment into a moved-from value
  // Must be an ASSERT: TryGet returns null for the wrong type, and the lines below dereference its
  // result.
  ASSERT_TRUE(a2.Is<InputRecord>() && b3.Is<Big>() && b2.Is<Big>() && c2.Is<engine::Function<void(bool)>>());
  EXPECT_EQ(a2.TryGet<InputRecord>()->x, 3);
  EXPECT_EQ(a2.TryGet<InputRecord>()->finger, 2);
  EXPECT_EQ(b3.TryGet<Big>()->values[39], 9);
  EXPECT_EQ(b2.TryGet<Big>()->values[39], 9);
  (*c2.TryGet<engine::Function<void(bool)>>())(true);
  EXPECT_TRUE(called);
  EXPECT_EQ(a.TryGet<int>(), nullptr);
  // Fixes the storage choice at compile time. A field added to InputRecord that takes it past the
  // inline limit, or a smaller limit, stops the build here.
  static_assert(EventisParam::IsStoredInline<InputRecord>());
  static_assert(EventisParam::IsStoredInline<engine::Function<void(bool)>>());
  static_assert(!EventisParam::IsStoredInline<Big>());
}

class GetParamAsTest : public EventsTest {
 protected:
  // Raises `param` to two listeners; the first reads it as T, the second records that it ran.
  template <class T>
  T ReadAs(const EventisParam& param) {
    T seen{};
    Recorder* reader = Make("Reader");
    Recorder* next = Make("Next");
    EventisOrrinExtension::Subscribe(reader, "EV", [&](EventisParams& args) { seen = args.GetParamAs<T>(); });
    Listen(next, "EV");
    Raise("EV", param);
    EXPECT_EQ(calls, (Names{"Next"}));  // delivery goes on after a failed read
    // The reader's callback refers to the local variable seen, so it must be gone before this
    // method returns; a second ReadAs in the same test raises EV again and would call it.
    SceneObject::DestroyImmediate(&reader->GetSceneObject());
    SceneObject::DestroyImmediate(&next->GetSceneObject());
    return seen;
  }
};

TEST_F(GetParamAsTest, ParameterOfAnotherTypeLogsBothTypesAndGivesTheEmptyValue) {
  EXPECT_EQ(ReadAs<int>(std::string("five")), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "EVENTIS: parameter of type string is not int"), 1);
}

TEST_F(GetParamAsTest, TypesWithTheSameShortNameAreToldApartByTheirArguments) {
  // Without their template arguments both types would be named shared_ptr, and the error message
  // would not show what differs.
  EXPECT_EQ(ReadAs<std::shared_ptr<int>>(std::make_shared<float>(1.0f)), nullptr);
#ifdef __EMSCRIPTEN__
  // The page has no demangler: the arguments show in their mangled form, but they show.
  ASSERT_FALSE(log.Lines().empty());
  const std::string& line = log.Lines().back().text;
  const std::string prefix = "EVENTIS: parameter of type ", middle = " is not ";
  // Searching backwards from position 0 can match only at the start, so this tests that the line
  // begins with the prefix.
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  const std::size_t at = line.find(middle);
  ASSERT_NE(at, std::string::npos) << line;
  // Compares the two type names cut out of the message, from the prefix to " is not " and from
  // there to the end.
  EXPECT_NE(line.substr(prefix.size(), at - prefix.size()), line.substr(at + middle.size())) << line;
#else
  EXPECT_EQ(log.Count(LogLevel::Error, "EVENTIS: parameter of type shared_ptr<float> is not shared_ptr<int>"), 1);
#endif
}

TEST_F(GetParamAsTest, AbsentParameterFailsForValueTypes) {
  EXPECT_EQ(ReadAs<bool>(EventisParam()), false);
  EXPECT_EQ(log.Count(LogLevel::Error, "EVENTIS: parameter of type NULL is not bool"), 1);
  ASSERT_FALSE(log.Lines().empty());
  // The log entry carries the sender's id, so the error leads to the component that raised the
  // event.
  EXPECT_EQ(log.Lines().back().context, sender->Id());
}

TEST_F(GetParamAsTest, EngineObjectPointersConvertToTheirOwnClassesOnly) {
  CannonBall* ball = SceneObject::Create("Ball")->AddComponent<CannonBall>();
  Projectile* asBase = ball;
  CannonBall* noBall = nullptr;
  EXPECT_EQ(ReadAs<Projectile*>(ball), asBase);
  // asBase is declared as Projectile* but points to a CannonBall, so the conversion down goes by
  // the object's actual class.
  EXPECT_EQ(ReadAs<CannonBall*>(asBase), ball);
  EXPECT_EQ(ReadAs<const Projectile*>(ball), asBase);
  EXPECT_EQ(ReadAs<Projectile*>(noBall), nullptr);
  // Null is a valid value for an object pointer, so an absent parameter gives null without an
  // error, unlike the bool case above.
  EXPECT_EQ(ReadAs<Projectile*>(EventisParam()), nullptr);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

  Recorder* other = Make("Other");
  EXPECT_EQ(ReadAs<CannonBall*>(other), nullptr);
  const CannonBall* constBall = ball;
  EXPECT_EQ(ReadAs<CannonBall*>(constBall), nullptr);  // constness is not cast away
  EXPECT_EQ(log.Count(LogLevel::Error, "EVENTIS: parameter of type Recorder* is not CannonBall*"), 1);
  // One error for the unrelated class and one for the const pointer.
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}

TEST_F(GetParamAsTest, TryGetAndGetParamSeeTheRaisedValue) {
  InputRecord input;
  input.y = 4;
  const InputRecord* seen = nullptr;
  float y = 0;
  std::string text;
  EventisOrrinExtension::Subscribe(Make("Reader"), "ON_INPUT", [&](EventisParams& args) {
    // Points into the parameter, a temporary that ends with the Raise call below, so y is copied
    // inside the handler.
    seen = args.TryGetParamAs<InputRecord>();
    y = seen ? seen->y : -1;
    text = args.GetParam().Text();
    EXPECT_EQ(args.TryGetParamAs<int>(), nullptr);
  });
  Raise("ON_INPUT", input);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(text, "InputRecord");
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

}  // namespace
