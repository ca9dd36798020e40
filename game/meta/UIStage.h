#pragma once
// UIStage: one stage of the stages bar; it is completed while its `completed` marker object
// is active.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class UIStage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> completed;

  // False without a marker.
  bool IsCompleted() const;
  void SetIsCompleted(bool value);
};
