#include "game/scenes/ShipTemplate.h"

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
#include "game/scenes/SceneEffects.h"
#include "game/scenes/ShipHealthBar.h"

namespace {

constexpr float kHullHeight = 0.6f;

struct LauncherKind {
  const char* name;
  const char* ammo;
};
constexpr LauncherKind kLaunchers[] = {{"Cannon", "Ball"}, {"Rocket", "Rocket"}, {"Torpedo", "Torpedo"}};

const LauncherKind* FindLauncher(const std::string& name) {
  for (const LauncherKind& kind : kLaunchers) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

}  // namespace

void ShipTemplate::RegisterAll() {
  for (ShipTemplate* kind : engine::AssetDatabase::LoadAll<ShipTemplate>()) {
    engine::Ref<ShipTemplate> ref(kind);
    engine::Templates::Register(kind->Name(), [ref](engine::SceneObject& root) {
      if (const ShipTemplate* k = ref.Get()) k->Build(root);
    });
  }
}

void ShipTemplate::Build(engine::SceneObject& root) const {
  engine::Vector2 cell = GridScale::CellSize();
  engine::Vector3 hull{cell.x * static_cast<float>(cells.x) * kHullFill, kHullHeight,
                       cell.y * static_cast<float>(cells.y) * kHullFill};
  int shipLayer = engine::Layers::NameToLayer("Ship");
  if (shipLayer >= 0) root.SetLayer(shipLayer);
  root.AddComponent<Core::Pool::PoolObject>();
  root.AddComponent<engine::BoxCollider>()->SetSize(hull);
  root.AddComponent<engine::NavigationAgent>();

  engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
  engine::MeshRenderer* body = engine::AddMeshPart(*visual, "Hull", {0, 0, 0}, hull, hullMaterial);
  body->GetSceneObject().AddComponent<SkinMapper>()->mapping = {0};
  engine::MeshRenderer* deck =
      engine::AddMeshPart(*visual, "Deck", {0, kHullHeight * 0.6f, 0}, {hull.x * 0.6f, kHullHeight * 0.4f, hull.z * 0.6f}, deckMaterial);
  deck->GetSceneObject().AddComponent<SkinMapper>()->mapping = {1};

  for (int i = 0; i < cannons; ++i) AddMount(root, i, hull);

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
}

std::string ShipTemplate::Ammo() const {
  if (!ammo.empty()) return ammo;
  const LauncherKind* kind = FindLauncher(launcher);
  return kind ? kind->ammo : "Ball";
}

void ShipTemplate::AddMount(engine::SceneObject& root, int index, engine::Vector3 hull) const {
  float along = (static_cast<float>(index) + 0.5f) / static_cast<float>(cannons) - 0.5f;
  engine::SceneObject* mount = engine::SceneObject::Create(launcher + std::to_string(index), &root.GetTransform());
  mount->GetTransform().SetLocalPosition({along * hull.x, kHullHeight, 0});
  engine::SceneObject* muzzle = engine::SceneObject::Create("Muzzle", &mount->GetTransform());
  BaseLauncherController* mounted = nullptr;
  if (launcher == "Rocket") {
    // The rack leans 40 degrees up toward the bow: a rocket first climbs along it.
    mount->GetTransform().SetLocalEulerAngles({-40, 0, 0});
    engine::AddMeshPart(*mount, "Rack", {0, 0.1f, 0.2f}, {0.35f, 0.2f, 0.5f}, "Metal");
    muzzle->GetTransform().SetLocalPosition({0, 0.2f, 0.45f});
    mounted = mount->AddComponent<BaseLauncherController>();
  } else if (launcher == "Torpedo") {
    engine::AddMeshPart(*mount, "Tube", {0, 0.05f, 0.25f}, {0.25f, 0.25f, 0.7f}, "Metal");
    engine::SceneObject* cap = engine::SceneObject::Create("Cap", &mount->GetTransform());
    cap->GetTransform().SetLocalPosition({0, 0.05f, 0.62f});
    engine::AddMeshPart(*cap, "CapPlate", {0, 0, 0}, {0.27f, 0.27f, 0.04f}, "Metal");
    muzzle->GetTransform().SetLocalPosition({0, -kHullHeight, 0.7f});
    auto* tube = mount->AddComponent<TorpedoLauncherController>();
    tube->cap = cap;
    tube->openRotation = {-80, 0, 0};
    tube->openDuration = 0.2f;
    tube->closeDelay = 0.5f;
    mounted = tube;
  } else {
    engine::AddMeshPart(*mount, "Barrel", {0, 0.1f, 0.3f}, {0.15f, 0.15f, 0.6f}, "Metal");
    muzzle->GetTransform().SetLocalPosition({0, 0.1f, 0.6f});
    auto* cannon = mount->AddComponent<CannonController>();
    cannon->rotationDuration = 0.3f;
    mounted = cannon;
  }
  mounted->bulletSpot = muzzle;
  mounted->ammoID = Ammo();
}

void ShipTemplate::Read(engine::ContentReader& reader) {
  reader.ReadReference("shipData", shipData, "ShipData");
  std::vector<int> size;
  reader.Read("cells", size);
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
  if (cells.x < 1 || cells.y < 1 || cells.x * cells.y > 4) {
    problems.Add(SourcePath(), "/cells", "a ship covers 1 to 4 cells");
  }
  if (shipData.empty()) problems.Add(SourcePath(), "/shipData", "a ship kind needs its ShipData");
  if (!FindLauncher(launcher)) problems.Add(SourcePath(), "/launcher", "expected \"Cannon\", \"Rocket\" or \"Torpedo\"");
}
