#pragma once
// AimView: keeps the enemy field's cells big enough to tap on the player's turns. It sits on
// the enemy field's virtual camera, next to its lens controller and its placer.
//
// Whenever the screen, its pixel density, the field, the camera's unzoomed lens or the
// interface bars change, it refits: the zoom is the one that brings the field's smallest
// cell to minCellCssPixels CSS pixels (a CSS pixel is Screen::Dpi() / 160 pixels), and never
// less than 1; the pan range is where the zoomed field, moved in the water's plane, either
// stays inside the free region or keeps covering it. The free region is the screen between
// the lowest edge of the top bars and the highest edge of the bottom bars, regionGap CSS
// pixels inside them.
//
// While the field does not fit, the player pans it with a finger: a touch on the player's
// turn, with this camera live, that begins outside the free region (on the bars, where
// panHint tells so) or on no cell of the enemy field drags the view so that the field
// follows the finger; the player's handler ignores that touch (HumanPlayerHandler::
// IgnoreGesture). A touch that begins on an enemy cell inside the region marks, as always.
// The pan is kept across turns and reset to its clamped centre when the next stage's field
// arrives. panHint is shown exactly while the player can pan. On a keyboard the arrow keys
// pan too, one fingertip (minCellCssPixels) a press, the view moving towards the part of the
// field the arrow points at.
//
// Every component it uses is held weakly; a missing one leaves the view as authored.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventisParams.h"
#include "game/presentation/AimFraming.h"

class BaseFieldController;
class CameraController;
class HumanPlayerHandler;
class TacticCameraPlacer;
class VirtualCameraController;
namespace engine {
class VirtualCamera;
}

class AimView : public engine::Component {
 public:
  float minCellCssPixels = 44.0f;
  float regionGap = 6.0f;  // CSS pixels between the bars and the field

  engine::Ref<engine::VirtualCamera> camera;
  engine::Ref<VirtualCameraController> lens;
  engine::Ref<TacticCameraPlacer> placer;
  engine::Ref<CameraController> director;
  engine::Ref<HumanPlayerHandler> handler;
  std::vector<engine::Ref<engine::RectTransform>> topBars;
  std::vector<engine::Ref<engine::RectTransform>> bottomBars;
  engine::Ref<engine::SceneObject> panHint;

  float Zoom() const { return zoom; }
  // Whether the field is larger than the free region (the player can pan).
  bool CanPan() const { return rangeX.Moves() || rangeZ.Moves(); }
  // The player is picking cells and this camera is live.
  bool IsAiming() const;
  bool IsPanning() const { return panning; }
  ScreenBox Region() const { return region; }
  PanRange RangeX() const { return rangeX; }
  PanRange RangeZ() const { return rangeZ; }
  // The pan (world x and z) and the field's screen box as the camera is now placed.
  engine::Vector2 Pan() const { return pan; }
  ScreenBox FieldBox() const;
  // Pans by a screen distance in pixels (the field's centre moves by about that much),
  // within the range.
  void PanByScreen(engine::Vector2 pixels);

  // Handler of "ON_INPUT" (parameter: InputData).
  void HandleInput(Zarn::Eventis::EventisParams& args);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct FitKey {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    const BaseFieldController* field = nullptr;
    engine::Vector3 base{};
    float fov = 0.0f;
    ScreenBox region{};

    bool operator==(const FitKey&) const = default;
  };

  FitKey CurrentKey() const;
  ScreenBox FreeRegion() const;
  void Refit(const FitKey& key);
  std::vector<AimCell> FieldCells(const BaseFieldController& field) const;
  AimPose ZoomedPose() const;
  bool StartsPan(engine::Vector3 point) const;
  bool StartsOnEnemyCell(engine::Vector3 point) const;
  void ApplyPan();
  void PanByKeys();

  FitKey fitted;
  bool hasFit = false;
  AimFraming framing{{}, {}};
  float zoom = 1.0f;
  ScreenBox region{};
  PanRange rangeX;
  PanRange rangeZ;
  engine::Vector2 screenPerWorld{1.0f, 1.0f};
  engine::Vector2 pan{};
  bool panning = false;
  engine::Vector3 lastPoint{};
};
