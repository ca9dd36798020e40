#pragma once
// Runs the built `salvo` executable with arguments, as a shell would, and keeps its exit
// status and what it printed on each stream.

#include <string>

namespace app_test {

struct SalvoRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `arguments` is shell text (quote paths with spaces). Output files go to the test's
// temporary folder under `name`.
SalvoRun RunSalvo(const std::string& arguments, const std::string& name);
std::string ReadFile(const std::string& path);
// A path in the test's temporary folder.
std::string TempPath(const std::string& name);

}  // namespace app_test
