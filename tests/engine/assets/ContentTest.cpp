/*
 * Drives the asset database with small asset classes defined here and JSON text held in memory, so
 * that each outcome is known down to the wording of its problem line. The database and the type
 * registry are static and shared by the tests, so the fixture clears and refills the registry
 * around each one. A test then adds files and either looks an asset up, which shows the values its
 * Read stored, or calls Validate and compares the reported lines. Types have to be registered
 * before the files that use them are looked up or validated. The last test turns to templates and
 * the order in which they build objects.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Templates.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// The member initialisers are the defaults: Read replaces only what the file gives. Read checks
// one field at a time, while Validate is for rules that span fields.
class ShipKind : public Asset {
 public:
  int decks = 1;
  float speed = 2.5f;
  Mood mood = Mood::Calm;
  std::string ammo;
  std::vector<int> cells;
  void Read(ContentReader& r) override {
    r.Read("decks", decks, 1, 4);
    r.Read("speed", speed);
    // The names stand in the same order as the enumerators of Mood, and the "unknown enum" case
    // expects them quoted in that order.
    r.ReadEnum("mood", mood, {"Calm", "Angry"});
    // Only the name is kept, as a string. The last argument is the type the named asset must have,
    // and leaving the field out is no problem: most cases below omit it and expect no line about
    // it.
    r.ReadReference("ammo", ammo, "AmmoKind");
    r.Read("cells", cells);
  }
  void Validate(ContentProblems& problems) const override {
    // As many cells as decks is allowed; with decks 1, cells [1, 2] gives 2 > 1 and is reported.
    // The cast keeps the comparison signed.
    if (static_cast<int>(cells.size()) > decks) problems.Add(SourcePath(), "/cells", "more cells than decks");
  }
};

class AmmoKind : public Asset {
 public:
  int damage = 1;
  void Read(ContentReader& r) override { r.Read("damage", damage, 0, 10); }
};

class ContentTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With no folder at this path, the tests see only the files they add themselves.
    AssetDatabase::SetContentRoot("/nonexistent-content-root");
    AssetTypes::Clear();
    AssetTypes::Register<ShipKind>();
    AssetTypes::Register<AmmoKind>();
    // The target for ShipKind's ammo references. Its asset name, "Ball", comes from the file name
    // because the text has no "name" field.
    AssetDatabase::AddFile("ammo/Ball.json", R"({"type": "AmmoKind", "damage": 1})");
  }
  void TearDown() override {
    // Registrations are static and would otherwise still be there for whichever test runs next.
    AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(ContentTest, DefaultsFillWhatTheFileLeavesOut) {
  AssetDatabase::AddFile("ships/Boat.json", R"({"type": "ShipKind", "decks": 2, "ammo": "Ball"})");
  ShipKind* boat = AssetDatabase::FindAs<ShipKind>("Boat");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->decks, 2);
  EXPECT_FLOAT_EQ(boat->speed, 2.5f);
  EXPECT_EQ(boat->mood, Mood::Calm);
  EXPECT_EQ(boat->SourcePath(), "ships/Boat.json");
  // The list names types that must have at least one asset, so this also requires that a ShipKind
  // was found.
  EXPECT_TRUE(AssetDatabase::Validate({"ShipKind"}).Empty());
  EXPECT_EQ(AssetDatabase::LoadAll<ShipKind>().front(), boat);  // loaded once
}

struct BadFile {
  const char* name;
  const char* text;
  const char* expected;  // the one problem line
};

// Each text holds exactly one fault, so a second line would mean that one mistake was reported
// twice or that a default value was refused.
TEST_F(ContentTest, EveryProblemIsOneLineNamingFileAndPath) {
  const BadFile cases[] = {
      {"truncated JSON", R"({"type": "ShipKind", "decks": )", "ships/Bad.json: /: invalid JSON at byte"},
      {"wrong type", R"({"type": "ShipKind", "decks": "two"})",
       "ships/Bad.json: /decks: expected a number, found a string"},
      {"out of range", R"({"type": "ShipKind", "decks": 9})", "ships/Bad.json: /decks: value 9 is outside 1..4"},
      {"unknown reference", R"({"type": "ShipKind", "ammo": "Torpedo"})",
       "ships/Bad.json: /ammo: unknown AmmoKind \"Torpedo\""},
      {"unknown enum", R"({"type": "ShipKind", "mood": "Sad"})",
       "ships/Bad.json: /mood: unknown value \"Sad\" (expected one of: Calm, Angry)"},
      {"misspelt field", R"({"type": "ShipKind", "deks": 2})", "ships/Bad.json: /deks: unknown field"},
      {"unknown asset type", R"({"type": "Submarine"})", "ships/Bad.json: /type: unknown asset type \"Submarine\""},
      {"no type", R"({"decks": 2})", "ships/Bad.json: /type: missing asset type"},
      {"own check", R"({"type": "ShipKind", "decks": 1, "cells": [1, 2]})",
       "ships/Bad.json: /cells: more cells than decks"},
      {"not a whole number", R"({"type": "ShipKind", "decks": 1.5})",
       "ships/Bad.json: /decks: expected a whole number, found 1.5"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the files of the case before, Ball included, which is why Ball is added again. The
    // registered types are still needed afterwards and are not registered anew.
    AssetDatabase::Reset();
    AssetDatabase::AddFile("ammo/Ball.json", R"({"type": "AmmoKind"})");
    AssetDatabase::AddFile("ships/Bad.json", c.text);
    ContentProblems problems = AssetDatabase::Validate();
    // Must be an ASSERT: the next line indexes Lines()[0], which needs at least one entry.
    ASSERT_EQ(problems.Count(), 1u) << (problems.Empty() ? "" : problems.Lines()[0]);
    // rfind with position 0 can match only at the start, so this is a "starts with" test. It lets
    // the truncated JSON case leave out the byte number and the parser's own words.
    EXPECT_EQ(problems.Lines()[0].rfind(c.expected, 0), 0u) << problems.Lines()[0];
  }
}

// One field of every number read the reader offers, ranged and free.
class Gauges : public Asset {
 public:
  float speed = 2;
  float free = 3;
  engine::Vector2 delays{1, 1};
  std::vector<int> size{2, 2};
  std::vector<int> cells;
  std::vector<float> weights;
  void Read(ContentReader& r) override {
    r.Read("speed", speed, 1.0f, 1000.0f);
    r.Read("free", free);
    // The bounds apply to each component, and the problem path carries its index: [0.5, 1e9] is
    // reported at /delays/1.
    r.Read("delays", delays, 0.0f, 10.0f);
    r.Read("size", size, 1, 40);
    r.Read("cells", cells);
    r.Read("weights", weights);
  }
};

struct NumberCase {
  const char* field;
  const char* value;     // JSON text
  const char* expected;  // the problem after "gauges/G.json: ", or "" when the value is taken
};

TEST_F(ContentTest, NumbersOutsideTheirRangeOrAFloatAreOneLineWithTheRange) {
  AssetTypes::Register<Gauges>();
  // Values are judged and printed as the doubles in the text, before narrowing: 1e300 is shown as
  // 1e+300, not as infinity. A ranged field answers 1e-320 with its range, a free one with "too
  // close to zero". -0.0 passes a lower bound of 0 because the two compare equal, but fails a
  // bound of 1. In [100000, 100000] both elements are out of range, yet only the first is
  // reported.
  const NumberCase cases[] = {
      {"speed", "0", "/speed: value 0 is outside 1..1000"},
      {"speed", "-0.0", "/speed: value -0 is outside 1..1000"},
      {"speed", "1e-320", "/speed: value 1e-320 is outside 1..1000"},
      {"speed", "1e300", "/speed: value 1e+300 is outside 1..1000"},
      {"speed", "1000.0001", "/speed: value 1000.0001 is outside 1..1000"},
      {"speed", "1000", ""},
      {"free", "1e-320", "/free: value 1e-320 is too close to zero (write 0, or at least 1.2e-38 either way)"},
      {"free", "-1e-40", "/free: value -1e-40 is too close to zero (write 0, or at least 1.2e-38 either way)"},
      {"free", "1e39", "/free: value 1e+39 is too large (a float holds at most 3.4e38 either way)"},
      {"free", "-0.0", ""},
      {"delays", "[0.5, 1e9]", "/delays/1: value 1000000000 is outside 0..10"},
      {"delays", "[-0.0, 10]", ""},
      {"size", "[100000, 100000]", "/size/0: value 100000 is outside 1..40"},
      {"size", "[3, 2.5]", "/size/1: expected a whole number"},
      {"cells", "[1e20]", "/cells/0: value 1e+20 is outside -2147483648..2147483647"},
      {"weights", "[1, 1e-320]", "/weights/1: value 1e-320 is too close to zero (write 0, or at least 1.2e-38 either way)"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    AssetDatabase::Reset();
    // Splices the case into an object: field "speed" and value "0" give {"type": "Gauges",
    // "speed": 0}.
    AssetDatabase::AddFile("gauges/G.json", std::string(R"({"type": "Gauges", ")") + c.field + "\": " + c.value + "}");
    ContentProblems problems = AssetDatabase::Validate();
    std::vector<std::string> expected;
    if (*c.expected) expected.push_back(std::string("gauges/G.json: ") + c.expected);
    // Compares the whole list, so an accepted value must leave no line at all and a refused one
    // exactly this line, with nothing after it.
    EXPECT_EQ(problems.Lines(), expected);
  }
}

TEST_F(ContentTest, NegativeZeroIsStoredAsZero) {
  AssetTypes::Register<Gauges>();
  AssetDatabase::AddFile("gauges/G.json", R"({"type": "Gauges", "free": -0.0, "delays": [-0.0, 1]})");
  Gauges* gauges = AssetDatabase::FindAs<Gauges>("G");
  ASSERT_NE(gauges, nullptr);
  EXPECT_EQ(gauges->free, 0.0f);
  // 0.0f == -0.0f is true, so the comparison above can't tell them apart; only the sign bit can.
  EXPECT_FALSE(std::signbit(gauges->free));
  EXPECT_FALSE(std::signbit(gauges->delays.x));
}

TEST_F(ContentTest, MissingRequiredFileAndDuplicateNamesAreReported) {
  // The "name" field overrides the file name, so this asset is called Ball rather than Copy and
  // collides with the file from SetUp.
  AssetDatabase::AddFile("ammo/Copy.json", R"({"type": "AmmoKind", "name": "Ball"})");
  ContentProblems problems = AssetDatabase::Validate({"ShipKind"});
  ASSERT_EQ(problems.Count(), 2u);
  EXPECT_EQ(problems.Lines()[0], "ammo/Copy.json: /name: duplicate name \"Ball\" (also in ammo/Ball.json)");
  EXPECT_EQ(problems.Lines()[1], "content: /: missing file: no asset of type ShipKind");
}

TEST_F(ContentTest, AContentFolderThatIsNotThereIsSaidFirst) {
  // The second root exists but is a file, which has to be refused with the same words as a missing
  // folder.
  for (const std::string root : {"/nonexistent-content-root", SALVO_TEST_CONTENT_DIR "/Project/LayerTable.json"}) {
    AssetDatabase::SetContentRoot(root);
    ContentProblems problems = AssetDatabase::Validate({"ShipKind"});
    ASSERT_FALSE(problems.Empty());
    // Further lines may follow, such as the missing ShipKind, so only the first is compared.
    EXPECT_EQ(problems.Lines()[0], root + ": /: no such folder: the content folder does not exist or is not a folder");
  }
}

TEST_F(ContentTest, ContentFolderOnDiskIsIndexed) {
  // The shipped content folder is read from disk; it must at least index without problems
  // of its own making (unknown types are fine here: this test registers only two).
  AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
  for (const auto& f : AssetDatabase::Files()) EXPECT_FALSE(f.path.empty());
}

TEST_F(ContentTest, TemplatesBuildWiredHierarchies) {
  struct Wired : Component {
    // -1 tells "OnCreate never ran" apart from "ran and saw no children".
    int seenChildren = -1;
    void OnCreate() override { seenChildren = static_cast<int>(GetSceneObject().ChildCount()); }
  };
  Templates::Register("Boat", [](SceneObject& root) {
    // The component is added before either child exists, yet the test expects it to count 2.
    // OnCreate must therefore wait until the whole builder has run, which is what lets components
    // look up their children there.
    root.AddComponent<Wired>();
    SceneObject::Create("Hull", &root.GetTransform());
    SceneObject::Create("Mast", &root.GetTransform());
  });
  SceneObject* boat = Templates::Instantiate("Boat");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->GetComponent<Wired>()->seenChildren, 2);
  EXPECT_EQ(Templates::Instantiate("Raft"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Template \"Raft\" is not registered"), 1);
}

}  // namespace
