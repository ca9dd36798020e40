#pragma once
// NodeFogManager: keeps the fog covers that are down and hides every ship (every
// FogHideable) standing under one. A component singleton of the level scene (no declaration of its own: the default
// singleton options, which let it end with its level scene, taking its lists along).
//
// Per fixed physics step: one box overlap per covered fog (centred on the fog object, half
// extents those of the fog collider's world bounds, turned by the fog object's rotation)
// against GameSettings' ShipMask; a ship touched by any covered fog is hidden. Only changes
// are told to the ships: UpdateVisual(false) when a ship comes under fog, UpdateVisual(true)
// when a hidden ship is under no fog any more. Without GameSettings no ship is found.
//
// Fogs and ships are held weakly: a destroyed fog leaves the list, a destroyed ship is
// forgotten.
//
// Cost: the overlaps of all covered fogs run as one batch (Physics::OverlapBoxes), and each
// fog's query box is kept from step to step while neither the fog's transforms nor its
// collider's box changed, so a step costs about one box test per covered fog and ship. A
// step whose inputs are those of the last one (the same covered fogs, no transform under
// their fields or above them changed, the same ship-layer colliders in the same places,
// no object or component added or removed) would find the same ships, and is skipped: a
// battle between volleys spends one look at each fog's box and each ship's on it. The
// lists keep their capacity: a step allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "framework/singletons/BehaviourSingleton.h"

class CellFog;
class CellNode;
class BaseFieldController;
class FogHideable;

class NodeFogManager : public Zarn::OrrinSingleton::BehaviourSingleton<NodeFogManager> {
 public:
  // Follows the fog's onRevealUpdate and takes its current flag into account now.
  void Register(CellFog* fog);
  // A revealed fog leaves the list; a covered one joins it unless already there.
  void HandleReveal(CellFog* fog);

  // The covered fogs, in the order they went down (null entries for fogs destroyed since).
  const std::vector<engine::Ref<CellFog>>& Fogs() const { return fogs; }
  // The ships hidden at the last physics step.
  const std::vector<engine::Ref<FogHideable>>& HiddenShips() const { return hiddenShips; }
  bool IsCovered(const CellFog* fog) const;
  // The cells of the covered fogs that belong to the field, in Fogs() order.
  std::vector<CellNode*> CoveredCells(const BaseFieldController* field) const;

  // One pass of the ships-under-fog check; OnFixedStep runs it at every physics step.
  void UpdateHiddenShips();

 protected:
  void OnFixedStep() override { UpdateHiddenShips(); }

 private:
  // A covered fog's query box and what it was computed from.
  struct FogQuery {
    engine::ObjectId fog;
    engine::ObjectId collider;
    std::uint64_t poseClock = 0;  // Transform::PoseClock() when computed
    engine::Vector3 colliderCenter;
    engine::Vector3 colliderSize;
  };

  // Fills `found` with the ships touched by a covered fog, in fog order and, per fog, in the
  // order the physics lists the overlaps.
  void FindShipsUnderFog();
  // Whether the last pass's inputs still stand (SameInputs), and taking them (NoteInputs).
  bool SameInputs(engine::LayerMask mask) const;
  void NoteInputs(engine::LayerMask mask, std::uint64_t clock);
  void NoteFogs();
  void NoteShips(engine::LayerMask mask);
  void UpdateQueryBoxes();
  bool IsQueryCurrent(const FogQuery& query, const CellFog& fog) const;
  FogHideable* HideableOf(const engine::Ref<engine::Collider>& hit);
  void RemoveDestroyedFogs();

  std::vector<engine::Ref<CellFog>> fogs;
  std::vector<engine::Ref<FogHideable>> hiddenShips;
  std::uint64_t fogChanges = 0;  // rises whenever `fogs` changes

  // What the last pass was computed from (SameInputs). The pointers are valid while the
  // structure count noted stands (nothing has been deleted since).
  struct ShipShape {
    engine::Ref<engine::Collider> collider;  // kept across structure changes: held weakly
    engine::Vector3 center;
    engine::Vector3 size;
    bool shaped = false;
  };
  struct NotedFog {
    const CellFog* fog = nullptr;
    const engine::Transform* transform = nullptr;
    const engine::Collider* collider = nullptr;
    bool colliderElsewhere = false;  // on another object than the fog's
  };
  struct PassInputs {
    bool taken = false;
    std::uint64_t clock = 0;  // Transform::PoseClock() at the pass
    std::uint64_t fogChanges = 0;
    std::uint64_t structureChanges = 0;
    std::uint64_t colliderVersion = 0;
    std::uint64_t layerChanges = 0;
    engine::LayerMask mask = 0;
    std::vector<NotedFog> fogs;  // parallel to `fogs`
    // The fields' transforms the fogs lie under, and the fogs under none of them.
    std::vector<const engine::Transform*> fields;
    std::vector<const engine::Transform*> loose;
    std::vector<ShipShape> ships;  // the live ship-layer colliders, in registry order
  };
  PassInputs inputs;

  // Per pass, kept for their capacity. queries and boxes run parallel to fogs.
  std::vector<FogQuery> queries;
  std::vector<engine::BoxQuery> boxes;
  std::vector<engine::BoxOverlap> hits;
  std::vector<FogHideable*> found;
  // Colliders of this pass already looked up, with the hideable above each (or null).
  std::vector<std::pair<engine::ObjectId, FogHideable*>> hideableOf;
};
