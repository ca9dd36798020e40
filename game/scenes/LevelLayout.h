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
};

// A pooled effect: shown for `duration` seconds of game time, then given back to the pool.
struct EffectLayout {
  float duration = 1.0f;
  std::vector<MeshPartLayout> parts;
  ParticleLayout particles;  // none unless authored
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
  CameraShotLayout enemyFieldShot{{0, 19, -5}, {58, 180, 0}};
  engine::Vector3 enemyShotOverField{0, 19, 11};  // from the current enemy field's position
  float blendTime = 0.8f;                          // seconds
  engine::Vector2 referenceResolution{1080, 1920};  // pixels of the screen the shots are framed for
  float widthToHeight = 0.5f;                       // 0 keeps the framed width on other screens, 1 the height
  // The enemy field's shot on the player's turns (AimView): the smallest cell side in CSS
  // pixels, and the interface bars (objects named) the field is kept between.
  float aimMinCellCssPixels = 44.0f;
  std::vector<std::string> aimTopBars{"LevelNumber", "Coins", "Stages", "SettingsButton"};
  std::vector<std::string> aimBottomBars{"OwnShips", "EnemyShips", "OwnShipsCaption", "EnemyShipsCaption", "Shots", "ShootingPrompt"};
  std::vector<std::string> bothFieldsTopBars{"LevelNumber", "Coins",          "EnemyHealth",
                                             "OwnHealth",   "Stages",         "SettingsButton",
                                             "FastForwardButton"};
  std::vector<std::string> bothFieldsBottomBars{"OwnShips", "EnemyShips", "OwnShipsCaption", "EnemyShipsCaption", "Shots", "StartButton", "BuyButton", "FightButton"};

  // The "Islands" environment template.
  std::string skybox = "SkyDay";
  std::vector<MeshPartLayout> islandParts{
      {"IslandWest", {-16, 0, -8}, {8, 1.6f, 11}, "Sand", "Island"},
      {"IslandEast", {18, 0, -14}, {11, 4, 8.5f}, "Sand", "Island"},
      {"PalmEast", {16.2f, 3.2f, -15.2f}, {0.35f, 3, 0.35f}, "Deck", "Cylinder"},
  };
  engine::Vector3 characterSpot{18, 2, -14};  // the opponent's post, on the largest island

  // The "Captain" character template.
  std::vector<MeshPartLayout> captainParts{
      {"Body", {0, 0.8f, 0}, {0.8f, 1.6f, 0.8f}, "Captain", "Cylinder"},
      {"Hat", {0, 1.8f, 0}, {1, 0.3f, 1}, "Hat", "Cylinder"},
  };
  float captainBoredDelay = 5.0f;  // game seconds of a turn without the player's touch

  // The effects the projectiles and the ships spawn from the pool ("HitFX", "MissFX", "SinkFX").
  EffectLayout hitEffect{0.8f, {{"Flash", {0, 0.4f, 0}, {0.9f, 0.9f, 0.9f}, "HitMark", "Sphere"}}, {}};
  EffectLayout missEffect{0.7f, {{"Splash", {0, 0.3f, 0}, {0.5f, 0.8f, 0.5f}, "MissMark", "Cylinder"}}, {}};
  EffectLayout sinkEffect{1.6f, {{"Smoke", {0, 1.0f, 0}, {1.4f, 1.6f, 1.4f}, "Metal", "Sphere"}}, {}};
  // Looping, on the ships and projectiles themselves: fire and smoke once a ship is damaged,
  // the trail behind a projectile in flight (SceneEffects).
  EffectLayout fireEffect;
  EffectLayout trailEffect;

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
