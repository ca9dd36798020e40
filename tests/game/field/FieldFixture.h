#pragma once
// Builds grid fields for the field tests: a cell template "TestCell" (CellNode, a unit box
// collider on the cell layer, a visual child, an event recorder), and a field object with its
// own box collider and a GridFieldController using that template.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/records/FieldData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "tests/support/EngineTest.h"

namespace field_test {

inline constexpr int CellLayer = 8;

// Records the events of the cell on its object, from the cell's creation on.
class CellEventRecorder : public engine::Component {
 public:
  std::vector<std::string> events;
  bool cellWasInitedAtCreation = true;

 protected:
  void OnCreate() override {
    auto* cell = GetSceneObject().GetComponent<CellNode>();
    cellWasInitedAtCreation = cell->IsInited();
    cell->onInitialzed.Add([this](CellNode*) { events.push_back("init"); });
    cell->onRevealedUpdate.Add([this](CellNode* c) { events.push_back(c->IsRevealed() ? "revealed" : "covered"); });
    cell->onTargetedUpdate.Add([this](CellNode* c) { events.push_back(c->IsTargeted() ? "targeted" : "untargeted"); });
    cell->onStateUpdate.Add([this](CellNode* c) { events.push_back("state " + std::to_string(static_cast<int>(c->State()))); });
  }
};

// A node type that is never a cell, for the typed lookups.
class OtherNode : public BaseNode {
 public:
  engine::Vector3 GetRandomInnerSpot() const override { return {}; }
  bool IsInnerSpot(engine::Vector2) const override { return false; }
};

struct FieldSetup {
  engine::Vector2Int size{3, 2};
  engine::Vector2 cellSize{1.5f, 1.0f};
  float cellPad = 0.3f;
  engine::Vector3 position{10, 2, -4};
  engine::Vector3 colliderCentre{0, 0.5f, 0};
};

class FieldTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::Seed(7);
    engine::Templates::Register("TestCell", [](engine::SceneObject& root) {
      root.SetLayer(CellLayer);
      root.AddComponent<engine::BoxCollider>();
      engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
      root.AddComponent<CellNode>()->visual = &visual->GetTransform();
      root.AddComponent<CellEventRecorder>();
    });
  }

  // A field placed as battle setup places it, initialised from data made of the setup.
  GridFieldController* MakeField(const FieldSetup& setup = {}) {
    engine::SceneObject* object = engine::SceneObject::Create("Field");
    object->GetTransform().SetPosition(setup.position);
    object->AddComponent<engine::BoxCollider>()->SetCenter(setup.colliderCentre);
    auto* field = object->AddComponent<GridFieldController>();
    field->cellTemplate = "TestCell";
    data_.push_back(std::make_unique<FieldData>());
    FieldData& data = *data_.back();
    data.size = setup.size;
    data.cellSize = setup.cellSize;
    data.cellPad = setup.cellPad;
    field->Init(data);
    return field;
  }

  static CellNode* Cell(const GridFieldController& field, int index) { return field.Cells().at(index).Get(); }
  static const std::vector<std::string>& EventsOf(const CellNode* cell) {
    return cell->GetSceneObject().GetComponent<CellEventRecorder>()->events;
  }

  std::vector<std::unique_ptr<FieldData>> data_;
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// "(column,row)" of a node, "none" for null: readable expectations for lists of nodes.
inline std::string Where(const BaseNode* node) {
  if (!node) return "none";
  return "(" + std::to_string(node->FieldPosition().x) + "," + std::to_string(node->FieldPosition().y) + ")";
}
template <class N>
std::vector<std::string> Where(const std::vector<N*>& nodes) {
  std::vector<std::string> out;
  for (const N* n : nodes) out.push_back(Where(n));
  return out;
}

}  // namespace field_test
