// JSON Lines writing of analytics events (see AnalyticsLog.h for what it offers and leaves out).
#include "engine/ads/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/DataFolder.h"

namespace engine {

namespace {

bool IsReservedName(const std::string& name) { return name == "event" || name == "frame" || name == "time"; }

nlohmann::ordered_json ToJson(const AnalyticsLog::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

// The writer replaces bytes that are not UTF-8 instead of throwing (the web build cannot catch).
std::string Dump(const nlohmann::ordered_json& line) {
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  file_ = std::fopen(path_.c_str(), "a");
  if (file_ == nullptr) Log::Warning("Analytics log cannot be opened, lines kept in memory only: " + path_);
}

AnalyticsLog::~AnalyticsLog() {
  if (file_ != nullptr) std::fclose(file_);
}

std::string AnalyticsLog::DefaultPath() { return DataFolder::FileIn(DataFolder::kAnalyticsFileName); }

bool AnalyticsLog::Append(std::string_view event, const std::vector<Field>& fields) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["event"] = std::string(event);
  line["frame"] = Time::FrameCount();
  line["time"] = static_cast<double>(Time::RealTime());
  for (const Field& field : fields) {
    if (!IsReservedName(field.name)) line[field.name] = ToJson(field.value);
  }
  std::string text = Dump(line);
  ++lineCount_;
  recent_.push_back(text);
  if (recent_.size() > kRecentLines) recent_.pop_front();
  if (file_ == nullptr) return path_.empty();
  text.push_back('\n');
  bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  return std::fflush(file_) == 0 && written;
}

}  // namespace engine
