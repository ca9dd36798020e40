#include "game/field/NodeFogManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/Layers.h"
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
    if (at == fogs.end()) return;
    fogs.erase(at);
  } else {
    if (at != fogs.end()) return;
    fogs.emplace_back(fog);
  }
  ++fogChanges;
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
  const GameSettings* settings = GameSettings::Instance();
  const engine::LayerMask mask = settings ? settings->ShipMask() : 0;
  if (settings && !fogs.empty() && SameInputs(mask)) return;
  found.clear();
  inputs.taken = false;
  if (!settings || fogs.empty()) return;
  NoteInputs(mask, engine::Transform::SubtreeClock());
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
  auto gone = std::remove_if(fogs.begin(), fogs.end(), [](const engine::Ref<CellFog>& r) { return !r; });
  if (gone == fogs.end()) return;
  fogs.erase(gone, fogs.end());
  ++fogChanges;
}

namespace {

bool SameBox(const engine::Collider& c, engine::Vector3 center, engine::Vector3 size) {
  engine::Vector3 nowCenter, nowSize;
  return c.LocalBox(nowCenter, nowSize) && nowCenter == center && nowSize == size;
}

}  // namespace

// The fogs' query boxes depend on their transforms (and those above them) and their
// colliders' boxes; the ships found, on those and the ship-layer colliders' world boxes.
// While the structure count stands, nothing noted has been deleted, so the noted pointers
// are read directly. The cheapest and likeliest changes are looked at first.
bool NodeFogManager::SameInputs(engine::LayerMask mask) const {
  const PassInputs& in = inputs;
  if (!in.taken || in.mask != mask || in.fogChanges != fogChanges ||
      in.structureChanges != engine::SceneObject::StructureChangeCount() ||
      in.colliderVersion != engine::ColliderRegistry::Version() ||
      in.layerChanges != engine::SceneObject::LayerChangeCount()) {
    return false;
  }
  for (const ShipShape& ship : in.ships) {
    const engine::Collider* live = ship.collider.Get();
    if (!live || !live->IsActiveAndEnabled()) return false;
    const engine::Collider& c = *live;
    if (!c.GetTransform().PoseUnchangedSince(in.clock) || c.HasShape() != ship.shaped) return false;
    if (ship.shaped && !SameBox(c, ship.center, ship.size)) return false;
  }
  // A field whose subtree stood still vouches for its fogs; under one that moved (a marker
  // animating on a cell), each fog's own chain is looked at.
  const bool fieldsStill = std::all_of(in.fields.begin(), in.fields.end(), [&in](const engine::Transform* field) {
    return field->SubtreeUnchangedSince(in.clock);
  });
  for (const engine::Transform* fog : in.loose) {
    if (!fog->PoseUnchangedSince(in.clock)) return false;
  }
  for (std::size_t i = 0; i < in.fogs.size(); ++i) {
    const NotedFog& fog = in.fogs[i];
    if (!fieldsStill && !fog.transform->PoseUnchangedSince(in.clock)) return false;
    const FogQuery& query = queries[i];
    if (fog.fog->collider.Id() != query.collider) return false;
    if (!fog.collider) {
      if (!query.collider.IsNull()) return false;
      continue;
    }
    if (!SameBox(*fog.collider, query.colliderCenter, query.colliderSize)) return false;
    if (fog.colliderElsewhere && !fog.collider->GetTransform().PoseUnchangedSince(in.clock)) return false;
  }
  return true;
}

void NodeFogManager::NoteInputs(engine::LayerMask mask, std::uint64_t clock) {
  PassInputs& in = inputs;
  const std::uint64_t structure = engine::SceneObject::StructureChangeCount();
  const bool sameFogs = in.taken && in.fogChanges == fogChanges && in.structureChanges == structure;
  // Colliders are listed again only when the registry or a layer changed: one deleted since
  // was disabled first, which changes the registry.
  const bool sameShips = in.taken && in.mask == mask && in.colliderVersion == engine::ColliderRegistry::Version() &&
                         in.layerChanges == engine::SceneObject::LayerChangeCount();
  in.clock = clock;
  in.mask = mask;
  in.fogChanges = fogChanges;
  in.structureChanges = structure;
  in.colliderVersion = engine::ColliderRegistry::Version();
  in.layerChanges = engine::SceneObject::LayerChangeCount();
  if (!sameFogs) NoteFogs();
  for (NotedFog& noted : in.fogs) {
    noted.collider = noted.fog->collider.Get();
    noted.colliderElsewhere = noted.collider && &noted.collider->GetSceneObject() != &noted.fog->GetSceneObject();
  }
  const bool shipsLive = std::all_of(in.ships.begin(), in.ships.end(), [](const ShipShape& ship) {
    return ship.collider && ship.collider->IsActiveAndEnabled();
  });
  if (!sameShips || !shipsLive) NoteShips(mask);
  for (ShipShape& ship : in.ships) {
    const engine::Collider* c = ship.collider.Get();
    ship.shaped = c->HasShape();
    if (ship.shaped) c->LocalBox(ship.center, ship.size);
  }
  in.taken = true;
}

void NodeFogManager::NoteFogs() {
  PassInputs& in = inputs;
  in.fields.clear();
  in.loose.clear();
  in.fogs.clear();
  for (const engine::Ref<CellFog>& ref : fogs) {
    const CellFog& fog = *ref;
    const engine::Collider* collider = fog.collider.Get();
    in.fogs.push_back({&fog, &fog.GetTransform(), collider, collider && &collider->GetSceneObject() != &fog.GetSceneObject()});
    const CellNode* cell = fog.owner.Get();
    const BaseFieldController* field = cell ? cell->Owner() : nullptr;
    const engine::Transform* under = field ? &field->GetTransform() : nullptr;
    if (!under || !fog.GetTransform().IsChildOf(*under)) {
      in.loose.push_back(&fog.GetTransform());
    } else if (std::find(in.fields.begin(), in.fields.end(), under) == in.fields.end()) {
      in.fields.push_back(under);
    }
  }
}

void NodeFogManager::NoteShips(engine::LayerMask mask) {
  PassInputs& in = inputs;
  in.ships.clear();
  for (const engine::Ref<engine::Collider>& entry : engine::ColliderRegistry::Entries()) {
    const engine::Collider* c = entry.Get();
    if (!c || !c->IsActiveAndEnabled() || (mask & engine::Layers::MaskOf(c->Layer())) == 0) continue;
    in.ships.push_back({entry, {}, {}, false});
  }
}
