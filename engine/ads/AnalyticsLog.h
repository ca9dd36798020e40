#pragma once
// The local analytics log: one JSON object per line (JSON Lines), appended as events happen:
//   {"event":"level_started","frame":120,"time":2.0,"level":3}
// "frame" is Time::FrameCount() and "time" Time::RealTime() (unscaled seconds since the loop
// started) at the moment of the call; the event's own fields follow in the order given.
// Strings are escaped by the JSON writer; bytes that are not UTF-8 become U+FFFD.
//
// With a file path the lines are appended to that file and flushed line by line, so a crash
// loses none that were written; with no path they are only kept in memory. Either way the last
// kRecentLines lines can be read back.
// Leaves out: rotation or size limits of the file, sending the lines anywhere.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class AnalyticsLog {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string>;
  struct Field {
    std::string name;
    Value value;
  };
  static constexpr std::size_t kRecentLines = 256;

  // An empty path keeps the lines in memory only. A file that cannot be opened is logged once
  // as a warning and the log goes on in memory.
  explicit AnalyticsLog(std::string path = "");
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  // DataFolder::FileIn(kAnalyticsFileName); empty (memory only) when there is no data folder,
  // and in the browser, whose program has no file system.
  static std::string DefaultPath();

  // Fields named "event", "frame" or "time" are ignored. Returns whether the line reached the file
  // (always true in memory).
  bool Append(std::string_view event, const std::vector<Field>& fields = {});

  const std::string& Path() const { return path_; }
  bool WritesFile() const { return file_ != nullptr; }
  const std::deque<std::string>& RecentLines() const { return recent_; }
  std::int64_t LineCount() const { return lineCount_; }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  std::deque<std::string> recent_;
  std::int64_t lineCount_ = 0;
};

}  // namespace engine
