// A recording's text, whatever its bytes: it parses or is refused with a reason ("line N:
// ..."), never a crash; and a recording that parses writes back to text that parses to the
// same text again (every value read keeps its bits through the file).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Recording.h"
#include "fuzz/FuzzSupport.h"

using salvo_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  salvo_fuzz::SilenceLog();
  salvo::Recording recording;
  std::string error;
  if (!salvo::ParseRecording(salvo_fuzz::Text(data, size), recording, error)) {
    Check(error.rfind("line ", 0) == 0, "a refused recording names its line");
    return 0;
  }
  const std::string text = salvo::RecordingText(recording);
  salvo::Recording again;
  Check(salvo::ParseRecording(text, again, error), "a written recording parses");
  Check(salvo::RecordingText(again) == text, "a written recording reads back to the same text");
  return 0;
}
