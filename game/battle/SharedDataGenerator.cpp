/*
 * Builds one battle in a fixed order, because later steps use what earlier ones made: the
 * character's spot lies inside the environment, the rules are given the record, and the fleets
 * need both their fields and the rules' validator. The record is therefore created with empty
 * slots and filled in place. Index 0 is the human side throughout, and each index above it stands
 * for one enemy fleet. The small helpers take objects from the pool and cope with getting none.
 */
#include "game/battle/SharedDataGenerator.h"

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "framework/pool/ObjectsPool.h"
#include "game/battle/DefaultRules.h"
#include "game/field/EnvironmentController.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/battle/LevelSpots.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/PlayerTypeTurnOrder.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/BaseFieldController.h"
#include "game/field/GridScale.h"
#include "game/ships/PlayerSkin.h"
#include "game/ships/PlayerData.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/RandomSmoothShipPlacer.h"
#include "game/ships/ShipsManager.h"

using Core::Pool::ObjectsPool;
using Core::Pool::TransformData;

namespace {

EnvironmentController* PlaceEnvironment(ObjectsPool& pool, IDEnvironmentSpot& spot, const LevelSettings& settings) {
  engine::Transform& at = spot.GetTransform();
  auto* environment = pool.GetAs<EnvironmentController>(settings.EnvironmentID(), TransformData(at), &at, true);
  if (environment) engine::RenderSettings::SetSkybox(environment->Skybox());
  return environment;
}

void PlaceCharacter(ObjectsPool& pool, EnvironmentController* environment, const LevelSettings& settings) {
  if (!environment) return;
  // The spot is looked up inside the environment's own object, so without an environment, or a
  // spot in it, no character is placed.
  auto* spot = environment->GetSceneObject().GetComponentInChildren<IDCharacterSpot>(true);
  if (spot) pool.Get(settings.CharacterID(), TransformData(spot->GetTransform()), nullptr, true);
}

void PlaceWeather(ObjectsPool& pool, IDWheatherSpot& spot, const LevelSettings& settings) {
  engine::Transform& at = spot.GetTransform();
  Core::Pool::PoolObject* weather = pool.Get(settings.WeatherID(), TransformData(at), &at, true);
  if (weather) weather->GetTransform().SetLocalScale(engine::Vector3::One());
}

BaseFieldController* MakeField(ObjectsPool& pool, IDFieldsSpot& spot, const FieldData& fieldData, int index) {
  const char* id = fieldData.Type() == EFieldType::Grid ? "GridField" : "";
  auto* field = pool.GetAs<BaseFieldController>(id, std::nullopt, nullptr, true);
  if (!field) return nullptr;
  engine::Transform& t = field->GetTransform();
  field->GetSceneObject().SetName("Field " + std::to_string(index));
  t.SetParent(&spot.GetTransform());
  // With cells 1 deep, 10 rows and a clearance of 2, depth is 12, so fields 0, 1 and 2 stand 0, 12
  // and 24 units behind the spot.
  float depth = fieldData.CellSize().y * static_cast<float>(fieldData.Size().y) + fieldData.Clearence();
  // The offset runs along the spot's forward axis in world space, written as a local position.
  t.SetLocalPosition(spot.GetTransform().Forward() * (-depth * static_cast<float>(index)));
  t.SetLocalEulerAngles({0, 0, 0});
  // Physics must see the field at its new place before Init builds the nodes, which are looked up
  // by world position afterwards.
  engine::Physics::SyncTransforms();
  field->Init(fieldData);
  return field;
}

// Enemy sides are shifted by one: side 2 reads EnemyShips()[1]. The caller keeps side at or below
// the number of enemy fleets. The human fleet comes from the player's record, and is empty when
// the settings or that record cannot be found.
std::vector<std::string> FleetOf(std::size_t side, const LevelSettings& settings) {
  if (side > 0) return settings.EnemyShips()[side - 1].Ships();
  const GameSettings* game = GameSettings::Instance();
  PlayerData* record = game ? engine::AssetDatabase::FindAs<PlayerData>(game->PlayerDataName()) : nullptr;
  return record ? record->Ships() : std::vector<std::string>{};
}

}  // namespace

std::shared_ptr<SharedData> SharedDataGenerator::Generate(IDFieldsSpot& fieldSpot, IDEnvironmentSpot& envSpot,
                                                          IDWheatherSpot& weatherSpot, const LevelSettings& settings) {
  ObjectsPool* pool = ObjectsPool::Instance();
  const GameSettings* game = GameSettings::Instance();
  const FieldData* fieldData = settings.GetFieldData();
  // Checked before anything is taken from the pool, so a null result leaves the scene as it was.
  if (!pool || !game || !fieldData) return nullptr;
  std::size_t sides = settings.EnemyShips().size() + 1;

  EnvironmentController* environment = PlaceEnvironment(*pool, envSpot, settings);
  PlaceCharacter(*pool, environment, settings);
  auto rules = std::make_unique<DefaultRules>();
  DefaultRules* defaultRules = rules.get();
  // Passing a DefaultRules pointer picks the constructor that also sets GameRules(). `rules` is
  // empty after the move, which is why defaultRules was taken first.
  auto data = std::make_shared<SharedData>(std::vector<std::unique_ptr<PlayerEntity>>(sides),
                                           std::vector<BaseFieldController*>(sides), &settings, environment,
                                           std::move(rules));
  GridScale::Init(fieldData->CellSize());
  if (ShipsManager* catalogue = ShipsManager::Instance()) catalogue->Init();
  defaultRules->Init(data.get());
  PlaceWeather(*pool, weatherSpot, settings);

  // All fields are in the record before the first ship is placed, so the rules can already reach
  // each side's field through it.
  for (std::size_t i = 0; i < sides; ++i) data->SetField(i, MakeField(*pool, fieldSpot, *fieldData, static_cast<int>(i)));
  RandomShipPlacer spawner(defaultRules->SpotValidator());
  for (std::size_t i = 0; i < sides; ++i) {
    bool human = i == 0;
    std::vector<ShipController*> ships = spawner.PlaceShips(data->Field(i), FleetOf(i, settings));
    // The spawner is shared by all sides, but each side owns a placer of its own, told whether it
    // serves the human.
    auto placer = std::make_unique<RandomSmoothShipPlacer>(defaultRules->SpotValidator(), human);
    data->SetPlayer(i, std::make_unique<PlayerEntity>(data->Field(i), human ? EPlayerType::Human : EPlayerType::AI, ships,
                                                      std::move(placer), human ? PlayerSkin::Worn() : game->AiSkin()));
  }
  // The loop above filled every slot, so no entry is null here.
  for (PlayerEntity* player : data->Players()) {
    player->SetSharedData(data.get());
    player->SetHitResolver(defaultRules);
  }
  // Init counts only once per manager: if this instance was set up before, it keeps its earlier
  // order and delays.
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->Init(std::make_unique<PlayerTypeTurnOrder>(), game->TurnDelays());
  }
  return data;
}
