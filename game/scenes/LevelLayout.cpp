/*
 * Fills a LevelLayout from its JSON record, one top-level object per private reader. The readers
 * write straight into members that already hold their defaults, so a record needs to name only
 * what it changes. No section uses another's values, so their order in Read does not affect the
 * result. LevelScene's builders later take the finished values from the asset.
 */
#include "game/scenes/LevelLayout.h"

#include "engine/assets/ContentReader.h"
#include "game/scenes/LayoutReading.h"

namespace {

// The lambda captures by reference, overField included, so it must run before ReadShot returns.
// Without an overField pointer the key is not read.
void ReadShot(engine::ContentReader& cameras, const char* key, CameraShotLayout& shot, engine::Vector3* overField = nullptr) {
  cameras.ReadObject(key, [&](engine::ContentReader& r) {
    r.Read("position", shot.position);
    r.Read("rotation", shot.rotation);
    if (overField) r.Read("overField", *overField);
    r.Finish();
  });
}

// The effect arrives holding its own defaults, so a record giving "hit" only a duration changes
// the 0.9 seconds and leaves its parts and particles.
void ReadEffect(engine::ContentReader& effects, const char* key, EffectLayout& effect) {
  effects.ReadObject(key, [&effect](engine::ContentReader& r) {
    r.Read("duration", effect.duration, 0.05f, 30.0f);
    MeshPartLayout::ReadList(r, "parts", effect.parts);
    ParticleLayout::Read(r, "particles", effect.particles);
    r.Finish();
  });
}

}  // namespace

void LevelLayout::Read(engine::ContentReader& reader) {
  ReadSea(reader);
  ReadCameras(reader);
  ReadIslands(reader);
  ReadCaptain(reader);
  ReadCannonBall(reader);
  ReadEffects(reader);
}

void LevelLayout::ReadSea(engine::ContentReader& reader) {
  reader.ReadObject("sea", [this](engine::ContentReader& r) {
    // The pair lies on the x/z plane: [0, -40] puts the sea's middle at world z -40.
    r.Read("center", seaCenter);
    // Read into a copy so that a bad pair never reaches seaSize: [160, 0] records a problem and
    // 160 x 200 stays. Starting from seaSize lets an absent key pass the check.
    engine::Vector2 size = seaSize;
    r.Read("size", size);
    if (size.x > 0 && size.y > 0) {
      seaSize = size;
    } else {
      r.Problem("size", "the sea needs a size above 0 on both axes, found " + LayoutReading::Describe(size.x) + " x " +
                            LayoutReading::Describe(size.y));
    }
    r.Read("dragPlaneHeight", dragPlaneHeight, -100.0f, 100.0f);
    r.Finish();
  });
}

void LevelLayout::ReadCameras(engine::ContentReader& reader) {
  reader.ReadObject("cameras", [this](engine::ContentReader& r) {
    r.Read("blendTime", blendTime, 0.0f, 10.0f);
    r.Read("referenceResolution", referenceResolution);
    if (referenceResolution.x < 1 || referenceResolution.y < 1) {
      r.Problem("referenceResolution", "the framed screen needs at least 1 pixel on both axes");
      // The member was read directly, so the default has to be put back by hand, and both axes
      // together: [0, 900] ends as 1080 x 1920. Keep these numbers equal to the initialiser in
      // LevelLayout.h.
      referenceResolution = {1080, 1920};
    }
    r.Read("widthToHeight", widthToHeight, 0.0f, 1.0f);
    ReadShot(r, "overview", overviewShot);
    ReadShot(r, "ownField", ownFieldShot);
    ReadShot(r, "enemyField", enemyFieldShot, &enemyShotOverField);
    r.ReadObject("aim", [this](engine::ContentReader& aim) {
      aim.Read("minCellCssPixels", aimMinCellCssPixels, 0.0f, 200.0f);
      aim.Read("topBars", aimTopBars);
      aim.Read("bottomBars", aimBottomBars);
      aim.Finish();
    });
    r.ReadObject("bothFields", [this](engine::ContentReader& both) {
      both.Read("topBars", bothFieldsTopBars);
      both.Read("bottomBars", bothFieldsBottomBars);
      both.Finish();
    });
    r.Finish();
  });
}

void LevelLayout::ReadIslands(engine::ContentReader& reader) {
  reader.ReadObject("islands", [this](engine::ContentReader& r) {
    r.Read("skybox", skybox);
    r.Read("characterSpot", characterSpot);
    MeshPartLayout::ReadList(r, "parts", islandParts);
    r.Finish();
  });
}

void LevelLayout::ReadCaptain(engine::ContentReader& reader) {
  reader.ReadObject("captain", [this](engine::ContentReader& r) {
    MeshPartLayout::ReadList(r, "parts", captainParts);
    r.Read("boredDelay", captainBoredDelay, 0.1f, 600.0f);
    r.Finish();
  });
}

void LevelLayout::ReadCannonBall(engine::ContentReader& reader) {
  reader.ReadObject("cannonBall", [this](engine::ContentReader& r) {
    LayoutReading::ReadPositiveSize(r, "size", cannonBallSize);
    // Rockets use this height too, times 1.5 in BuildRocket: 3 here lets them climb to 4.5.
    r.Read("arcHeight", cannonBallArcHeight, 0.0f, 100.0f);
    r.Finish();
  });
}

void LevelLayout::ReadEffects(engine::ContentReader& reader) {
  reader.ReadObject("effects", [this](engine::ContentReader& r) {
    ReadEffect(r, "hit", hitEffect);
    ReadEffect(r, "miss", missEffect);
    ReadEffect(r, "sink", sinkEffect);
    ReadEffect(r, "fire", fireEffect);
    ReadEffect(r, "trail", trailEffect);
    r.Finish();
  });
}
