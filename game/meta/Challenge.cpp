/*
 * Keeps the run's challenge in one function-local object that the static methods share, and builds
 * the texts for its figures. Begin fills in link and actions, Active reads the link, and Share and
 * Leave call the stored action or log a warning when none is set. Clear puts an empty object in
 * its place, which drops link and actions together.
 */
#include "game/meta/Challenge.h"

#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace {

struct Running {
  std::optional<ChallengeLink> link;
  Challenge::Actions actions;
};

Running& Current() {
  static Running running;
  return running;
}

void Replace(std::string& text, std::string_view mark, const std::string& value) {
  // The search goes on behind the inserted value, so a value that itself contains the mark is not
  // expanded again and the loop ends.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool ChallengeFigures::Beats(const ChallengeFigures& other) const {
  // 9 turns with 40 shots beat 10 turns with 5; equal figures beat each other in neither
  // direction.
  return turns < other.turns || (turns == other.turns && shots < other.shots);
}

void Challenge::Begin(const ChallengeLink& link, Actions actions) {
  Current().link = link;
  Current().actions = std::move(actions);
}

void Challenge::Clear() { Current() = Running{}; }

const ChallengeLink* Challenge::Active() {
  const Running& running = Current();
  // Points into the shared object, so a caller must not keep it past Clear.
  return running.link ? &*running.link : nullptr;
}

void Challenge::Share(const ChallengeFigures& figures) {
  if (Current().actions.share) {
    Current().actions.share(figures);
  } else {
    engine::Log::Warning(kNoShareAction);
  }
}

void Challenge::Leave() {
  if (Current().actions.leave) {
    Current().actions.leave();
  } else {
    engine::Log::Warning(kNoLeaveAction);
  }
}

std::string Challenge::FiguresText(const ChallengeFigures& figures) {
  return Counted(figures.turns, "turn", "turns") + ", " + Counted(figures.shots, "shot", "shots");
}

std::string Challenge::Written(std::string text, int level, const ChallengeFigures& figures) {
  Replace(text, "{level}", std::to_string(level));
  Replace(text, "{figures}", FiguresText(figures));
  return text;
}
