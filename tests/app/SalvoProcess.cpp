#include "tests/app/SalvoProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app_test {

// A folder of this test process's own, made once: test runs of two checkouts (or of two
// machines sharing /tmp, whose process numbers may be the same) share TempDir().
std::string TempPath(const std::string& name) {
  static const std::string folder = [] {
    std::string pattern = ::testing::TempDir() + "salvo_app_test_XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : ::testing::TempDir() + "salvo_app_test_" + std::to_string(getpid()) + "_";
  }();
  return folder + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

SalvoRun RunSalvo(const std::string& arguments, const std::string& name) {
  // A later run under the same name overwrites these two files.
  const std::string out = TempPath(name + ".out");
  const std::string err = TempPath(name + ".err");
  const std::string command = std::string(SALVO_EXECUTABLE) + " " + arguments + " >" + out + " 2>" + err;
  int raw = std::system(command.c_str());
  SalvoRun run;
  // std::system returns a wait status, or -1 on failure, so -1 is ruled out before the macros
  // decode the value.
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace app_test
