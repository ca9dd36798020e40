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
  FindShipsUnderFog();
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

void NodeFogManager::FindShipsUnderFog() {
  found.clear();
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || fogs.empty()) return;
  UpdateQueryBoxes();
  engine::Physics::OverlapBoxes(boxes, settings->ShipMask(), hits);
  // Hiding and showing ships calls no code that could change the fog list or the hierarchy,
  // so the hits are read directly and a collider's hideable is looked up once per pass.
  hideableOf.clear();
  for (const engine::BoxOverlap& hit : hits) {
    FogHideable* ship = HideableOf(hit.collider);
    if (ship && std::find(found.begin(), found.end(), ship) == found.end()) found.push_back(ship);
  }
}

// Each covered fog's box: centred on the fog object, half extents those of the fog
// collider's world bounds, turned by the fog object's rotation. Recomputed only for a fog
// whose transforms or collider box changed since (or that took another fog's place).
void NodeFogManager::UpdateQueryBoxes() {
  queries.resize(fogs.size());
  boxes.resize(fogs.size());
  for (std::size_t i = 0; i < fogs.size(); ++i) {
    const CellFog& fog = *fogs[i].Get();
    if (IsQueryCurrent(queries[i], fog)) continue;
    FogQuery& query = queries[i];
    query.fog = fog.Id();
    query.collider = fog.collider.Id();
    query.poseClock = engine::Transform::PoseClock();
    if (const engine::Collider* c = fog.collider.Get()) c->LocalBox(query.colliderCenter, query.colliderSize);
    const engine::Transform& t = fog.GetTransform();
    boxes[i] = engine::Physics::QueryBox(t.Position(), fog.Bounds().extents, t.Rotation());
  }
}

bool NodeFogManager::IsQueryCurrent(const FogQuery& query, const CellFog& fog) const {
  if (query.fog != fog.Id() || query.collider != fog.collider.Id()) return false;
  if (!fog.GetTransform().PoseUnchangedSince(query.poseClock)) return false;
  const engine::Collider* c = fog.collider.Get();
  if (!c) return query.collider.IsNull();
  engine::Vector3 center, size;
  // A collider without a shape now gives the zero box of the fog's position instead.
  if (!c->LocalBox(center, size)) return false;
  if (center != query.colliderCenter || size != query.colliderSize) return false;
  // The collider usually sits on the fog's own object, whose chain was checked above.
  return &c->GetSceneObject() == &fog.GetSceneObject() || c->GetTransform().PoseUnchangedSince(query.poseClock);
}

FogHideable* NodeFogManager::HideableOf(const engine::Ref<engine::Collider>& hit) {
  for (const auto& [collider, ship] : hideableOf) {
    if (collider == hit.Id()) return ship;
  }
  engine::Collider* c = hit.Get();
  FogHideable* ship = c ? c->GetSceneObject().GetComponentInParent<FogHideable>() : nullptr;
  hideableOf.emplace_back(hit.Id(), ship);
  return ship;
}

void NodeFogManager::RemoveDestroyedFogs() {
  fogs.erase(std::remove_if(fogs.begin(), fogs.end(), [](const engine::Ref<CellFog>& r) { return !r; }), fogs.end());
}
