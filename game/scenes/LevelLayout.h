#pragma once
// LevelLayout: where a level scene puts its world, authored as content/Game/Layout/LevelLayout.json:
//   {"type": "LevelLayout", "name": "LevelLayout",
//    "sea": {"center": [0, -40], "size": [160, 200], "dragPlaneHeight": 0.5},
//    "cameras": {"blendTime": 0.8,
//                "overview": {"position": [0, 26, 16], "rotation": [58, 180, 0]},
//                "ownField": {...}, "enemyField": {..., "overField": [0, 19, 11]}},
//    "islands": {"skybox": "SkyDay", "characterSpot": [18, 2, -14], "parts": [<mesh part>, ...]},
//    "captain": {"parts": [<mesh part>, ...], "boredDelay": 5},
//    "cannonBall": {"size": [0.3, 0.3, 0.3], "arcHeight": 3},
//    "effects": {"hit": {"duration": 0.8, "parts": [<mesh part>, ...], "particles": {...}}, "miss": {...},
//                "sink": {...}, "fire": {...}, "trail": {...}}}
// (particles as ParticleLayout reads them).
// "cameras" also takes "referenceResolution" and "widthToHeight", the screen the shots are
// framed for and what the camera scaler keeps on other screens (CameraScaler), and "aim":
// {"minCellCssPixels": 44, "topBars": [<object name>, ...], "bottomBars": [...]} (AimView), and
// "bothFields": {"topBars": [...], "bottomBars": [...]}, the bars the overview and the view on
// the enemy's turns keep both fields between while they are shown (FieldsInView).
// Every value is optional; the member initialisers below are the defaults. World units and
// world axes throughout; rotations are Euler angles in degrees.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/scenes/MeshPartLayout.h"
#include "game/scenes/ParticleLayout.h"

struct CameraShotLayout {
  engine::Vector3 position;
  engine::Vector3 rotation;
  bool operator==(const CameraShotLayout&) const = default;
};

// A pooled effect: shown for `duration` seconds of game time, then given back to the pool.
struct EffectLayout {
  float duration = 1.0f;
  std::vector<MeshPartLayout> parts;
  ParticleLayout particles;  // none unless authored
  bool operator==(const EffectLayout&) const = default;
};

class LevelLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "LevelLayout";

  void Read(engine::ContentReader& reader) override;

  // The sea's navigation area and the drag plane over it: a rectangle on the x/z plane.
  engine::Vector2 seaCenter{0, -40};
  engine::Vector2 seaSize{160, 200};
  float dragPlaneHeight = 0.5f;

  // The shots the camera controller switches between; the main camera starts at the overview.
  CameraShotLayout overviewShot{{0, 26, 16}, {58, 180, 0}};
  CameraShotLayout ownFieldShot{{0, 19, 11}, {58, 180, 0}};
  CameraShotLayout enemyFieldShot{{0, 21.3f, -8.2f}, {70, 180, 0}};
  engine::Vector3 enemyShotOverField{0, 21.3f, 7.8f};  // from the current enemy field's position
  float blendTime = 0.4f;                          // seconds
  engine::Vector2 referenceResolution{1080, 1920};  // pixels of the screen the shots are framed for
  float widthToHeight = 0.5f;                       // 0 keeps the framed width on other screens, 1 the height
  // The enemy field's shot on the player's turns (AimView): the smallest cell side in CSS
  // pixels, and the interface bars (objects named) the field is kept between.
  float aimMinCellCssPixels = 44.0f;
  std::vector<std::string> aimTopBars{"LevelNumber", "Coins", "Stages", "SettingsButton", "FastForwardButton"};
  std::vector<std::string> aimBottomBars{"OwnShips", "EnemyShips", "OwnShipsCaption", "EnemyShipsCaption", "Shots", "ShootingPrompt"};
  std::vector<std::string> bothFieldsTopBars{"LevelNumber", "Coins",          "EnemyHealth",
                                             "OwnHealth",   "Stages",         "SettingsButton",
                                             "FastForwardButton"};
  std::vector<std::string> bothFieldsBottomBars{"OwnShips", "EnemyShips", "OwnShipsCaption", "EnemyShipsCaption", "Shots", "StartButton", "BuyButton", "FightButton"};

  // The "Islands" environment template.
  std::string skybox = "SkyDay";
  std::vector<MeshPartLayout> islandParts{
      {"IslandWest", {-10, 0, -9}, {8, 1.6f, 11}, "Sand", "Island"},
      {"HillWest", {-10.4f, 0.5f, -9.6f}, {4.6f, 3, 6.4f}, "Palm", "Island"},
      {"RockWest", {-7.6f, 0.3f, -5.6f}, {1.6f, 1.4f, 1.3f}, "Hull", "Rock"},
      {"RockWestSmall", {-12.8f, 0.15f, -13.4f}, {1, 0.8f, 0.9f}, "Hull", "Rock"},
      {"IslandEast", {10.5f, 0, -21}, {11, 4, 8.5f}, "Sand", "Island"},
      {"HillEast", {13.1f, 1.2f, -22.4f}, {4.8f, 3.6f, 4}, "Palm", "Island"},
      {"RockEast", {6.7f, 0.3f, -18.6f}, {1.8f, 1.5f, 1.4f}, "Hull", "Rock"},
      {"PalmEast", {8.7f, 3.2f, -22.2f}, {0.35f, 3, 0.35f}, "Deck", "Cylinder"},
      {"PalmEastLeaves", {8.7f, 4.75f, -22.2f}, {3.2f, 0.16f, 3.2f}, "Palm", "Fronds"},
      {"PalmWest", {-11, 2.7f, -8.4f}, {0.3f, 2.6f, 0.3f}, "Deck", "Cylinder"},
      {"PalmWestLeaves", {-11, 4.05f, -8.4f}, {2.8f, 0.14f, 2.8f}, "Palm", "Fronds"},
  };
  engine::Vector3 characterSpot{10.5f, 2, -21};  // the opponent's post, on the largest island

  // The "Captain" character template.
  std::vector<MeshPartLayout> captainParts{
      {"Body", {0, 0.8f, 0}, {0.8f, 1.6f, 0.8f}, "Captain", "Cylinder"},
      {"Hat", {0, 1.8f, 0}, {1, 0.3f, 1}, "Hat", "Cylinder"},
  };
  float captainBoredDelay = 5.0f;  // game seconds of a turn without the player's touch

  // The effects the projectiles and the ships spawn from the pool ("HitFX", "MissFX", "SinkFX").
  EffectLayout hitEffect{
      0.9f,
      {{"Flash", {0, 0.4f, 0}, {0.7f, 0.7f, 0.7f}, "HitMark", "Sphere"}},
      {{.count = 16, .lifetime = 0.8f, .speed = {2.5f, 5.5f}, .spread = 55, .gravity = 7,
        .size = {0.3f, 0.06f}, .startColor = {1, 0.75f, 0.2f, 1}, .endColor = {0.22f, 0.2f, 0.2f, 1}},
       "Box"}};
  EffectLayout missEffect{
      0.8f,
      {{"Foam", {0, 0.05f, 0}, {0.7f, 0.04f, 0.7f}, "MissMark", "Cylinder"}},
      {{.count = 14, .lifetime = 0.75f, .speed = {3, 5.5f}, .spread = 18, .gravity = 12,
        .size = {0.22f, 0.08f}, .startColor = {0.95f, 0.98f, 1, 1}, .endColor = {0.55f, 0.75f, 0.9f, 1}},
       "Box"}};
  EffectLayout sinkEffect{
      6,
      {{"DebrisBow", {0.35f, 0.02f, 0.1f}, {0.5f, 0.12f, 0.22f}, "Metal", "Hull"},
       {"DebrisPlank", {-0.3f, 0.02f, -0.15f}, {0.4f, 0.06f, 0.12f}, "Deck", "Box"},
       {"Slick", {0, -0.02f, 0}, {1.3f, 0.02f, 1.1f}, "Metal", "Cylinder"}},
      {{.count = 24, .rate = 8, .lifetime = 2.6f, .speed = {0.5f, 1.1f}, .spread = 20, .gravity = -0.3f,
        .size = {0.35f, 1.1f}, .startColor = {0.3f, 0.3f, 0.32f, 1}, .endColor = {0.78f, 0.8f, 0.83f, 1}},
       "Sphere"}};
  // Looping, on the ships and projectiles themselves: fire and smoke once a ship is damaged,
  // the trail behind a projectile in flight (SceneEffects).
  EffectLayout fireEffect{
      1,
      {},
      {{.count = 14, .rate = 14, .lifetime = 0.9f, .speed = {0.5f, 1.1f}, .spread = 15, .gravity = -1.5f,
        .size = {0.22f, 0.05f}, .startColor = {1, 0.55f, 0.1f, 1}, .endColor = {0.3f, 0.3f, 0.32f, 1},
        .worldSpace = false},
       "Box"}};
  EffectLayout trailEffect{
      1,
      {},
      {{.count = 16, .rate = 30, .lifetime = 0.45f, .speed = {0, 0.2f}, .spread = 180, .gravity = 0,
        .size = {0.16f, 0.02f}, .startColor = {0.95f, 0.95f, 0.95f, 1}, .endColor = {0.6f, 0.62f, 0.66f, 1}},
       "Box"}};

  // The "Ball" projectile template.
  engine::Vector3 cannonBallSize{0.3f, 0.3f, 0.3f};
  float cannonBallArcHeight = 3.0f;  // highest point of the flight above its straight line

 private:
  void ReadSea(engine::ContentReader& reader);
  void ReadCameras(engine::ContentReader& reader);
  void ReadIslands(engine::ContentReader& reader);
  void ReadCaptain(engine::ContentReader& reader);
  void ReadCannonBall(engine::ContentReader& reader);
  void ReadEffects(engine::ContentReader& reader);
};
