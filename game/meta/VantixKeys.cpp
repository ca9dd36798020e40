#include "game/meta/VantixKeys.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FileText.h"
#include "engine/core/Log.h"
#include "game/meta/VantixConfig.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string{};
}

// False when a key is there but is not a string; `out` keeps its value then.
bool ReadString(const nlohmann::json& file, const char* key, std::string& out) {
  auto found = file.find(key);
  if (found == file.end()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

VantixKeys FromFile(const std::string& path) {
  VantixKeys keys;
  std::string text;
  if (!engine::ReadFileText(path, text)) return keys;
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  VantixKeys read;
  const bool usable = !file.is_discarded() && file.is_object() && ReadString(file, "appKey", read.appKey) &&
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
