#pragma once
// UIPlayerHandlesView: a panel that can show marks for picked points and for missed and
// hit points inside its rectangle. No game code calls the marking operations; they are
// there for other components.
//
// Call order: at creation it takes its own rectangle; once the level's record is delivered
// (SharedBehaviour) it follows the record's onStageUpdated, which makes the next enabling
// clear the marks. The marks are objects made from templates, children of the
// panel, owned by it through the scene.
//
// Units: the corners and the points are world positions of the rectangle (screen pixels
// on a screen-space canvas); sizeOffset widens the panel on every side.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/SharedBehaviour.h"

class UIPlayerHandlesView : public SharedBehaviour {
 public:
  // World position of the rectangle minus half its size minus sizeOffset, on x and y.
  engine::Vector2 Min() const;
  // World position of the rectangle plus half its size plus sizeOffset, on x and y.
  engine::Vector2 Max() const;
  // Inside Min..Max on both axes, the bounds included.
  bool ValidatePoint(engine::Vector2 point) const;
  // The point's place between Min and Max on each axis, clamped to 0..1.
  engine::Vector2 GetNormalizedPoint(engine::Vector2 point) const;
  // The point between Min and Max at nPoint (clamped to 0..1), with z 0.
  engine::Vector3 GetPoint(engine::Vector2 nPoint) const;
  // A mark from pointVisualPrefab at world position `point`, kept in visuals.
  void VisualizePoint(engine::Vector3 point);
  // A mark from hitpointVisualPrefab (hitPoint) or misspointVisualPrefab, kept in ghostVisuals.
  void VisualizeGhostPoint(engine::Vector3 point, bool hitPoint);
  // Destroys every mark, empties both lists and clears clearOnEnable.
  void ClearVisual();
  void HandleStageUpdated();

  // Set by the template.
  std::string pointVisualPrefab;
  std::string misspointVisualPrefab;
  std::string hitpointVisualPrefab;
  float sizeOffset = 0.0f;

  std::vector<engine::Ref<engine::SceneObject>> ghostVisuals;
  std::vector<engine::Ref<engine::SceneObject>> visuals;
  engine::Ref<engine::RectTransform> transform;
  bool clearOnEnable = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnInit() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SceneObject> MakeMark(const std::string& templateName, engine::Vector3 point);
  engine::Vector2 HalfExtent() const;

};
