// A write the SQLite store accepted outlives the program being killed: a child process writes
// and reports each accepted write through a pipe; the parent kills it with SIGKILL at a chosen
// point and then looks for every reported value in the file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/SqliteStore.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kWrites = 300;

std::string KeyOf(int i) { return "value" + std::to_string(i); }

bool WriteValue(KeyValueStore& store, int i) {
  switch (i % 3) {
    case 0: return store.SetInt(KeyOf(i), i * 7);
    case 1: return store.SetFloat(KeyOf(i), static_cast<float>(i) + 0.25f);
    default: return store.SetString(KeyOf(i), "text " + std::to_string(i));
  }
}

void ExpectValue(const KeyValueStore& store, int i) {
  switch (i % 3) {
    case 0: EXPECT_EQ(store.GetInt(KeyOf(i), -1), i * 7) << i; break;
    case 1: EXPECT_EQ(store.GetFloat(KeyOf(i), -1.0f), static_cast<float>(i) + 0.25f) << i; break;
    default: EXPECT_EQ(store.GetString(KeyOf(i)), "text " + std::to_string(i)) << i; break;
  }
}

// The child: never returns into the test runner. After the last write it waits to be killed
// with the store still open, so even "all written" ends in a crash, not a clean close.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  auto store = SqliteStore::TryOpen(path);
  if (!store) ::_exit(2);
  for (int i = 0; i < kWrites; ++i) {
    if (!WriteValue(*store, i)) ::_exit(3);
    char accepted = 1;
    if (::write(reportFd, &accepted, 1) != 1) ::_exit(4);
  }
  for (;;) ::pause();
}

class SqliteCrashTest : public salvo_test::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(SqliteCrashTest, EveryAcknowledgedWriteSurvivesAKill) {
  const int killAfter = GetParam();
  salvo_test::TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    RunWriter(path, fds[1]);
  }
  ::close(fds[1]);

  int acknowledged = 0;
  char byte = 0;
  while (acknowledged < killAfter && ::read(fds[0], &byte, 1) == 1) ++acknowledged;
  ::kill(child, SIGKILL);
  // Reports already in the pipe when the child died are acknowledgements too.
  while (::read(fds[0], &byte, 1) == 1) ++acknowledged;
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
  ASSERT_GE(acknowledged, killAfter);

  SqliteStore::OpenProblem problem = SqliteStore::OpenProblem::Damaged;
  auto reopened = SqliteStore::TryOpen(path, &problem);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(problem, SqliteStore::OpenProblem::None);
  for (int i = 0; i < acknowledged; ++i) ExpectValue(*reopened, i);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, SqliteCrashTest, ::testing::Values(1, 97, kWrites));

}  // namespace
