#include "app/StartupCheck.h"

#include <ostream>

#include "app/ContentTypes.h"
#include "engine/assets/AssetDatabase.h"

namespace salvo {

bool CheckContent(std::ostream& out) {
  RegisterContentTypes();
  engine::ContentProblems problems = engine::AssetDatabase::Validate(RequiredContentTypes());
  if (problems.Empty()) return true;
  out << "Salvo cannot start: the content in " << engine::AssetDatabase::ContentRoot() << " has "
      << problems.Count() << (problems.Count() == 1 ? " problem" : " problems") << ":\n";
  for (const auto& line : problems.Lines()) out << "  " << line << "\n";
  return false;
}

}  // namespace salvo
