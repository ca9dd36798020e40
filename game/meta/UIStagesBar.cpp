/*
 * Builds the bar once, at creation, from the catalogue's scene count and current level; without a
 * catalogue, an entry or its collection it stays empty.
 */
#include "game/meta/UIStagesBar.h"

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/loader/LoaderSettings.h"
#include "game/meta/UIStage.h"

void UIStagesBar::OnCreate() {
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  if (!catalogue) return;
  Core::Data::Config::SettingData* entry = catalogue->GetSetting(catalogue->CurrentSetting());
  const Core::Data::Config::BaseSceneCollection* collection = entry ? entry->Setting() : nullptr;
  if (!collection) return;
  const int count = collection->ScenesCount();
  const int done = catalogue->CurrentSettingLevel();
  for (int i = 0; i < count; ++i) {
    // The last index is tested first, so a collection of one scene uses lastStagePrefab.
    const std::string& name = i == count - 1 ? lastStagePrefab : stagePrefab;
    engine::SceneObject* made = engine::Templates::IsRegistered(name)
                                    ? engine::Templates::Instantiate(name, stageParent.Get())
                                    : nullptr;
    UIStage* stage = made ? made->GetComponent<UIStage>() : nullptr;
    if (!stage) {
      engine::Log::Error(kNoStage);
      continue;
    }
    // With 5 scenes and done at 2, stages 0 and 1 are completed and 2 to 4 are not.
    stage->SetIsCompleted(i < done);
    // The number comes from the scene index, so a stage left out leaves a gap instead of
    // renumbering those after it.
    if (engine::Text* number = stage->number.Get()) number->text = std::to_string(i + 1);
    stages.emplace_back(stage);
  }
}

std::vector<UIStage*> UIStagesBar::Stages() const {
  std::vector<UIStage*> alive;
  for (const engine::Ref<UIStage>& stage : stages) alive.push_back(stage.Get());
  return alive;
}
