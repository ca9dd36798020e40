/*
 * Collects the build's credentials and lays them over a configuration. Load takes the file's
 * values first, then lets each environment variable replace its own value. Empty means "not given"
 * throughout, so an empty variable or key never erases a value already there.
 */
#include "game/meta/VantixKeys.h"

#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FileText.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "game/meta/VantixConfig.h"

namespace {

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string{};
}

// False when a key is there but is not a string; `out` keeps its value then.
bool ReadString(const engine::JsonValue& file, const char* key, std::string& out) {
  const engine::JsonValue* found = file.Find(key);
  if (!found) return true;
  if (!found->IsString()) return false;
  out = found->Text();
  return true;
}

VantixKeys FromFile(const std::string& path) {
  VantixKeys keys;
  std::string text;
  // A file that cannot be read is passed over without a warning, since the environment alone may
  // supply the keys.
  if (!engine::ReadFileText(path, text)) return keys;
  engine::JsonValue file;
  std::string error;
  // Values are gathered in a separate record so that a bad file gives none of them: a good appKey
  // followed by a numeric appSecret still returns empty keys.
  VantixKeys read;
  const bool usable = engine::ParseJson(text, file, error) && file.IsObject() && ReadString(file, "appKey", read.appKey) &&
                      ReadString(file, "appSecret", read.appSecret) && ReadString(file, "attributionKey", read.attributionKey);
  if (!usable) {
    engine::Log::Warning(VantixKeys::kUnreadable);
    return keys;
  }
  return read;
}

void Prefer(std::string& value, const char* variable) {
  std::string given = Environment(variable);
  if (!given.empty()) value = std::move(given);
}

void SetIfGiven(std::string& target, const std::string& value) {
  if (!value.empty()) target = value;
}

}  // namespace

std::string VantixKeys::FilePath() {
  std::string given = Environment("SALVO_ADS_KEYS_FILE");
  if (!given.empty()) return given;
  // A content root of "/game/content" gives "/game/content/../vantix-keys.json", which is a file
  // in "/game".
  return engine::AssetDatabase::ContentRoot() + "/../" + FileName;
}

VantixKeys VantixKeys::Load() {
  VantixKeys keys = FromFile(FilePath());
  Prefer(keys.appKey, "SALVO_ADS_APP_KEY");
  Prefer(keys.appSecret, "SALVO_ADS_APP_SECRET");
  Prefer(keys.attributionKey, "SALVO_ADS_ATTRIBUTION_KEY");
  return keys;
}

void VantixKeys::ApplyTo(VantixConfig& config) const {
  SetIfGiven(config.appKey, appKey);
  SetIfGiven(config.appSecret, appSecret);
  SetIfGiven(config.attributionKey, attributionKey);
}
