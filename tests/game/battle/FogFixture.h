#pragma once
// A level with fog for the fog and marking tests: two 4 x 3 grid fields of unit cells (the
// human side's at the origin, the enemy's 20 units along x), built from a cell template
// "FogCell" that carries every cell look (fog with its animator, target marker, tile, result
// looks) and an event recorder; a NodeFogManager authored in the scene; a FieldsManager
// given the level's SharedData the way the level controller gives it; ships as a box
// collider on the ship layer with a visual child.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/records/GameSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/CellFog.h"
#include "game/field/CellTarget.h"
#include "game/field/CellTileVisual.h"
#include "game/field/CellVisual.h"
#include "game/battle/FieldsManager.h"
#include "game/field/NodeFogManager.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/game/field/FieldFixture.h"

namespace fog_test {

inline constexpr int ShipLayer = 9;
inline constexpr int FogLayer = 10;
inline constexpr float MarkerHeight = 0.2f;
inline constexpr float RevealedGap = 0.5f;
inline constexpr float ShowSeconds = 0.2f;
inline const engine::Color TileDefault{0.1f, 0.2f, 0.3f};
inline const engine::Color TileTargeted{1.0f, 0.5f, 0.0f};

// The parts of one cell the tests look at.
struct CellParts {
  CellNode* cell = nullptr;
  CellFog* fog = nullptr;
  CellTarget* target = nullptr;
  CellTileVisual* tile = nullptr;
  CellVisual* look = nullptr;

  bool FogParameter() const { return fog->animator->GetBool("IsRevealed"); }
  bool MarkerShown() const { return target->GetSceneObject().ActiveSelf(); }
  float MarkerY() const { return target->GetTransform().LocalPosition().y; }
  // "default", "miss" or "hit": the active result looks, joined.
  std::string Look() const {
    std::string shown;
    if (look->defaultVisual->ActiveSelf()) shown += "default";
    if (look->missVisual->ActiveSelf()) shown += "miss";
    if (look->hitVisual->ActiveSelf()) shown += "hit";
    return shown;
  }
};

class FogTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::Seed(5);
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    engine::Layers::SetName(ShipLayer, "Ship");
    engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipMask": ["Ship"]})");
    fogController = MakeFogController();
    RegisterCell();
    fogs = engine::SceneObject::Create("Fog")->AddComponent<NodeFogManager>();
    human = MakeField({0, 0, 0});
    enemy = MakeField({20, 0, 0});
  }

  void TearDown() override {
    data.reset();
    EngineTest::TearDown();
  }

  // The record of a two-sided level, announced to a new FieldsManager; the stage is the
  // first one, as the rules set it before the fight.
  void StartLevel() {
    std::vector<std::unique_ptr<PlayerEntity>> players;
    players.push_back(std::make_unique<PlayerEntity>(human, EPlayerType::Human, std::vector<ShipController*>{}, nullptr, nullptr));
    players.push_back(std::make_unique<PlayerEntity>(enemy, EPlayerType::AI, std::vector<ShipController*>{}, nullptr, nullptr));
    data = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{human, enemy}, nullptr,
                                        nullptr, std::unique_ptr<BaseRules>());
    manager = engine::SceneObject::Create("Fields")->AddComponent<FieldsManager>();
    manager->Init();
    EventisOrrinExtension::OnEvent(nullptr, EventsGame::OnSharedDataCreated, data.get());
    data->UpdateStage();
  }

  // Two fixed steps fit in a few frames of the 60 fps clock (50 Hz physics).
  static void PhysicsSteps() { Seconds(0.05); }
  static void Tweens() { Seconds(ShowSeconds + 0.05); }

  static void Raise(const char* name, const Zarn::Eventis::EventisParam& param = {}) {
    EventisOrrinExtension::OnEvent(nullptr, name, param);
  }
  // A projectile aimed at the cell, announced as a hit or a miss.
  void Shoot(const CellNode* cell, bool hit) {
    auto* ammo = engine::SceneObject::Create("Ball")->AddComponent<BaseAmmoController>();
    ammo->Launch(cell->Position());
    Raise(hit ? EventsGame::OnAmmoHit : EventsGame::OnAmmoMiss, static_cast<BaseAmmoController*>(ammo));
  }

  // A ship whose box spans columns [firstColumn, firstColumn + length) of row `row`, a
  // little inside those cells so that it overlaps no neighbour's fog.
  ShipController* MakeShip(const GridFieldController* field, int firstColumn, int row, int length) {
    engine::SceneObject* object = engine::SceneObject::Create("Ship");
    object->SetLayer(ShipLayer);
    engine::Vector3 first = field->GetNodeAs<CellNode>(firstColumn, row)->Position();
    object->GetTransform().SetPosition(first + engine::Vector3{(length - 1) * 0.5f, 0.2f, 0});
    object->AddComponent<engine::BoxCollider>()->SetSize({length - 0.2f, 0.4f, 0.8f});
    engine::SceneObject* visual = engine::SceneObject::Create("visual", &object->GetTransform());
    auto* ship = object->AddComponent<ShipController>();
    ship->visual = visual;
    ship->visualUpdateDuration = ShowSeconds;
    return ship;
  }

  static CellParts Parts(const GridFieldController* field, int column, int row) {
    CellParts parts;
    parts.cell = field->GetNodeAs<CellNode>(column, row);
    const engine::SceneObject& root = parts.cell->GetSceneObject();
    parts.fog = root.GetComponentInChildren<CellFog>(true);
    parts.target = root.GetComponentInChildren<CellTarget>(true);
    parts.tile = root.GetComponentInChildren<CellTileVisual>(true);
    parts.look = root.GetComponentInChildren<CellVisual>(true);
    return parts;
  }
  static const std::vector<std::string>& EventsOf(const CellNode* cell) {
    return cell->GetSceneObject().GetComponent<field_test::CellEventRecorder>()->events;
  }
  // Events of the cell after its initialisation.
  static std::vector<std::string> Changes(const CellNode* cell) {
    const auto& all = EventsOf(cell);
    return {all.begin() + 1, all.end()};
  }
  static int CountCells(const GridFieldController* field, bool revealed) {
    return field->Count<CellNode>([revealed](CellNode* c) { return c->IsRevealed() == revealed; });
  }

  std::unique_ptr<SharedData> data;
  NodeFogManager* fogs = nullptr;
  FieldsManager* manager = nullptr;
  GridFieldController* human = nullptr;
  GridFieldController* enemy = nullptr;

 private:
  static std::shared_ptr<const engine::AnimatorController> MakeFogController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("IsRevealed");
    controller->AddState("Covered");
    return controller;
  }

  void RegisterCell() {
    engine::Templates::Register("FogCell", [controller = fogController](engine::SceneObject& root) {
      root.SetLayer(field_test::CellLayer);
      root.AddComponent<engine::BoxCollider>();
      engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
      root.AddComponent<CellNode>()->visual = &visual->GetTransform();
      root.AddComponent<field_test::CellEventRecorder>();

      engine::SceneObject* fog = engine::SceneObject::Create("fog", &root.GetTransform());
      fog->SetLayer(FogLayer);
      fog->AddComponent<engine::BoxCollider>();
      fog->AddComponent<engine::Animator>()->SetController(controller);
      fog->AddComponent<CellFog>();

      engine::SceneObject* marker = engine::SceneObject::Create("target", &root.GetTransform());
      marker->GetTransform().SetLocalPosition({0, MarkerHeight, 0});
      marker->AddComponent<CellTarget>()->revealedGap = RevealedGap;

      engine::SceneObject* tile = engine::SceneObject::Create("tile", &visual->GetTransform());
      tile->AddComponent<engine::MeshRenderer>();
      auto* colours = tile->AddComponent<CellTileVisual>();
      colours->defaultColor = TileDefault;
      colours->targetedColor = TileTargeted;

      engine::SceneObject* looks = engine::SceneObject::Create("looks", &visual->GetTransform());
      auto* look = looks->AddComponent<CellVisual>();
      look->defaultVisual = engine::SceneObject::Create("default", &looks->GetTransform());
      look->missVisual = engine::SceneObject::Create("miss", &looks->GetTransform());
      look->hitVisual = engine::SceneObject::Create("hit", &looks->GetTransform());
    });
  }

  GridFieldController* MakeField(engine::Vector3 position) {
    engine::SceneObject* object = engine::SceneObject::Create("Field");
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetCenter({0, 0.5f, 0});
    auto* field = object->AddComponent<GridFieldController>();
    field->cellTemplate = "FogCell";
    fieldData.push_back(std::make_unique<FieldData>());
    fieldData.back()->size = {4, 3};
    fieldData.back()->cellSize = {1, 1};
    fieldData.back()->cellPad = 0.1f;
    field->Init(*fieldData.back());
    return field;
  }

  std::shared_ptr<const engine::AnimatorController> fogController;
  std::vector<std::unique_ptr<FieldData>> fieldData;
};

}  // namespace fog_test
