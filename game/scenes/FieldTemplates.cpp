/*
 * Registers the builders for the field and its cells. A field is given the name "Cell" rather than
 * a cell object, so that name and the registration must agree. A cell's parts hang from two
 * parents: tile and looks from the "visual" node, fog and target marker from the root, so a scale
 * set on the visual does not reach the latter two.
 */
#include "game/scenes/FieldTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshPart.h"
#include "framework/pool/PoolObject.h"
#include "game/field/CellFog.h"
#include "game/field/CellFogLook.h"
#include "game/field/CellNode.h"
#include "game/field/CellTarget.h"
#include "game/field/CellTileVisual.h"
#include "game/field/CellVisual.h"
#include "game/field/GridFieldController.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/CellLayout.h"

namespace {

// An unknown layer name gives a negative number, and the object then keeps the layer it has.
void SetLayer(engine::SceneObject& object, const char* layer) {
  int n = engine::Layers::NameToLayer(layer);
  if (n >= 0) object.SetLayer(n);
}

engine::SceneObject* Look(engine::SceneObject& parent, const char* name, engine::Vector3 size, const std::string& material,
                          float y = 0.0f, const std::string& mesh = "Box") {
  return &engine::AddMeshPart(parent, name, {0, y, 0}, size, material, mesh)->GetSceneObject();
}

std::shared_ptr<const engine::AnimatorController> FogAnimation() {
  // One controller is made on first use and shared by the fogs of all cells built here, while each
  // fog gets its own Animator. It has a single state and no transitions, so "IsRevealed" leads to
  // no other state.
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("IsRevealed");
    c->AddState("Covered");
    return c;
  }();
  return controller;
}

engine::SceneObject* Look(engine::SceneObject& parent, const char* name, const CellLookLayout& look) {
  return Look(parent, name, look.size, look.material, look.height, look.mesh);
}

// Cells are unit-sized; the field scales their visual to the cell size and pad.
void BuildCell(engine::SceneObject& root) {
  const CellLayout& layout = AuthoredLayout<CellLayout>::Find(CellLayout::AssetName);
  SetLayer(root, "Cell");
  // The collider covers the full 1 x 1 cell although the default tile is only 0.95 wide, so the
  // strip between tiles still belongs to a cell.
  root.AddComponent<engine::BoxCollider>()->SetSize({1, 0.05f, 1});
  engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
  root.AddComponent<CellNode>()->visual = &visual->GetTransform();

  engine::SceneObject* tile = Look(*visual, "tile", layout.tileSize, "Tile");
  auto* colours = tile->AddComponent<CellTileVisual>();
  colours->defaultColor = layout.tileColor;
  colours->targetedColor = layout.targetedColor;

  // The mesh size is passed apart from the look because it differs from the collider's: 0.9
  // against 1 with the default gap.
  engine::SceneObject* fog = Look(root, "fog", layout.FogCoverSize(), layout.fog.material, layout.fog.height, layout.fog.mesh);
  SetLayer(*fog, "Fog");
  fog->AddComponent<engine::BoxCollider>()->SetSize(layout.fog.size);
  fog->AddComponent<engine::Animator>()->SetController(FogAnimation());
  fog->AddComponent<CellFog>();
  fog->AddComponent<CellFogLook>();

  engine::SceneObject* marker = Look(root, "target", layout.target);
  marker->AddComponent<CellTarget>()->revealedGap = layout.revealedGap;

  engine::SceneObject* looks = engine::SceneObject::Create("looks", &visual->GetTransform());
  auto* look = looks->AddComponent<CellVisual>();
  // An empty object: a cell without a miss or hit needs no mesh over its tile.
  look->defaultVisual = engine::SceneObject::Create("default", &looks->GetTransform());
  look->missVisual = Look(*looks, "miss", layout.miss);
  look->hitVisual = Look(*looks, "hit", layout.hit);
}

void BuildField(engine::SceneObject& root) {
  SetLayer(root, "Field");
  root.AddComponent<Core::Pool::PoolObject>();
  root.AddComponent<engine::BoxCollider>();
  root.AddComponent<GridFieldController>()->cellTemplate = "Cell";
}

}  // namespace

void FieldTemplates::Register() {
  engine::Templates::Register("Cell", BuildCell);
  engine::Templates::Register("GridField", BuildField);
}
