#include "app/StartupCheck.h"

#include <ostream>

#include "app/ContentTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/LayerTable.h"
#include "game/scenes/LevelScene.h"

namespace salvo {

bool CheckContent(std::ostream& out) {
  std::string report;
  const bool ok = CheckContent(report);
  out << report;
  return ok;
}

bool CheckContent(std::string& report) {
  RegisterContentTypes();
  // Layer names first (templates put objects on named layers), then the templates, which
  // the pool entries of the content name.
  for (const engine::LayerTable* table : engine::AssetDatabase::LoadAll<engine::LayerTable>()) table->Apply();
  LevelScene::RegisterTemplates();
  engine::ContentProblems problems = engine::AssetDatabase::Validate(RequiredContentTypes());
  if (problems.Empty()) return true;
  report += "Salvo cannot start: the content in " + engine::AssetDatabase::ContentRoot() + " has " +
            std::to_string(problems.Count()) + (problems.Count() == 1 ? " problem" : " problems") + ":\n";
  for (const auto& line : problems.Lines()) report += "  " + line + "\n";
  return false;
}

}  // namespace salvo
