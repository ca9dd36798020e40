#pragma once
// FieldsInView: keeps both sides' fields inside the screen between the interface's bands in
// a shot that shows them together (the fleet overview, the view on the enemy's turns). It
// sits on the shot's virtual camera, next to its lens controller.
//
// The free region is the screen between the lowest edge of the top bars and the highest
// edge of the bottom bars that are shown (active in the hierarchy), regionGap CSS pixels
// inside them and inside the screen's sides, so a shop's buttons count while they are up.
// Whenever the screen, the lens as adapted to it, the bars or the fields change, the shot
// is refitted from its authored pose: as authored when every cell of the human side's and
// the opposite side's current fields lies inside the region; otherwise the lens widens
// and the shot moves in the water's plane until they do (AimFraming::FitInside). Bars that
// lie beside the fitted fields (a landscape screen's corners) then stop counting, and the
// fields are fitted again to the taller region, as long as no shown bar comes over them. The
// brain blends to the refitted shot like to any other.
//
// Every component it uses is held weakly; without fields, lens or scaler the shot stays as
// authored. The fields are the delivered level record's (SharedBehaviour); none before it.

#include <vector>

#include "engine/core/Component.h"
#include "game/battle/SharedBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/AimFraming.h"

class BaseFieldController;
class VirtualCameraController;

class FieldsInView : public SharedBehaviour {
 public:
  float regionGap = 6.0f;  // CSS pixels between the bars and the fields

  engine::Ref<VirtualCameraController> lens;
  std::vector<engine::Ref<engine::RectTransform>> topBars;
  std::vector<engine::Ref<engine::RectTransform>> bottomBars;
  static constexpr int kWidenings = 3;  // refits to a region that leaves out the bars beside

  AimFit Fit() const { return fit; }
  ScreenBox Region() const { return region; }

 protected:
  void BeforeFirstFrame() override;
  void OnUpdate() override;

 private:
  struct FitKey {
    int width = 0;
    int height = 0;
    float fov = 0.0f;
    std::vector<ScreenBox> bars;  // shown, regionGap around them
    std::vector<const BaseFieldController*> fields;
    std::vector<engine::Vector3> corners;  // the first cell of each field, where it is now

    bool operator==(const FitKey&) const = default;
  };

  // Fills `key` (kept for its capacity: a steady frame allocates nothing).
  void CurrentKey(FitKey& key) const;
  // The region between the bars; with `beside`, only the bars over its columns count.
  ScreenBox FreeRegion(const FitKey& key, const ScreenBox* beside) const;
  void Refit(const FitKey& key);
  ScreenBox FittedBox(const AimFraming& framing, const AimFit& trial, float fov) const;

  engine::Vector3 authored{};
  bool started = false;
  FitKey fitted;
  FitKey current;
  AimFit fit;
  ScreenBox region{};
};
