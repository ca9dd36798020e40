// A write the SQLite store accepted outlives the program being killed, wherever the kill
// lands: a child process opens a fresh store (creating the file, its table and the switch to
// the write-ahead log), says so through a pipe, then writes and reports each accepted write.
// The parent kills it with SIGKILL at 200 points drawn at random, a third of them timed to
// fall while the store is being made, and then checks the file's integrity and looks for every
// reported value in it.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/SqliteStore.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kWrites = 120;
constexpr int kKills = 200;
constexpr char kOpened = 'o';
constexpr char kAccepted = 'w';
// The draw is the same on every run; where a kill lands in the child's work still varies.
constexpr unsigned kSeed = 20240611;

using Clock = std::chrono::steady_clock;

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
  if (::write(reportFd, &kOpened, 1) != 1) ::_exit(4);
  for (int i = 0; i < kWrites; ++i) {
    if (!WriteValue(*store, i)) ::_exit(3);
    if (::write(reportFd, &kAccepted, 1) != 1) ::_exit(4);
  }
  for (;;) ::pause();
}

// Where one kill lands: after `writes` acknowledgements (-1: none awaited, not even the
// open), then `delay` later.
struct KillPoint {
  int writes;
  std::chrono::microseconds delay;
};

struct Child {
  pid_t pid = -1;
  int reports = -1;
};

Child StartWriter(const std::string& path) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    RunWriter(path, fds[1]);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// Reads reports until `writes` acknowledgements came (or the open, for -1).
void AwaitReports(int fd, int writes, bool& opened, int& accepted) {
  char byte = 0;
  while ((writes < 0 ? false : !opened || accepted < writes) && ::read(fd, &byte, 1) == 1) {
    if (byte == kOpened) opened = true;
    if (byte == kAccepted) ++accepted;
  }
}

// How long the child takes from its start to an open store, so that timed kills fall in it.
std::chrono::microseconds TimeToOpen(const std::string& path) {
  auto start = Clock::now();
  Child child = StartWriter(path);
  bool opened = false;
  int accepted = 0;
  AwaitReports(child.reports, 0, opened, accepted);
  auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  ::kill(child.pid, SIGKILL);
  ::waitpid(child.pid, nullptr, 0);
  ::close(child.reports);
  return took;
}

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    result = statement && sqlite3_step(statement) == SQLITE_ROW
                 ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                 : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

class SqliteCrashTest : public salvo_test::EngineTest {
 protected:
  // Kills one writer at `point`; returns whether its store had been opened.
  bool KillAndCheck(const KillPoint& point) {
    salvo_test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    Child child = StartWriter(path);
    EXPECT_GE(child.pid, 0);
    if (child.pid < 0) return false;
    bool opened = false;
    int accepted = 0;
    AwaitReports(child.reports, point.writes, opened, accepted);
    std::this_thread::sleep_for(point.delay);
    ::kill(child.pid, SIGKILL);
    // Reports already in the pipe when the child died are acknowledgements too.
    AwaitReports(child.reports, kWrites + 1, opened, accepted);
    ::close(child.reports);
    int status = 0;
    EXPECT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;

    if (salvo_test::PathExists(path)) {
      EXPECT_EQ(IntegrityOf(path), "ok");
    }
    SqliteStore::OpenProblem problem = SqliteStore::OpenProblem::Damaged;
    auto reopened = SqliteStore::TryOpen(path, &problem);
    EXPECT_EQ(problem, SqliteStore::OpenProblem::None);
    if (reopened) {
      for (int i = 0; i < accepted; ++i) ExpectValue(*reopened, i);
    }
    return opened;
  }
};

TEST_F(SqliteCrashTest, EveryAcknowledgedWriteSurvivesAKillAnywhere) {
  std::chrono::microseconds opening;
  {
    salvo_test::TempFolder calibration;
    opening = TimeToOpen(calibration.File("prefs.sqlite"));
  }
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> writes(0, kWrites);
  std::uniform_int_distribution<long> duringOpen(0, opening.count() * 5 / 4);
  std::uniform_int_distribution<long> afterWrites(0, 200);
  int killedOpening = 0;
  for (int i = 0; i < kKills && !HasFailure(); ++i) {
    KillPoint point = i % 3 == 0 ? KillPoint{-1, std::chrono::microseconds(duringOpen(random))}
                                 : KillPoint{writes(random), std::chrono::microseconds(afterWrites(random))};
    SCOPED_TRACE("kill " + std::to_string(i) + " after " + std::to_string(point.writes) + " writes and " +
                 std::to_string(point.delay.count()) + " us (opening takes " + std::to_string(opening.count()) +
                 " us)");
    if (!KillAndCheck(point)) ++killedOpening;
  }
  // Without kills in the making of the store, the test would not be what it says.
  RecordProperty("opening_us", static_cast<int>(opening.count()));
  RecordProperty("kills_while_opening", killedOpening);
  EXPECT_GT(killedOpening, 0);
  EXPECT_LT(killedOpening, kKills);
}

}  // namespace
