#pragma once
// Where the game keeps its files on this machine (the preference store, the analytics log).
//
// Resolve() picks, in this order: the override set by the program (from "--data-dir PATH"),
// $XDG_DATA_HOME/salvo/ when XDG_DATA_HOME is an absolute path, $HOME/.local/share/salvo/.
// The folder and its missing parents are created with mode 0700. Paths end with '/'.
// Leaves out: per-user quota, watching the folder, Windows or macOS conventions.

#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  static constexpr std::string_view kPrefsFileName = "prefs.sqlite";
  static constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

  // The folder, created if missing; empty when none can be found or created (logged as an error).
  static std::string Resolve();
  // Resolve() + name; empty when there is no folder.
  static std::string FileIn(std::string_view name);

  // An explicit folder that wins over the environment; an empty path clears it.
  static void SetOverride(std::string_view path);
  static const std::string& Override();

  // mkdir -p with mode 0700 for every folder it makes. Returns whether `path` is a folder afterwards.
  static bool CreateFolders(std::string_view path);
};

}  // namespace engine
