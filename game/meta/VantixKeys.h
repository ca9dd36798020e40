#pragma once
// VantixKeys: the advertising service's credentials of a build, kept out of the repository.
//
// Each value comes from its environment variable when that is set and not empty, else from
// the keys file, else it stays empty (the stand-in service then runs with empty keys):
//   SALVO_ADS_APP_KEY, SALVO_ADS_APP_SECRET, SALVO_ADS_ATTRIBUTION_KEY
//   the file: $SALVO_ADS_KEYS_FILE, else "vantix-keys.json" beside the content folder
//   (ignored by git), {"appKey": "...", "appSecret": "...", "attributionKey": "..."}
// A file that is there but cannot be used is reported with kUnreadable and left out. The
// values are handed to the SDK only: no log line, file or analytics record shows them.

#include <string>

struct VantixConfig;

struct VantixKeys {
  static constexpr const char* FileName = "vantix-keys.json";
  static constexpr const char* kUnreadable = "VANTIX: the advertising keys file is not a JSON object of strings; it is left out";

  std::string appKey;
  std::string appSecret;
  std::string attributionKey;

  static VantixKeys Load();
  // The keys file's path: $SALVO_ADS_KEYS_FILE, else FileName beside the content folder.
  static std::string FilePath();
  // Sets the config's credentials that this record holds (empty values change nothing).
  void ApplyTo(VantixConfig& config) const;
};
