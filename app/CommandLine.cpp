#include "app/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace salvo {

CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--headless") {
      line.headless = true;
      continue;
    }
    bool hasValue = i + 1 < argc;
    std::string value = hasValue ? argv[i + 1] : "";
    if (option == "--content" && hasValue) {
      line.contentDir = value;
    } else if (option == "--data-dir" && hasValue) {
      line.dataDir = value;
    } else if (option == "--prefs" && hasValue) {
      line.prefsFile = value;
    } else if (option == "--frames" && hasValue) {
      line.frames = std::atoi(value.c_str());
    } else if (option == "--screenshot" && hasValue) {
      line.screenshot = value;
    } else if (option == "--seed" && hasValue) {
      char* end = nullptr;
      unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') {
        line.error = "--seed takes a whole number, not \"" + value + "\"";
        return line;
      }
      line.seed = seed;
    } else {
      line.error = "unknown option or missing value: " + std::string(option);
      return line;
    }
    ++i;
  }
  return line;
}

}  // namespace salvo
