/*
 * Chooses and opens the store that an auto-player run keeps its progress in. Open tries the cases
 * in order: no file gives a memory store, a path with a reported problem is refused, a fresh run
 * goes to OpenFresh, and the rest is opened as the platform does. A refusal leaves store null and
 * its reason in error, so the caller must test store before using it.
 */
#include "app/AutoPlayStore.h"

#include <filesystem>

#include "engine/prefs/MemoryStore.h"
#ifndef __EMSCRIPTEN__
#include "engine/prefs/SqliteStore.h"
#endif

namespace salvo {

namespace {

#ifndef __EMSCRIPTEN__
// Each text completes the sentence "the file is ..." in OpenFresh.
const char* ProblemText(engine::SqliteStore::OpenProblem problem) {
  using P = engine::SqliteStore::OpenProblem;
  switch (problem) {
    case P::None: return "usable";
    case P::Missing: return "missing and cannot be made";
    case P::Damaged: return "not a preference store or damaged";
    case P::Locked: return "locked by another program";
    case P::ReadOnly: return "read-only";
    case P::Unreadable: return "not readable by this user";
    case P::NotAFile: return "not a regular file";
    case P::Unavailable: return "on a device that failed or is full";
    case P::HeldByAnotherGame: return "held by another running game";
  }
  return "unusable";
}

AutoPlayStore OpenFresh(const std::string& file) {
  AutoPlayStore result;
  std::error_code ignored;
  // With an error code passed, exists reports a failed check as false, so that case is handled
  // like a new file.
  if (!std::filesystem::exists(file, ignored)) {
    result.store = engine::PreferenceStore::OpenForPlatform(file);
    return result;
  }
  engine::SqliteStore::OpenProblem problem = engine::SqliteStore::OpenProblem::None;
  std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::TryOpen(file, &problem);
  if (!store) {
    result.error = "--fresh cannot empty " + file + ": the file is " + ProblemText(problem) + "; it was left as it is";
    return result;
  }
  // Only a store that opened gets this far, so a refused file keeps its keys.
  store->DeleteAll();
  result.store = std::move(store);
  return result;
}
#endif

}  // namespace

AutoPlayStore AutoPlayStore::Open(const std::string& file, bool fresh) {
  AutoPlayStore result;
  if (file.empty()) {
    result.store = std::make_unique<engine::MemoryStore>();
    return result;
  }
#ifdef __EMSCRIPTEN__
  (void)fresh;
  result.error = "--prefs names a file, and the browser has none";
  return result;
#else
  if (std::string problem = engine::PreferenceStore::ProblemWithFile(file); !problem.empty()) {
    result.error = "--prefs " + file + ": " + problem;
    return result;
  }
  if (fresh) return OpenFresh(file);
  result.store = engine::PreferenceStore::OpenForPlatform(file);
  // A run that was asked to keep its progress in the file does not play on without it.
  if (result.store->InMemoryOnly()) {
    // Dropping the store is what marks the refusal: RunAutoPlay tests the pointer, not the error
    // text.
    result.store.reset();
    result.error = "--prefs " + file + " cannot be used (the line above says why); nothing was written";
  }
  return result;
#endif
}

}  // namespace salvo
