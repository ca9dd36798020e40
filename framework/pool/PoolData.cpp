/*
 * Loads one authored pool entry, then checks its template name in a separate pass, since the
 * lookup needs the program's templates registered and Read may run before that.
 */
#include "framework/pool/PoolData.h"

#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Templates.h"

namespace Core::Pool {

void PoolData::Read(engine::ContentReader& reader) {
  sourceFile = reader.File();
  sourcePath = reader.JsonPath();
  reader.Read("id", id);
  if (id.empty()) reader.Problem("id", "a pool entry needs a non-empty id");
  std::string templateName;
  reader.Read("template", templateName);
  if (templateName.empty()) {
    reader.Problem("template", "a pool entry needs a template name");
  } else {
    // Without a name the root is left as it was, so a fresh entry stays non-template and Validate
    // does not report it a second time.
    root = PoolRoot::Template(std::move(templateName));
  }
  settings.Read(reader);
  reader.Finish();
}

void PoolData::Validate(engine::ContentProblems& problems) const {
  if (!root.IsTemplate() || engine::Templates::IsRegistered(root.templateName)) return;
  problems.Add(sourceFile, sourcePath + "/template", "unknown template \"" + root.templateName + "\"");
}

}  // namespace Core::Pool
