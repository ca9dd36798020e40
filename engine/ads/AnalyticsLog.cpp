// JSON Lines writing of analytics events (see AnalyticsLog.h for what it offers and leaves out).
#include "engine/ads/AnalyticsLog.h"

#include <algorithm>

#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/DataFolder.h"

namespace engine {

namespace {

// Append writes these three keys itself, so a field using one of them would put the same key twice
// into the object.
bool IsReservedName(const std::string& name) { return name == "event" || name == "frame" || name == "time"; }

// The last branch takes whatever is left as a string. A further type added to Value needs its own
// branch here, or std::get throws.
void AppendValue(std::string& out, const AnalyticsLog::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*whole);
  } else if (const auto* real = std::get_if<double>(&value)) {
    AppendJsonReal(out, *real);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else {
    AppendJsonString(out, std::get<std::string>(value));
  }
}

// A field named like an earlier one gives it its value where it stands.
std::vector<const AnalyticsLog::Field*> LineFields(const std::vector<AnalyticsLog::Field>& fields) {
  // The pointers refer to the caller's vector and hold only while it lives, which is enough for
  // the loop in Append. Fields a=1, b=2, a=3 come out as a=3, b=2.
  std::vector<const AnalyticsLog::Field*> out;
  for (const AnalyticsLog::Field& field : fields) {
    if (IsReservedName(field.name)) continue;
    auto same = std::find_if(out.begin(), out.end(), [&field](const AnalyticsLog::Field* f) { return f->name == field.name; });
    if (same != out.end()) {
      *same = &field;
    } else {
      out.push_back(&field);
    }
  }
  return out;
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

std::string AnalyticsLog::DefaultPath() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  return DataFolder::FileIn(DataFolder::kAnalyticsFileName);
#endif
}

bool AnalyticsLog::Append(std::string_view event, const std::vector<Field>& fields) {
  std::string text = "{\"event\":";
  AppendJsonString(text, event);
  text += ",\"frame\":" + std::to_string(Time::FrameCount()) + ",\"time\":";
  AppendJsonReal(text, static_cast<double>(Time::RealTime()));
  for (const Field* field : LineFields(fields)) {
    text.push_back(',');
    AppendJsonString(text, field->name);
    text.push_back(':');
    AppendValue(text, field->value);
  }
  text.push_back('}');
  ++lineCount_;
  // Stored before the line end is added, so RecentLines holds bare objects.
  recent_.push_back(text);
  if (recent_.size() > kRecentLines) recent_.pop_front();
  // With no path, memory was what the caller asked for, so this is success. A path whose file
  // failed to open gives false on each call.
  if (file_ == nullptr) return path_.empty();
  text.push_back('\n');
  // The flush stands first in the return below, so it runs even after a short write.
  bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  return std::fflush(file_) == 0 && written;
}

}  // namespace engine
