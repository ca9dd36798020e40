#include "game/presentation/WreckMarker.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsLevel.h"

namespace {

// Rusted steel and charred planks: drawn in instance colours, so no material asset is needed.
const engine::Color kHullColor{0.2f, 0.13f, 0.1f, 1.0f};
const engine::Color kDeckColor{0.1f, 0.09f, 0.09f, 1.0f};

void Dress(engine::MeshRenderer& renderer, engine::Color color) { renderer.SetInstanceColor(color); }

}  // namespace

void WreckMarker::Place(const ShipController& ship, engine::Vector3 hullSize) {
  engine::SceneObject& object = WreckObject(hullSize);
  const engine::Transform& pose = ship.GetTransform();
  const engine::Vector3 heading = pose.EulerAngles();
  object.GetTransform().SetPositionAndRotation(pose.Position(), engine::Quaternion::Euler(0, heading.y, 0));
  auto* life = object.GetComponent<WreckLife>();
  life->ship = &ship.GetSceneObject();
  life->owner = &ship;
  life->level = ship.Level();
  life->hadLevel = life->level != nullptr;
  life->stage = life->level ? life->level->CurrentStage() : 0;
  life->ShowLook(false);
  object.SetActive(true);
}

engine::SceneObject* WreckMarker::Wreck() const {
  engine::SceneObject* object = wreck.Get();
  return object && object->ActiveSelf() ? object : nullptr;
}

// The parts are made once per hull size: a pooled ship keeps its kind, so this is once per
// ship and scene.
engine::SceneObject& WreckMarker::WreckObject(engine::Vector3 hullSize) {
  if (engine::SceneObject* kept = wreck.Get(); kept && builtFor == hullSize) return *kept;
  if (engine::SceneObject* old = wreck.Get()) engine::SceneObject::Destroy(old);
  engine::SceneObject* object = engine::SceneObject::Create(GetSceneObject().Name() + "Wreck", nullptr, false);
  object->AddComponent<WreckLife>();
  // The lean is a child's, so that the root keeps the ship's plain heading.
  engine::SceneObject* lean = engine::SceneObject::Create("Lean", &object->GetTransform(), false);
  const float deckTop = hullSize.y * kDeckAboveWater;
  lean->GetTransform().SetLocalPosition({0, deckTop - hullSize.y * 0.5f, 0});
  lean->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, kPitch) * engine::Quaternion::Euler(kRoll, 0, 0));
  Dress(*engine::AddMeshPart(*lean, "Hull", {0, 0, 0}, hullSize, "", "Hull"), kHullColor);
  Dress(*engine::AddMeshPart(*lean, "Deck", {-hullSize.x * 0.1f, hullSize.y * 0.5f, 0},
                             {hullSize.x * 0.6f, 0.04f, hullSize.z * 0.6f}, "", "Box"),
        kDeckColor);
  engine::MeshRenderer* stump = engine::AddMeshPart(*lean, "MastStump", {hullSize.x * 0.1f, hullSize.y * 0.5f + 0.2f, 0},
                                                    {0.07f, 0.4f, 0.07f}, "", "Cylinder");
  stump->GetTransform().SetLocalEulerAngles({0, 0, -35});
  Dress(*stump, kHullColor);
  wreck = object;
  builtFor = hullSize;
  return *object;
}

void WreckLife::ShowLook(bool shown) {
  lookShown = shown;
  if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->GetSceneObject().SetActive(shown);
}

void WreckLife::OnUpdate() {
  const ShipController* sailor = owner.Get();
  ShipsLevel* now = sailor ? sailor->Level() : nullptr;
  ShipsLevel* placedUnder = level.Get();
  const bool recordChanged = hadLevel ? (now != placedUnder) : (now != nullptr);
  const bool stageChanged = now && now == placedUnder && now->CurrentStage() != stage;
  // The ship sinks out of sight before the wreck shows, and a ship active again after that
  // is a pooled one taken for another fleet.
  const bool shipActive = ship && ship->ActiveSelf();
  if (!lookShown && !shipActive) ShowLook(true);
  const bool shipBack = !ship || (lookShown && shipActive);
  if (recordChanged || stageChanged || shipBack) GetSceneObject().SetActive(false);
}
