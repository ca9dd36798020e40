// The content check over any file: the fuzzed bytes are the one file of an otherwise empty
// content folder, read and validated exactly as the game does before it starts, with every
// asset type the game registers. It must answer with problem lines, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  salvo_fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::EngineRuntime::Reset();
  engine::AssetDatabase::SetContentRoot(salvo_fuzz::kNoContentFolder);
  // The folder decides nothing about a file; one name serves every type.
  engine::AssetDatabase::AddFile("Game/Fuzzed.json", salvo_fuzz::Text(data, size));
  std::ostringstream problems;
  salvo::CheckContent(problems);
  return 0;
}
