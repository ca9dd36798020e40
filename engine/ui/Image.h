#pragma once
// Image: a widget that shows a sprite (by asset name) tinted by its colour, whole, sliced
// or partly filled. Filled images show the fraction FillAmount() of the sprite, growing
// from fillOrigin along fillMethod: Horizontal reads Left or Right, Vertical reads Bottom
// or Top, Radial90 reads the corners, Radial180 and Radial360 read Bottom, Left, Top or
// Right; fillClockwise applies to the radial methods. An image's look (ImageLook) rounds
// its corners, rings it with an outline and drops a shadow under it, so a panel or button
// never reads as a bare square. Leaves out drawing, sprite loading and aspect preservation.

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How the renderer shapes an image's rectangle. Lengths are canvas units (scaled with the
// canvas, like the widget's size). A radius larger than half the shorter side is clamped to
// it (a pill or a disc). The outline lies inside the rectangle; the shadow is the same shape
// moved by shadowOffset (+y up) and drawn below the image, softened over shadowSoftness.
// `gradient` darkens the lower edge towards color * gradient (1: flat), for a raised look.
struct ImageLook {
  float cornerRadius = 0.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Clear();
  Vector2 shadowOffset{0.0f, 0.0f};
  float shadowSoftness = 0.0f;
  Color shadowColor = Color::Clear();
  float gradient = 1.0f;

  constexpr bool operator==(const ImageLook&) const = default;
};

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
  ImageLook look;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a NaN reads as 0.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
