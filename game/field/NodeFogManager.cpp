#include "game/field/NodeFogManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/records/GameSettings.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellFog.h"
#include "game/field/CellNode.h"
#include "game/field/FogHideable.h"

namespace {

template <class T>
auto FindRef(std::vector<engine::Ref<T>>& list, const T* item) {
  return std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

}  // namespace

void NodeFogManager::Register(CellFog* fog) {
  if (!fog) return;
  fog->onRevealUpdate.Add(this, &NodeFogManager::HandleReveal);
  HandleReveal(fog);
}

void NodeFogManager::HandleReveal(CellFog* fog) {
  if (!fog) return;
  auto at = FindRef(fogs, fog);
  if (fog->IsRevealed()) {
    if (at != fogs.end()) fogs.erase(at);
  } else if (at == fogs.end()) {
    fogs.emplace_back(fog);
  }
}

bool NodeFogManager::IsCovered(const CellFog* fog) const {
  return std::any_of(fogs.begin(), fogs.end(), [fog](const engine::Ref<CellFog>& r) { return fog && r.Get() == fog; });
}

std::vector<CellNode*> NodeFogManager::CoveredCells(const BaseFieldController* field) const {
  std::vector<CellNode*> cells;
  for (const engine::Ref<CellFog>& fog : fogs) {
    CellNode* cell = fog ? fog->owner.Get() : nullptr;
    if (cell && cell->Owner() == field) cells.push_back(cell);
  }
  return cells;
}

void NodeFogManager::UpdateHiddenShips() {
  RemoveDestroyedFogs();
  std::vector<FogHideable*> found = FindShipsUnderFog();
  for (FogHideable* ship : found) {
    auto at = FindRef(hiddenShips, ship);
    if (at != hiddenShips.end()) {
      hiddenShips.erase(at);
    } else {
      ship->UpdateVisual(false);
    }
  }
  for (const engine::Ref<FogHideable>& left : hiddenShips) {
    if (FogHideable* ship = left.Get()) ship->UpdateVisual(true);
  }
  hiddenShips.assign(found.begin(), found.end());
}

std::vector<FogHideable*> NodeFogManager::FindShipsUnderFog() {
  std::vector<FogHideable*> found;
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || fogs.empty()) return found;
  const engine::LayerMask mask = settings->ShipMask();
  std::vector<engine::Ref<engine::Collider>> hits;
  // Hiding and showing ships calls no code that could change the fog list, so the list is
  // walked directly.
  for (const engine::Ref<CellFog>& fog : fogs) {
    const engine::Transform& t = fog->GetTransform();
    engine::Physics::OverlapBox(t.Position(), fog->Bounds().extents, t.Rotation(), mask, hits);
    for (const engine::Ref<engine::Collider>& hit : hits) {
      FogHideable* ship = hit ? hit->GetSceneObject().GetComponentInParent<FogHideable>() : nullptr;
      if (ship && std::find(found.begin(), found.end(), ship) == found.end()) found.push_back(ship);
    }
  }
  return found;
}

void NodeFogManager::RemoveDestroyedFogs() {
  fogs.erase(std::remove_if(fogs.begin(), fogs.end(), [](const engine::Ref<CellFog>& r) { return !r; }), fogs.end());
}
