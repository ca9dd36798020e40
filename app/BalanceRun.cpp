/*
 * Plays the whole catalogue once per seed by running the program itself as headless auto-player
 * processes, then turns their output into the balance report. RunBalance checks the content, lists
 * the levels and prepares one RunRecord per seed; PlayAll fills these records, and Aggregate and
 * WriteBalanceReport do the rest. PlayAll is a single-threaded loop: it starts workers up to the
 * job limit, polls their pipes, and collects each worker once both its streams have ended. Records
 * are stored by index, so the order in which workers finish does not affect the result.
 */
#include "app/BalanceRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <thread>

#include "app/BalanceReport.h"
#include "app/JsonLine.h"
#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "framework/loader/LoaderSettings.h"

namespace salvo {

namespace {

using Core::Data::Config::BaseSceneCollection;
using Core::Data::Config::LoaderSettings;
using Core::Data::Config::SettingData;

// One auto-player process and what it has written so far.
struct Worker {
  pid_t pid = -1;
  std::size_t run = 0;  // index into the runs
  // Drain sets each of these to -1 when its stream ends; PlayAll takes both at -1 as the sign that
  // the worker can be collected.
  int out = -1;         // read ends of its standard output and error streams
  int err = -1;
  std::string outText;
  std::string errText;
};

// The first entry is both the file execv runs and the worker's argv[0]. execv does not search
// PATH, so it has to be a usable path.
std::vector<std::string> WorkerArguments(const CommandLine& line, const std::string& executable, int levels,
                                         std::uint64_t seed) {
  std::vector<std::string> args = {executable, "--headless", "--autoplay", "--levels", std::to_string(levels),
                                   "--seed", std::to_string(seed), "--strategy", TargetChoiceName(line.strategy)};
  if (!line.contentDir.empty()) args.insert(args.end(), {"--content", line.contentDir});
  return args;
}

// Starts one worker; false when the system refused (no pipe or no process).
bool Start(Worker& worker, const std::vector<std::string>& args) {
  // Close-on-exec, so no later worker holds another's streams open (dup2 clears it).
  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return false;
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return false;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    std::vector<char*> argv;
    // execv wants non-const pointers but does not write through them. They point into args, which
    // stays alive in the child until its image is replaced.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and the stdio buffers copied
    // from the parent, which would otherwise be flushed twice; 127 then arrives as the run's exit
    // status.
    _exit(127);
  }
  // The parent must give up the write ends, or its reads would never see the end of the streams
  // and PlayAll would wait forever.
  close(outPipe[1]);
  close(errPipe[1]);
  if (pid < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return false;
  }
  worker.pid = pid;
  worker.out = outPipe[0];
  worker.err = errPipe[0];
  return true;
}

// Reads what is there; closes the stream at its end.
void Drain(int& fd, std::string& into) {
  char buffer[4096];
  // One read of at most 4096 bytes per call. The pipe is blocking, so this is called only after
  // poll has reported the stream; what remains is reported again in the next round. An interrupted
  // read leaves the stream open.
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    into.append(buffer, static_cast<std::size_t>(got));
  } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    close(fd);
    fd = -1;
  }
}

// Ignores newlines at the end: "a\nbad\n\n" gives "bad". Text that is empty or only newlines gives
// "".
std::string LastLine(const std::string& text) {
  std::size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Call it once both streams have ended, so that outText is complete. The wait also removes the
// ended process from the system's table.
RunRecord Finish(Worker& worker, std::uint64_t seed) {
  int status = 0;
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  RunRecord record;
  record.seed = seed;
  // A worker ended by a signal gets 128 plus the signal's number, as shells report it: signal 9
  // gives 137.
  record.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  std::size_t start = 0;
  while (start < worker.outText.size()) {
    std::size_t end = worker.outText.find('\n', start);
    // The last line may lack its newline, for example when the worker was stopped while writing.
    if (end == std::string::npos) end = worker.outText.size();
    if (auto attempt = ParseAttemptLine(std::string_view(worker.outText).substr(start, end - start))) {
      record.attempts.push_back(std::move(*attempt));
    }
    start = end + 1;
  }
  // The attempts read so far are kept for a failed run too; the last line of its error stream is
  // added as the reason.
  if (record.exitStatus != 0) record.failure = LastLine(worker.errText);
  return record;
}

void ShowProgress(std::ostream& err, std::size_t done, std::size_t total, std::size_t running,
                  std::chrono::steady_clock::time_point began) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count();
  // The carriage return rewrites the same terminal line each time; PlayAll ends it with a newline
  // when it is done.
  err << "\rsalvo: balance " << done << " of " << total << " runs done, " << running << " running, " << seconds << " s"
      << std::flush;
}

// Runs every seed, `jobs` at a time; false when a worker could not be started.
bool PlayAll(const CommandLine& line, const std::string& executable, int levels, std::vector<RunRecord>& runs,
             std::ostream& err) {
  const std::size_t total = runs.size();
  // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
  const std::size_t jobs = static_cast<std::size_t>(line.jobs > 0 ? line.jobs : std::max(1u, std::thread::hardware_concurrency()));
  const auto began = std::chrono::steady_clock::now();
  std::vector<Worker> active;
  std::size_t next = 0, done = 0, shown = 0;
  bool started = true;
  ShowProgress(err, done, total, 0, began);
  while (done < total) {
    // After a failed start no more workers are launched, but those already running are still read
    // to their end before the loop leaves through the empty check.
    while (started && next < total && active.size() < jobs) {
      Worker worker;
      worker.run = next;
      started = Start(worker, WorkerArguments(line, executable, levels, runs[next].seed));
      if (!started) break;
      active.push_back(std::move(worker));
      ++next;
    }
    if (active.empty()) break;
    // Built anew each round, because streams close and workers come and go. Both streams are
    // watched together, so a worker cannot stall on a full error pipe while only its output is
    // read.
    std::vector<pollfd> fds;
    for (const Worker& w : active) {
      for (int fd : {w.out, w.err}) {
        if (fd >= 0) fds.push_back({fd, POLLIN, 0});
      }
    }
    // An interrupted poll is no failure: revents are still the zeros set above, so the round reads
    // nothing and the loop goes on.
    if (!fds.empty() && poll(fds.data(), fds.size(), 1000) < 0 && errno != EINTR) break;
    for (const pollfd& p : fds) {
      // A hang-up can come without any data left. It still has to lead to a read, since only that
      // read lets Drain see the end and close the stream.
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      for (Worker& w : active) {
        if (w.out == p.fd) Drain(w.out, w.outText);
        if (w.err == p.fd) Drain(w.err, w.errText);
      }
    }
    for (auto it = active.begin(); it != active.end();) {
      if (it->out >= 0 || it->err >= 0) {
        ++it;
        continue;
      }
      runs[it->run] = Finish(*it, runs[it->run].seed);
      ++done;
      it = active.erase(it);
    }
    if (done != shown) {
      shown = done;
      // The free slots are filled at the start of the next round, so this shows the number about
      // to run: with 4 jobs and 10 runs, 4 after two are done and 1 after nine.
      ShowProgress(err, done, total, std::min(jobs, total - done), began);
    }
  }
  err << "\n";
  return started && done == total;
}

std::string Figure(const std::optional<int>& value) { return value ? std::to_string(*value) : "never"; }

void PrintTable(const BalanceFigures& figures, std::ostream& out) {
  for (const LevelFigures& l : figures.levels) {
    out << "level=" << l.level << " scene=" << l.scene << " reached=" << l.runsReached << " won=" << l.runsWon
        << " win_rate=" << JsonLine::RealText(l.winRate, 3) << " attempts_median=" << Figure(l.attemptsMedian)
        << " attempts_p90=" << Figure(l.attemptsP90) << "\n";
  }
  for (const CollectionFigures& c : figures.collections) {
    out << "collection=" << c.name << " completed=" << c.runsCompleted << " mean_win_rate="
        << JsonLine::RealText(c.meanWinRate, 3) << " mean_attempts=" << JsonLine::RealText(c.meanAttempts, 2) << "\n";
  }
}

void AddCollection(const SettingData& entry, std::vector<CatalogueLevel>& levels) {
  const BaseSceneCollection* collection = entry.Setting();
  if (!collection) return;
  for (int i = 0; i < collection->ScenesCount(); ++i) {
    // A missing scene keeps its place with an empty name, so the levels after it do not move up.
    const SceneData* scene = collection->GetScene(i);
    levels.push_back({scene ? scene->SceneName() : "", collection->CollectionName()});
  }
}

}  // namespace

// The tutorial comes first and the other collections follow in the catalogue's order. The list is
// empty when there is no LoaderSettings instance.
std::vector<CatalogueLevel> LoadedCatalogue() {
  std::vector<CatalogueLevel> levels;
  LoaderSettings* catalogue = LoaderSettings::Instance();
  if (!catalogue) return levels;
  AddCollection(catalogue->Tutorial(), levels);
  for (const SettingData& entry : catalogue->SceneCollections()) AddCollection(entry, levels);
  return levels;
}

// Returns 0 on success, 2 when the content or the catalogue cannot be used, and 1 when the workers
// or the report fail. A worker that starts but exits with an error does not stop the run; its
// record carries the status and reason on to Aggregate.
int RunBalance(const CommandLine& line, const std::string& executable, std::ostream& out, std::ostream& err) {
  engine::Log::SetEchoInformation(false);
  if (!CheckContent(err)) return 2;
  std::vector<CatalogueLevel> catalogue = LoadedCatalogue();
  // Only a limit below the catalogue's size cuts it: 5 of 30 levels keeps the first five, while 0
  // or 40 keeps all 30. The workers are given the resulting size.
  if (line.levels > 0 && static_cast<std::size_t>(line.levels) < catalogue.size()) catalogue.resize(static_cast<std::size_t>(line.levels));
  if (catalogue.empty()) {
    err << "salvo: the catalogue has no levels\n";
    return 2;
  }
  std::vector<RunRecord> runs(static_cast<std::size_t>(line.seeds));
  // Seeds count from 1, so the same number of seeds always means the same set.
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i].seed = i + 1;
  const auto began = std::chrono::steady_clock::now();
  if (!PlayAll(line, executable, static_cast<int>(catalogue.size()), runs, err)) {
    err << "salvo: balance: a worker process could not be started\n";
    return 1;
  }
  BalanceReportInfo info;
  // Repeats the rule PlayAll uses for its job limit, so that the report names the number in force;
  // the two must stay alike.
  info.jobs = line.jobs > 0 ? line.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  info.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const BalanceFigures figures = Aggregate(catalogue, runs, TargetChoiceName(line.strategy));
  const std::string folder = line.outDir.empty() ? std::string(CommandLine::kDefaultBalanceDir) : line.outDir;
  if (std::string problem = WriteBalanceReport(folder, figures, info); !problem.empty()) {
    err << "salvo: balance: " << problem << "\n";
    return 1;
  }
  PrintTable(figures, out);
  out << "balance report of " << line.seeds << " seeds (strategy " << TargetChoiceName(line.strategy) << ") in "
      << (std::filesystem::path(folder) / "index.html").string() << "\n";
  return 0;
}

}  // namespace salvo
