/*
 * Turns a ship's health into three tweens: a fade of the whole bar, a front fill, and a middle
 * fill chained to the front's completion. Each damage event passes through HandleDamage to
 * UpdateBar, which works out the fraction afresh and replaces the running tweens.
 */
#include "game/presentation/UIHealthBar.h"

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "game/records/ShipData.h"
#include "game/ships/ShipController.h"

void UIHealthBar::BeforeFirstFrame() {
  canvas = GetSceneObject().GetComponent<engine::CanvasGroup>();
  ship = GetSceneObject().GetComponentInParent<ShipController>(true);
  if (ship) ship->onDamageReceived.Add(this, &UIHealthBar::HandleDamage);
  UpdateBar();
}

void UIHealthBar::OnDestroy() {
  if (ship) ship->onDamageReceived.RemoveAll(this);
}

void UIHealthBar::HandleDamage(ShipController*) { UpdateBar(); }

float UIHealthBar::Percent() const {
  // The data's health is the divisor below, so 0 or less returns an empty bar instead of dividing
  // by it.
  if (!ship || !ship->Data() || ship->Data()->Health() <= 0.0f) return 0.0f;
  return engine::Mathf::Clamp01(ship->Health() / ship->Data()->Health());
}

void UIHealthBar::UpdateBar() {
  const float percent = Percent();
  fade.Kill();
  // The exact comparison works because clamping yields the bounds themselves: 0 of 40 gives 0 and
  // fades out, while 30 of 40 gives 0.75 and shows.
  fade = FadeTo(percent == 0.0f || percent == 1.0f ? 0.0f : 1.0f);
  // A front fill left running would, on completion, start a middle fill towards the old percent.
  front.Kill();
  middle.Kill();
  front = FillTo(foreground, percent);
  front.OnComplete([this, percent] { middle = FillTo(middleground, percent); });
}

engine::Tween UIHealthBar::FadeTo(float alpha) {
  // The callbacks hold their own Ref and check it on each use, so a group destroyed during the
  // fade is skipped.
  engine::Ref<engine::CanvasGroup> group = canvas;
  engine::Tween tween = engine::Tween::To<float>([group] { return group ? group->alpha : 0.0f; },
                                                 [group](float value) {
                                                   if (group) group->alpha = value;
                                                 },
                                                 alpha, duration);
  tween.SetTarget(*this);
  return tween;
}

engine::Tween UIHealthBar::FillTo(const engine::Ref<engine::Image>& image, float amount) {
  engine::Tween tween = engine::Tween::To<float>([image] { return image ? image->FillAmount() : 0.0f; },
                                                 [image](float value) {
                                                   if (image) image->SetFillAmount(value);
                                                 },
                                                 amount, duration);
  tween.SetTarget(*this);
  return tween;
}
