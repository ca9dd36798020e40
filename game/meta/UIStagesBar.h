#pragma once
// UIStagesBar: at creation, one stage per scene of the catalogue's current collection, made
// under stageParent in scene order: the last from lastStagePrefab, the others from
// stagePrefab (templates whose root carries a UIStage). Stages before the current scene
// index are marked completed, the others not. A stage with a number label shows its place,
// counted from 1.
//
// A template that is not registered, or whose root has no UIStage, is reported and its
// stage left out; the bar goes on with the rest.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class UIStage;

class UIStagesBar : public engine::Component {
 public:
  static constexpr const char* kNoStage = "UIStagesBar: a stage template is missing or has no UIStage";

  std::string stagePrefab;
  std::string lastStagePrefab;
  engine::Ref<engine::Transform> stageParent;

  // The stages made at creation, in order (a destroyed one reads null).
  std::vector<UIStage*> Stages() const;

 protected:
  void OnCreate() override;

 private:
  std::vector<engine::Ref<UIStage>> stages;
};
