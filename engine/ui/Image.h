#pragma once
// Image: a widget that shows a sprite (by asset name) tinted by its colour, whole, sliced
// or partly filled. Filled images show the fraction FillAmount() of the sprite, growing
// from fillOrigin along fillMethod: Horizontal reads Left or Right, Vertical reads Bottom
// or Top, Radial90 reads the corners, Radial180 and Radial360 read Bottom, Left, Top or
// Right; fillClockwise applies to the radial methods. Leaves out drawing, sprite loading
// and aspect preservation.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top, BottomLeft, TopLeft, TopRight, BottomRight };

class Image : public Graphic {
 public:
  std::string sprite;  // asset name; empty draws a plain rectangle of the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a NaN reads as 0.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
