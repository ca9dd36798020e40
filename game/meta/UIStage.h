#pragma once
// UIStage: one stage of the stages bar; it is completed while its `completed` marker object
// is active. Its `number`, when the template has one, shows the stage's place in the bar
// (written by the bar).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class UIStage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> completed;
  engine::Ref<engine::Text> number;

  // False without a marker.
  bool IsCompleted() const;
  void SetIsCompleted(bool value);
};
