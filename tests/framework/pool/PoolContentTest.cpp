/*
 * Loads pool entries from JSON and checks the two stages at which mistakes are reported. ReadDatas
 * collects faults in the values themselves, and Validate later checks that the templates named
 * exist. Activating the object last shows that a pool with reported entries still prepares its
 * valid ones.
 */
#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/JsonText.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace engine;
using namespace Core::Pool;

namespace {

class PoolContentTest : public pool_test::PoolFixture {};

TEST_F(PoolContentTest, EntriesAreReadFromContentAndUnknownTemplatesReported) {
  const char* text = R"({"datas": [
    {"id": "GridField", "template": "Ball", "preparedInstances": 2, "maxInstances": 4, "runtimeInstantiante": true},
    {"id": "Smoke", "template": "Puff"},
    {"id": "", "template": "Ball", "preparedInstances": -1, "maxInstance": 3}
  ]})";
  JsonValue json;
  std::string error;
  ASSERT_TRUE(ParseJson(text, json, error)) << error;
  ContentProblems problems;
  ContentReader reader(json, "levels/level1.json", "", problems);
  // Created inactive so that the pool does not start making copies before its entries have been
  // read; SetActive(true) below sets that off.
  SceneObject* object = SceneObject::Create("Pool", nullptr, false);
  ObjectsPool* pool = object->AddComponent<ObjectsPool>();
  pool->ReadDatas(reader);

  ASSERT_EQ(pool->datas.size(), 3u);
  const PoolData& grid = pool->datas[0];
  EXPECT_EQ(grid.Id(), "GridField");
  EXPECT_EQ(grid.Root().templateName, "Ball");
  EXPECT_EQ(grid.Settings().PreparedInstances(), 2);
  EXPECT_EQ(grid.Settings().MaxInstances(), 4);
  EXPECT_TRUE(grid.Settings().RuntimeInstantiante());
  const PoolSettings defaults = pool->datas[1].Settings();
  EXPECT_EQ(defaults.preparedInstances, 0);
  EXPECT_EQ(defaults.maxInstances, 0);
  EXPECT_FALSE(defaults.runtimeInstantiante);
  EXPECT_EQ(pool->datas[2].Settings().PreparedInstances(), 0);  // the negative count is refused
  // A reported entry is kept with default values rather than dropped, so the list still has three
  // entries and their indices match the JSON.
  EXPECT_EQ(problems.Count(), 3u);  // empty id, negative count, misspelt key

  ContentProblems references;
  // Templates are looked up only here, so "Puff" passes the reading stage. The path
  // /datas/1/template counts from zero.
  pool->Validate(references);
  ASSERT_EQ(references.Count(), 1u);
  EXPECT_NE(references.Lines()[0].find("levels/level1.json"), std::string::npos);
  EXPECT_NE(references.Lines()[0].find("/datas/1/template"), std::string::npos);
  EXPECT_NE(references.Lines()[0].find("unknown template \"Puff\""), std::string::npos);

  object->SetActive(true);
  EXPECT_EQ(pool->FreeCount("GridField"), 2u);
}

}  // namespace
