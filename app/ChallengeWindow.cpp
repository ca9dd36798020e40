/*
 * Builds the two callbacks behind a challenge's buttons: one shares the link, the other leaves the
 * challenge by reloading the page or by replacing the process.
 */
#include "app/ChallengeWindow.h"

#include <utility>

#include "app/ChallengeStart.h"
#include "engine/core/Log.h"
#include "engine/platform/window/Clipboard.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace salvo {

namespace {

constexpr const char* kNoClipboard = "challenge: the clipboard could not take the link";

#ifndef __EMSCRIPTEN__
// The command line without --challenge and its value.
std::vector<std::string> WithoutChallenge(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Index 0 is the program's own name and stays. Otherwise the option and the word after it go:
    // "salvo --challenge 3-42 --seed 7" becomes "salvo --seed 7".
    if (i > 0 && arguments[i] == "--challenge") {
      ++i;
      continue;
    }
    kept.push_back(arguments[i]);
  }
  return kept;
}

void StartOver(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  // execv needs the closing null. The other pointers borrow from `arguments`, which must stay
  // unchanged until the call.
  argv.push_back(nullptr);
  ::execv("/proc/self/exe", argv.data());
  // Only a failed start comes back here; the challenge goes on.
  engine::Log::Error(std::string("challenge: the game could not start over without the challenge: ") + std::strerror(errno));
}
#endif

}  // namespace

Challenge::Actions WindowChallengeActions(const ChallengeLink& link, std::vector<std::string> arguments) {
  Challenge::Actions actions;
  // `link` is captured by value because the callback runs after this function has returned.
  actions.share = [link](const ChallengeFigures& taken) {
    const std::string text = ShareLink(link, taken);
    engine::Log::Info(kLinkLine + text);
    if (!engine::PutOnClipboard(text)) engine::Log::Warning(kNoClipboard);
#ifdef __EMSCRIPTEN__
    ShowPageNotice(text);
#endif
  };
#ifdef __EMSCRIPTEN__
  (void)arguments;
  actions.leave = [] { OpenPageWithoutQuery(); };
#else
  actions.leave = [kept = WithoutChallenge(arguments)] { StartOver(kept); };
#endif
  return actions;
}

}  // namespace salvo
