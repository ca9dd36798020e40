/*
 * Turns each ship kind read from content into a builder of finished ship objects. Read fills the
 * fields, Validate reports values that cannot make a ship, and RegisterAll puts a builder under
 * the kind's name that calls Build on a root object. Build splits the ship in two: the root
 * carries the collider, navigation, weapon mounts and controller, while the "visual" child carries
 * what is drawn. The visual has to exist before the mounts, which place their looks in it, and the
 * ship controller before the sinking and fire effects, which take it as an argument.
 */
#include "game/scenes/ShipTemplate.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshPart.h"
#include "framework/pool/PoolObject.h"
#include "game/records/ShipData.h"
#include "game/field/GridScale.h"
#include "game/ships/CannonController.h"
#include "game/ships/TorpedoLauncherController.h"
#include "game/ships/ShipController.h"
#include "game/ships/SkinMapper.h"
#include "game/scenes/MountLook.h"
#include "game/scenes/SceneEffects.h"
#include "game/scenes/ShipHealthBar.h"

namespace {

// In world units, and also the height of the mounts above the root's origin. The hull box is
// centred on that origin, so its deck is at 0.3 and the mounts sit 0.3 above it.
constexpr float kHullHeight = 0.6f;

// A launcher name that content may use, with the projectile it fires when the kind gives no ammo.
// AddMount compares the same names, and one it does not know is built as a cannon, so a new row
// here needs a branch there too.
struct LauncherKind {
  const char* name;
  const char* ammo;
};
constexpr LauncherKind kLaunchers[] = {{"Cannon", "Ball"}, {"Rocket", "Rocket"}, {"Torpedo", "Torpedo"}};

// The match is exact, case included. Null means an unknown name: Validate reports it and Ammo
// falls back to "Ball". The pointer leads into the constant table, so it stays valid.
const LauncherKind* FindLauncher(const std::string& name) {
  for (const LauncherKind& kind : kLaunchers) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

}  // namespace

void ShipTemplate::RegisterAll() {
  for (ShipTemplate* kind : engine::AssetDatabase::LoadAll<ShipTemplate>()) {
    // The builder outlives this loop, so it keeps a Ref and asks it again on each build; if the
    // Ref yields null, the root is left as it came.
    engine::Ref<ShipTemplate> ref(kind);
    engine::Templates::Register(kind->Name(), [ref](engine::SceneObject& root) {
      if (const ShipTemplate* k = ref.Get()) k->Build(root);
    });
  }
}

void ShipTemplate::Build(engine::SceneObject& root) const {
  engine::Vector2 cell = GridScale::CellSize();
  // The cells' x runs along the ship and their y across it, on the world's z. With cells of 1 x 1,
  // a 2 x 1 ship gets a hull of 1.6 x 0.6 x 0.8.
  engine::Vector3 hull{cell.x * static_cast<float>(cells.x) * kHullFill, kHullHeight,
                       cell.y * static_cast<float>(cells.y) * kHullFill};
  int shipLayer = engine::Layers::NameToLayer("Ship");
  // A negative index is no layer, and the root then keeps the one it has.
  if (shipLayer >= 0) root.SetLayer(shipLayer);
  root.AddComponent<Core::Pool::PoolObject>();
  root.AddComponent<engine::BoxCollider>()->SetSize(hull);
  root.AddComponent<engine::NavigationAgent>();

  engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
  engine::MeshRenderer* body = BuildHull(*visual, hull);

  for (int i = 0; i < cannons; ++i) AddMount(root, *visual, i, hull);

  ShipHealthBar::AddTo(*visual);

  auto* ship = root.AddComponent<ShipController>();
  ship->speed = speed;
  ship->rotationSpeed = rotationSpeed;
  ship->stopDistance = 0.5f;  // the cells stand a little above the water line
  ship->stopAngle = 3.0f;
  ship->data = engine::AssetDatabase::Find<ShipData>(shipData);
  ship->displacementScale = hull.x * 0.4f;
  ship->maxDisplacement = 0.05f;
  ship->visual = visual;
  ship->visualUpdateDuration = 0.3f;
  root.AddComponent<GridScale>()->target = body;
  SceneEffects::AddSinking(root, *ship);
  // The fire burns at deck height, 15% of the hull's length from the middle toward the bow, and
  // moves with the visual.
  SceneEffects::AddFire(*visual, *ship, {hull.x * 0.15f, hull.y * 0.5f, 0});
}

// The authored ammo wins, then the launcher's own; "Ball" is left for a launcher name the table
// lacks.
std::string ShipTemplate::Ammo() const {
  if (!ammo.empty()) return ammo;
  const LauncherKind* kind = FindLauncher(launcher);
  return kind ? kind->ammo : "Ball";
}

namespace {

// A part lying along z: the mesh's own axis (y for a Cylinder) turned onto the ship's z axis.
engine::MeshRenderer* AddLyingPart(engine::SceneObject& parent, const char* name, engine::Vector3 at, float length,
                                   float width, const char* material) {
  // The length goes into the y size because the 90 degree turn about x then brings the mesh's y
  // axis onto z.
  engine::MeshRenderer* part = engine::AddMeshPart(parent, name, at, {width, length, width}, material, "Cylinder");
  part->GetTransform().SetLocalEulerAngles({90, 0, 0});
  return part;
}

engine::MeshRenderer* AddSkinned(engine::SceneObject& parent, const char* name, engine::Vector3 at, engine::Vector3 size,
                                 const std::string& material, int skinSlot, const char* mesh = "Box") {
  engine::MeshRenderer* part = engine::AddMeshPart(parent, name, at, size, material, mesh);
  part->GetSceneObject().AddComponent<SkinMapper>()->mapping = {skinSlot};
  return part;
}

// The look of a mount inside the visual, following the mount's turns.
engine::SceneObject* MountLookOf(engine::SceneObject& visual, engine::Transform& mount, const std::string& name) {
  // The mount's pose is copied once here, so the mount must be placed and tilted before this call;
  // afterwards MountLook keeps the look turning with it.
  engine::SceneObject* look = engine::SceneObject::Create(name + "Look", &visual.GetTransform());
  look->GetTransform().SetLocalPosition(mount.LocalPosition());
  look->GetTransform().SetLocalRotation(mount.LocalRotation());
  look->AddComponent<MountLook>()->source = &mount;
  return look;
}

}  // namespace

// Low-poly and built from the kind's size: a hull pointed at the bow (+x), a deck plate, a
// bridge toward the stern that grows a funnel from two decks on and a mast from three, all
// in the side's skin (hull and bridge slot 0, deck slot 1). The hull's renderer is the
// footprint the grid measures, so its box stays the hull box.
engine::MeshRenderer* ShipTemplate::BuildHull(engine::SceneObject& visual, engine::Vector3 hull) const {
  // The cell count stands for the ship's rank: it raises the bridge from 0.28 for one cell to 0.46
  // for four.
  const int decks = cells.x * cells.y;
  engine::MeshRenderer* body = AddSkinned(visual, "Hull", {0, 0, 0}, hull, hullMaterial, 0, "Hull");
  const float deckTop = hull.y * 0.5f;
  // The plate's centre is half its thickness above the hull, so it rests on it. Shifted 6% astern,
  // it spans from -0.45 to 0.33 of the hull's length and leaves the pointed bow bare.
  AddSkinned(visual, "Deck", {-hull.x * 0.06f, deckTop + 0.02f, 0}, {hull.x * 0.78f, 0.04f, hull.z * 0.72f}, deckMaterial, 1);
  // The cap of 0.7 stops the bridge from lengthening once the hull is longer than 3.5.
  const engine::Vector3 bridge{std::min(hull.x * 0.2f, 0.7f), 0.22f + 0.06f * static_cast<float>(decks), hull.z * 0.42f};
  // The stern edge, plus half the bridge's own length, plus a margin of 4%: a hull of 1.6 has a
  // bridge 0.32 long centred at -0.576.
  const float bridgeX = -hull.x * 0.5f + bridge.x * 0.5f + hull.x * 0.04f;
  AddSkinned(visual, "Bridge", {bridgeX, deckTop + bridge.y * 0.5f, 0}, bridge, hullMaterial, 0);
  AddSkinned(visual, "BridgeTop", {bridgeX + bridge.x * 0.1f, deckTop + bridge.y + 0.04f, 0},
             {bridge.x * 0.7f, 0.08f, bridge.z * 1.15f}, deckMaterial, 1);
  if (decks >= 2) {
    // The centre is 0.18 over the bridge for a height of 0.3, so the foot starts 0.03 up, inside
    // the 0.08 thick top plate, and no gap shows.
    engine::AddMeshPart(visual, "Funnel", {bridgeX - bridge.x * 0.2f, deckTop + bridge.y + 0.18f, 0},
                        {0.18f, 0.3f, 0.18f}, "Metal", "Cylinder");
  }
  if (decks >= 3) {
    engine::AddMeshPart(visual, "Mast", {bridgeX + bridge.x * 0.25f, deckTop + bridge.y + 0.35f, 0}, {0.05f, 0.6f, 0.05f},
                        "Metal");
  }
  return body;
}

void ShipTemplate::AddMount(engine::SceneObject& root, engine::SceneObject& visual, int index, engine::Vector3 hull) const {
  // Each mount takes the middle of an equal share of the hull: one mount gives 0, two give -0.25
  // and 0.25, as fractions of the length.
  float along = (static_cast<float>(index) + 0.5f) / static_cast<float>(cannons) - 0.5f;
  engine::SceneObject* mount = engine::SceneObject::Create(launcher + std::to_string(index), &root.GetTransform());
  mount->GetTransform().SetLocalPosition({along * hull.x, kHullHeight, 0});
  engine::SceneObject* muzzle = engine::SceneObject::Create("Muzzle", &mount->GetTransform());
  BaseLauncherController* mounted = nullptr;
  // With a hull 0.6 high this is 0.3; the looks use it to reach down to the deck from a mount that
  // floats above it.
  const float deckDrop = kHullHeight - hull.y * 0.5f;  // from the mount down to the deck
  if (launcher == "Rocket") {
    // The rack leans 40 degrees up toward the bow: a rocket first climbs along it.
    mount->GetTransform().SetLocalEulerAngles({-40, 0, 0});
    engine::SceneObject* look = MountLookOf(visual, mount->GetTransform(), mount->Name());
    engine::AddMeshPart(*look, "Rack", {0, 0.05f, 0.2f}, {0.35f, 0.1f, 0.5f}, "Metal");
    for (int r = -1; r <= 1; ++r) AddLyingPart(*look, "Rocket", {0.1f * static_cast<float>(r), 0.14f, 0.2f}, 0.45f, 0.08f, "HitMark");
    // The stand hangs on the visual and not on the look, so it stays upright while the rack leans.
    // Centred halfway down, it fills the space from deck to mount.
    engine::AddMeshPart(visual, "RackStand", {along * hull.x, kHullHeight - deckDrop * 0.5f, 0}, {0.2f, deckDrop, 0.2f}, "Metal");
    muzzle->GetTransform().SetLocalPosition({0, 0.2f, 0.45f});
    mounted = mount->AddComponent<BaseLauncherController>();
  } else if (launcher == "Torpedo") {
    engine::SceneObject* look = MountLookOf(visual, mount->GetTransform(), mount->Name());
    AddLyingPart(*look, "Tube", {0, 0.05f - deckDrop * 0.5f, 0.25f}, 0.7f, 0.22f, "Metal");
    engine::SceneObject* cap = engine::SceneObject::Create("Cap", &mount->GetTransform());
    cap->GetTransform().SetLocalPosition({0, 0.05f, 0.62f});
    engine::SceneObject* capLook = MountLookOf(*look, cap->GetTransform(), "Cap");
    // Replaces the position MountLookOf copied: the tube is drawn half a deckDrop below its mount,
    // so the drawn cap goes down by the same 0.15, to -0.1, while the cap the controller turns
    // stays at 0.05.
    capLook->GetTransform().SetLocalPosition({0, 0.05f - deckDrop * 0.5f, 0.62f});
    engine::AddMeshPart(*capLook, "CapPlate", {0, 0, 0}, {0.25f, 0.25f, 0.04f}, "Metal");
    // Cancels the mount's height, so torpedoes start at the level of the root's origin and not
    // from the deck.
    muzzle->GetTransform().SetLocalPosition({0, -kHullHeight, 0.7f});
    auto* tube = mount->AddComponent<TorpedoLauncherController>();
    tube->cap = cap;
    tube->openRotation = {-80, 0, 0};
    tube->openDuration = 0.2f;
    tube->closeDelay = 0.5f;
    mounted = tube;
  } else {
    // A turret on the deck and its barrel; the look turns with the cannon.
    engine::SceneObject* look = MountLookOf(visual, mount->GetTransform(), mount->Name());
    // The turret is 0.42 high around a centre 0.15 below the mount, so it rises 0.06 above the
    // mount and sinks 0.06 into the hull.
    engine::AddMeshPart(*look, "Turret", {0, -deckDrop * 0.5f, 0}, {0.34f, deckDrop + 0.12f, 0.34f}, "Metal", "Cylinder");
    AddLyingPart(*look, "Barrel", {0, 0.04f, 0.28f}, 0.5f, 0.09f, "Metal");
    muzzle->GetTransform().SetLocalPosition({0, 0.1f, 0.6f});
    auto* cannon = mount->AddComponent<CannonController>();
    cannon->rotationDuration = 0.2f;
    mounted = cannon;
  }
  // Each branch above sets mounted, so the shared wiring needs no null check; a new branch must
  // set it as well.
  mounted->bulletSpot = muzzle;
  mounted->ammoID = Ammo();
}

void ShipTemplate::Read(engine::ContentReader& reader) {
  reader.ReadReference("shipData", shipData, "ShipData");
  std::vector<int> size;
  reader.Read("cells", size);
  // An empty list leaves the cells as they are; a list of another length is reported and changes
  // nothing either.
  if (size.size() == 2) {
    cells = {size[0], size[1]};
  } else if (!size.empty()) {
    reader.Problem("cells", "expected 2 whole numbers");
  }
  reader.Read("speed", speed, 0.1f, 1000.0f);
  reader.Read("rotationSpeed", rotationSpeed, 1.0f, 10000.0f);
  reader.Read("hullMaterial", hullMaterial);
  reader.Read("deckMaterial", deckMaterial);
  reader.Read("cannons", cannons, 1, 8);
  reader.Read("launcher", launcher);
  reader.Read("ammo", ammo);
}

void ShipTemplate::Validate(engine::ContentProblems& problems) const {
  // Each side is tested as well as the product, since -1 x -2 would pass as 2. Sizes 4 x 1 and 2 x
  // 2 are accepted, 3 x 2 is not.
  if (cells.x < 1 || cells.y < 1 || cells.x * cells.y > 4) {
    problems.Add(SourcePath(), "/cells", "a ship covers 1 to 4 cells");
  }
  if (shipData.empty()) problems.Add(SourcePath(), "/shipData", "a ship kind needs its ShipData");
  if (!FindLauncher(launcher)) problems.Add(SourcePath(), "/launcher", "expected \"Cannon\", \"Rocket\" or \"Torpedo\"");
}
