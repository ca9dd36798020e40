#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // Comparisons with NaN are false, so Clamp01 would pass it through.
  fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f;
}

}  // namespace engine
