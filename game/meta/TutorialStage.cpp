/*
 * Gives tutorial stages their start check, a hand that can be placed, shown and pulsed, and the
 * mapping from world points to canvas and screen points. OnInit decides whether a derived stage
 * begins, and the stage then drives the helpers itself. A missing hand, camera or canvas makes
 * them do nothing or give zeros.
 */
#include "game/meta/TutorialStage.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

void TutorialStage::OnInit() {
  passed = Zarn::HandyPrefs::PrefsBool::Create(PassedKey(), false);
  // The flag is created before this test, so Passed() has it for an inactive stage too. It is only
  // read here; setting it is left to the derived stage.
  if (!GetSceneObject().ActiveInHierarchy() || !passed || passed->Value()) return;
  OnStageInit();
}

bool TutorialStage::HandShown() const {
  const engine::RectTransform* hand = handle.Get();
  return hand && hand->GetSceneObject().ActiveSelf();
}

engine::Vector2 TutorialStage::CanvasPosition(engine::Vector3 world, engine::Vector2 canvasSize) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0.0f, 0.0f};
  engine::Vector3 viewport = camera->WorldToViewportPoint(world);
  // A viewport x of 0.75 on a canvas 1000 wide gives 750 - 500 = 250, right of the centre, and 0.5
  // gives 0.
  return {viewport.x * canvasSize.x - canvasSize.x * 0.5f, viewport.y * canvasSize.y - canvasSize.y * 0.5f};
}

engine::Vector3 TutorialStage::ScreenPosition(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0.0f, 0.0f, 0.0f};
  engine::Vector3 screen = camera->WorldToScreenPoint(world);
  screen.z = 0.0f;
  return screen;
}

void TutorialStage::ShowHand(bool show) {
  if (engine::RectTransform* hand = handle.Get()) hand->GetSceneObject().SetActive(show);
  if (engine::SceneObject* panel = prompt.Get()) panel->SetActive(show);
}

void TutorialStage::PlaceHand(engine::Vector2 canvasPoint) {
  if (engine::RectTransform* hand = handle.Get()) hand->anchoredPosition = canvasPoint;
}

engine::Vector2 TutorialStage::CanvasSize() const {
  engine::Canvas* canvas = engine::Canvas::RootCanvasOf(GetSceneObject());
  if (!canvas) return {0.0f, 0.0f};
  auto* rect = canvas->GetSceneObject().GetComponent<engine::RectTransform>();
  // The canvas's own rectangle stands in when its object has no RectTransform.
  return rect ? rect->Size() : canvas->LocalRect().Size();
}

void TutorialStage::StartPulse(float scaleFactor, float scaleDuration, engine::Easing curve) {
  engine::RectTransform* hand = handle.Get();
  if (!hand) return;
  // An earlier tween would go on writing the same scale. The reset after it starts the pulse from
  // full size, not from wherever that tween stopped.
  StopHandTweens();
  hand->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // The loop count of -1 never runs out, so the pulse lasts until StopHandTweens, which finds it
  // by the target set here.
  engine::Tween::LocalScale(hand->GetTransform(), scaleFactor, scaleDuration)
      .SetEase(curve)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(hand->GetTransform());
}

void TutorialStage::StopHandTweens() {
  if (engine::RectTransform* hand = handle.Get()) engine::Tween::KillTweensOf(hand->GetTransform());
}
