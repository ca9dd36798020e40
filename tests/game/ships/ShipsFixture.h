#pragma once
// A level with a ship catalogue: four boat templates (box colliders of 1, 1, 2 and 3 cells at
// a cell size of 2 x 2) in a level with only the singleton options authored, one prepared copy each in a pool that makes none at run time (so a
// copy the catalogue fails to give back shows up), and a ShipsManager listing them.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/records/PoolIDCollection.h"
#include "game/field/GridScale.h"
#include "game/ships/ShipsManager.h"
#include "tests/support/EngineTest.h"

namespace ships_test {

inline const std::vector<std::string> kCatalogueIds{"SmallA", "Mid", "SmallB", "Large"};

class ShipsFixture : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    GridScale::Init({2.0f, 2.0f});
    RegisterBoat("Boat1", 1);
    RegisterBoat("Boat2", 2);
    RegisterBoat("Boat3", 3);
    engine::SceneObject* poolObject = engine::SceneObject::Create("Pool");
    pool = poolObject->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
        Entry("SmallA", "Boat1"), Entry("SmallB", "Boat1"), Entry("Mid", "Boat2"), Entry("Large", "Boat3")});
    auto ids = std::make_unique<PoolIDCollection>();
    ids->ids = kCatalogueIds;
    collection = engine::AssetDatabase::Adopt(std::move(ids));
    manager = engine::SceneObject::Create("Ships")->AddComponent<ShipsManager>();
    manager->shipsCollection = collection;
  }

  // A boat `cells` cells long along x and one cell deep, in world units at a 2 x 2 cell.
  static void RegisterBoat(const std::string& name, int cells) {
    engine::Templates::Register(name, [cells](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<engine::BoxCollider>()->SetSize({2.0f * static_cast<float>(cells), 1.0f, 2.0f});
    });
  }

  static Core::Pool::PoolData Entry(std::string id, std::string templateName) {
    return Core::Pool::PoolData(std::move(id), Core::Pool::PoolRoot::Template(std::move(templateName)),
                                Core::Pool::PoolSettings{1, 1, false});
  }

  Core::Pool::ObjectsPool* pool = nullptr;
  PoolIDCollection* collection = nullptr;
  ShipsManager* manager = nullptr;
};

}  // namespace ships_test
