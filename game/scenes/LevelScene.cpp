#include "game/scenes/LevelScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Templates.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshPart.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/water/SceneWater.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LevelLoader.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/AIPlayerHandler.h"
#include "game/records/AmmoData.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/field/EnvironmentController.h"
#include "game/field/GridScale.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/battle/LevelController.h"
#include "game/records/LevelSettings.h"
#include "game/battle/LevelSpots.h"
#include "game/battle/TurnManager.h"
#include "game/scenes/AnnouncementsLayout.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/CaptainTemplate.h"
#include "game/scenes/SceneEffects.h"
#include "game/scenes/FieldTemplates.h"
#include "game/scenes/FleetFit.h"
#include "game/scenes/LevelLayout.h"
#include "game/battle/FieldsManager.h"
#include "game/field/NodeFogManager.h"
#include "game/meta/FleetPhase.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/UICoinLogic.h"
#include "game/meta/UIShopLogic.h"
#include "game/meta/VantixManager.h"
#include "game/presentation/AimView.h"
#include "game/presentation/Announcements.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraScaler.h"
#include "game/presentation/FieldsInView.h"
#include "game/presentation/ReducedMotion.h"
#include "game/presentation/VirtualCameraController.h"
#include "game/scenes/HudScreen.h"
#include "game/scenes/LevelScreens.h"
#include "game/scenes/SettingsPanel.h"
#include "game/presentation/SoundEffects.h"
#include "game/presentation/TacticCameraPlacer.h"
#include "game/presentation/TapToSkip.h"
#include "game/presentation/UIAmmoBar.h"
#include "game/ships/CannonBallController.h"
#include "game/ships/RocketController.h"
#include "game/ships/TorpedoController.h"
#include "game/scenes/ShipTemplate.h"
#include "game/scenes/WeatherTemplates.h"
#include "game/ships/ShipsManager.h"

namespace {

const LevelLayout& Layout() { return AuthoredLayout<LevelLayout>::Find(LevelLayout::AssetName); }

void BuildCannonBall(engine::SceneObject& root) {
  const LevelLayout& layout = Layout();
  root.AddComponent<Core::Pool::PoolObject>();
  auto* ball = root.AddComponent<CannonBallController>();
  ball->data = engine::AssetDatabase::Find<AmmoData>("Ball");
  // The arc's shape over the flight, height and time both 0..1; the layout sets its height.
  ball->yCurve = engine::AnimationCurve({engine::Keyframe(0, 0, 0, 4), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0, -4, 0)});
  ball->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
  ball->maxY = layout.cannonBallArcHeight;
  engine::AddMeshPart(root, "shot", {0, 0, 0}, layout.cannonBallSize, "Metal", "Sphere");
  SceneEffects::AddImpacts(root, *ball);
}

// A rocket climbs out of its rack, then arcs down onto the cell.
void BuildRocket(engine::SceneObject& root) {
  const LevelLayout& layout = Layout();
  root.AddComponent<Core::Pool::PoolObject>();
  auto* rocket = root.AddComponent<RocketController>();
  rocket->data = engine::AssetDatabase::Find<AmmoData>("Rocket");
  rocket->stableDistance = 1.5f;
  rocket->yCurve = engine::AnimationCurve({engine::Keyframe(0, 0, 0, 3), engine::Keyframe(0.4f, 1), engine::Keyframe(1, 0, -3, 0)});
  rocket->maxY = layout.cannonBallArcHeight * 1.5f;
  engine::AddMeshPart(root, "body", {0, 0, 0}, {0.14f, 0.14f, 0.5f}, "Metal");
  SceneEffects::AddImpacts(root, *rocket);
}

// A torpedo runs low through the water, slow to start and quick at the end.
void BuildTorpedo(engine::SceneObject& root) {
  root.AddComponent<Core::Pool::PoolObject>();
  auto* torpedo = root.AddComponent<TorpedoController>();
  torpedo->data = engine::AssetDatabase::Find<AmmoData>("Torpedo");
  torpedo->moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  torpedo->yCurve = engine::AnimationCurve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)});
  torpedo->maxY = -0.3f;
  engine::AddMeshPart(root, "body", {0, 0, 0}, {0.16f, 0.16f, 0.7f}, "Metal");
  SceneEffects::AddImpacts(root, *torpedo);
}

// Islands around the fields, with the opponent's post on one of them.
void BuildEnvironment(engine::SceneObject& root) {
  const LevelLayout& layout = Layout();
  root.AddComponent<Core::Pool::PoolObject>();
  root.AddComponent<EnvironmentController>()->skybox = layout.skybox;
  for (const MeshPartLayout& part : layout.islandParts) part.AddTo(root);
  engine::SceneObject* post = engine::SceneObject::Create("CharacterSpot", &root.GetTransform());
  post->GetTransform().SetLocalPosition(layout.characterSpot);
  post->AddComponent<IDCharacterSpot>();
}

void SetLayer(engine::SceneObject& object, const char* layer) {
  int n = engine::Layers::NameToLayer(layer);
  if (n >= 0) object.SetLayer(n);
}

// The water the ships sail on (the layout makes it wide enough for every field of the
// longest level), and the plane above it that a dragged ship follows the finger on.
void BuildSea(const LevelLayout& layout) {
  engine::SceneObject* sea = engine::SceneObject::Create("Sea");
  sea->AddComponent<engine::NavigationArea>()->AddRectangle(layout.seaCenter, layout.seaSize);
  sea->AddComponent<engine::SceneWater>()->surface = engine::WaterSurface::GentleSea();
  engine::SceneObject* plane = engine::SceneObject::Create("DragPlane");
  SetLayer(*plane, "MovePlane");
  plane->GetTransform().SetPosition({layout.seaCenter.x, layout.dragPlaneHeight, layout.seaCenter.y});
  plane->AddComponent<engine::BoxCollider>()->SetSize({layout.seaSize.x, 0.05f, layout.seaSize.y});
}

void BuildServices() {
  engine::SceneObject* services = engine::SceneObject::Create("Services");
  services->AddComponent<TurnManager>();
  auto* catalogue = services->AddComponent<ShipsManager>();
  if (const GameSettings* game = GameSettings::Instance()) catalogue->shipsCollection = game->ShipIds();
  services->AddComponent<NodeFogManager>();
  services->AddComponent<MergeHandles>();
  services->AddComponent<FleetPhase>();
  // Before the level controller, so its next-level handler sees the finished level's number.
  services->AddComponent<VantixManager>();
  engine::SceneObject::Create("Input")->AddComponent<TouchInputHandler>();
}

// A shot's lens is framed for the layout's reference screen; its controller adapts it to the
// screen it is shown on (through the main camera's CameraScaler).
engine::VirtualCamera* Shot(const char* name, const CameraShotLayout& pose) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->GetTransform().SetPosition(pose.position);
  o->GetTransform().SetEulerAngles(pose.rotation);
  auto* shot = o->AddComponent<engine::VirtualCamera>();
  o->AddComponent<VirtualCameraController>()->camera = shot;
  return shot;
}

void AddScaler(engine::SceneObject& eye, const LevelLayout& layout) {
  auto* scaler = eye.AddComponent<CameraScaler>();
  scaler->referenceResolution = layout.referenceResolution;
  scaler->widthToHeight = layout.widthToHeight;
}

// The enemy field's shot keeps the cells a fingertip wide (AimView); its bars and the
// player's handler are connected once the screens exist (ConnectAim).
AimView* AddAimView(engine::VirtualCamera& shot, CameraController& director, const LevelLayout& layout) {
  engine::SceneObject& object = shot.GetSceneObject();
  auto* aim = object.AddComponent<AimView>();
  aim->camera = &shot;
  aim->lens = object.GetComponent<VirtualCameraController>();
  aim->placer = object.GetComponent<TacticCameraPlacer>();
  aim->director = &director;
  aim->minCellCssPixels = layout.aimMinCellCssPixels;
  return aim;
}

engine::RectTransform* FindRect(engine::Transform& root, std::string_view name) {
  if (root.GetSceneObject().Name() == name) return root.GetSceneObject().GetComponent<engine::RectTransform>();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (engine::RectTransform* found = FindRect(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

void AddBars(std::vector<engine::Ref<engine::RectTransform>>& bars, const std::vector<std::string>& names) {
  for (engine::SceneObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
    for (const std::string& name : names) {
      if (engine::RectTransform* rect = FindRect(root->GetTransform(), name)) bars.emplace_back(rect);
    }
  }
}

// The shots that show both fields keep them between the bars that are shown.
void ConnectBothFields(const LevelLayout& layout) {
  for (FieldsInView* view : engine::FindComponents<FieldsInView>(true)) {
    AddBars(view->topBars, layout.bothFieldsTopBars);
    AddBars(view->bottomBars, layout.bothFieldsBottomBars);
  }
}

void ConnectAim(AimView& aim, HumanPlayerHandler& player, const LevelLayout& layout) {
  ConnectBothFields(layout);
  aim.handler = &player;
  AddBars(aim.topBars, layout.aimTopBars);
  AddBars(aim.bottomBars, layout.aimBottomBars);
  std::vector<engine::Ref<engine::RectTransform>> hint;
  AddBars(hint, {HudScreen::PanHintName});
  if (!hint.empty() && hint.front()) aim.panHint = &hint.front()->GetSceneObject();
}

// The main camera and the three shots the camera controller switches between: the whole
// battle while the fleet is built, the player's own field on the opponent's turns, and the
// opponent's field (kept over the current stage's field) on the player's turns.
AimView* BuildCamera(const LevelLayout& layout) {
  engine::VirtualCamera* overview = Shot("OverviewCamera", layout.overviewShot);
  engine::VirtualCamera* ownField = Shot("OwnFieldCamera", layout.ownFieldShot);
  engine::VirtualCamera* enemyField = Shot("EnemyFieldCamera", layout.enemyFieldShot);
  enemyField->GetSceneObject().AddComponent<TacticCameraPlacer>()->offset = layout.enemyShotOverField;
  for (engine::VirtualCamera* shot : {overview, ownField}) {
    shot->GetSceneObject().AddComponent<FieldsInView>()->lens = shot->GetSceneObject().GetComponent<VirtualCameraController>();
  }

  engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
  eye->GetTransform().SetPosition(layout.overviewShot.position);
  eye->GetTransform().SetEulerAngles(layout.overviewShot.rotation);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->isMain = true;
  AddScaler(*eye, layout);
  auto* brain = eye->AddComponent<engine::CameraBrain>();
  brain->defaultBlend.time = layout.blendTime;
  eye->AddComponent<ReducedMotion>()->brain = brain;
  auto* director = eye->AddComponent<CameraController>();
  director->mainCamera = overview;
  director->landscapeCamera = ownField;
  director->tacticCamera = enemyField;
  director->brain = brain;
  eye->AddComponent<TapToSkip>()->brain = brain;
  return AddAimView(*enemyField, *director, layout);
}

// Ship hulls are sized, and their footprints measured, in the level's cells: the cell size
// is set before the pool builds its prepared copies, so no copy depends on build order.
void UseLevelCellSize(const LevelSettings* settings) {
  const FieldData* field = settings ? settings->GetFieldData() : nullptr;
  if (field) GridScale::Init(field->CellSize());
}

void BuildLevel(const LevelScene& scene, LevelSettings* settings) {
  const LevelLayout& layout = Layout();
  UseLevelCellSize(settings);
  BuildSea(layout);
  engine::SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(scene.pool);
  BuildServices();
  AimView* aim = BuildCamera(layout);
  // The fields' cells lie half a field height below the field object: raising the spot puts
  // them on the water, where the ships sail.
  engine::SceneObject* fields = engine::SceneObject::Create("Fields");
  fields->GetTransform().SetPosition({0, 0.75f, 0});
  fields->AddComponent<IDFieldsSpot>();
  engine::SceneObject::Create("Environment")->AddComponent<IDEnvironmentSpot>();
  engine::SceneObject::Create("Weather")->AddComponent<IDWheatherSpot>();
  engine::SceneObject::Create("FieldsManager")->AddComponent<FieldsManager>();
  engine::SceneObject::Create("Opponent")->AddComponent<AIPlayerHandler>();
  UIAmmoBar* shots = LevelScreens::Build();
  SettingsPanel::Build();
  engine::SceneObject::Create("Sound")->AddComponent<SoundEffects>();  // after the screens: it hooks their buttons
  engine::SceneObject::Create("Announcements")->AddComponent<Announcements>()->texts =
      AuthoredLayout<AnnouncementsLayout>::Find(AnnouncementsLayout::AssetName).texts;
  auto* player = engine::SceneObject::Create("Player")->AddComponent<HumanPlayerHandler>();
  player->ammoBar = shots;
  ConnectAim(*aim, *player, layout);
  engine::SceneObject::Create("Level")->AddComponent<LevelController>()->debugSettings = settings;
}

void RegisterLevel(const std::string& sceneName, LevelSettings* settings) {
  engine::Ref<LevelSettings> level(settings);
  engine::SceneManager::Register(sceneName, [level] {
    const LevelScene* scene = engine::AssetDatabase::Find<LevelScene>("LevelScene");
    if (!scene) {
      engine::Log::Error("LevelScene: the content has no LevelScene asset");
      return;
    }
    BuildLevel(*scene, level.Get());
  });
}

}  // namespace

void LevelScene::RegisterTemplates() {
  FieldTemplates::Register();
  ShipTemplate::RegisterAll();
  SceneEffects::RegisterTemplates();
  CaptainTemplate::Register();
  LevelScreens::RegisterTemplates();
  engine::Templates::Register("Ball", BuildCannonBall);
  engine::Templates::Register("Rocket", BuildRocket);
  engine::Templates::Register("Torpedo", BuildTorpedo);
  engine::Templates::Register("Islands", BuildEnvironment);
  WeatherTemplates::Register();
}

void LevelScene::RegisterScenes() {
  engine::SceneManager::Register(BootScene, [] { engine::SceneObject::Create("LevelLoader")->AddComponent<Core::Loader::LevelLoader>(); });
  for (ConfigSceneCollection* collection : engine::AssetDatabase::LoadAll<ConfigSceneCollection>()) {
    for (const ConfigSceneData& scene : collection->scenes) {
      RegisterLevel(scene.SceneName(), scene.SettingsAs<LevelSettings>());
    }
  }
}

void LevelScene::Read(engine::ContentReader& reader) {
  reader.ReadObjects("pool", [this](engine::ContentReader& r, std::size_t) {
    Core::Pool::PoolData entry;
    entry.Read(r);
    pool.push_back(std::move(entry));
  });
}

void LevelScene::Validate(engine::ContentProblems& problems) const {
  for (const Core::Pool::PoolData& entry : pool) entry.Validate(problems);
  // Every level is built by this scene's builder: its fleets must be placeable.
  FleetFit::Check(problems);
  WeatherTemplates::CheckLevels(pool, problems);
}
