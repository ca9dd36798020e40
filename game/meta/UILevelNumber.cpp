/*
 * Builds the label once, so level 7 reads "LEVEL 7" and a later change of the current level is not
 * followed.
 */
#include "game/meta/UILevelNumber.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/loader/LoaderSettings.h"

void UILevelNumber::OnCreate() {
  auto* text = GetSceneObject().GetComponent<engine::Text>();
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  if (!text || !catalogue) return;
  text->text = Prefix + std::to_string(catalogue->CurrentLevel());
}
