/*
 * Connects challenge links to the running game and, in a browser, to the page around it.
 * OpenChallenge turns a read link into a challenge or a warning, BeginChallenge prepares the
 * profile and starts the challenge, and ShareLink builds the link to pass on. The EM_JS functions
 * are the JavaScript side, reached through PageText and the small wrappers at the end.
 */
#include "app/ChallengeStart.h"

#include <utility>

#include "app/LevelStart.h"
#include "engine/core/Log.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LoaderSettings.h"
#include "game/meta/ChallengeFleets.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelScreensLayout.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// `which`: 0 the address's query, 1 the address without it.
EM_JS(int, salvo_page_text_length, (int which), {
  var l = window.location;
  return lengthBytesUTF8(which ? l.origin + l.pathname : l.search);
});
EM_JS(void, salvo_page_text_copy, (int which, char* out, int size), {
  var l = window.location;
  stringToUTF8(which ? l.origin + l.pathname : l.search, out, size);
});
// Assigning href loads the address anew, which ends the running program and what it holds in
// memory.
EM_JS(void, salvo_page_open_plain, (), { window.location.href = window.location.origin + window.location.pathname; });
// In the game's look: white on the panels' navy, over the canvas, gone after eight seconds
// or at the first tap.
EM_JS(void, salvo_page_notice, (const char* text), {
  var earlier = document.getElementById('challenge-notice');
  if (earlier) earlier.parentNode.removeChild(earlier);
  var line = document.createElement('div');
  line.id = 'challenge-notice';
  line.setAttribute('role', 'status');
  line.textContent = UTF8ToString(text);
  line.style.cssText = 'position:fixed;left:50%;top:12px;transform:translateX(-50%);max-width:90vw;z-index:10;' +
                       'padding:8px 14px;border-radius:12px;background:rgba(10,31,51,0.92);color:#fff;' +
                       'font:15px sans-serif;text-align:center;pointer-events:none';
  document.body.appendChild(line);
  var remove = function() { if (line.parentNode) line.parentNode.removeChild(line); };
  setTimeout(remove, 8000);
  window.addEventListener('pointerdown', remove, {once: true});
});
#endif

namespace salvo {

namespace {

constexpr const char* kPageRefused = "Challenge link not opened: ";

#ifdef __EMSCRIPTEN__
std::string PageText(int which) {
  // One byte more than the text's length, because stringToUTF8 counts its closing zero in `size`
  // and would otherwise cut the last character. pop_back then drops that zero from the string.
  std::string text(static_cast<std::size_t>(salvo_page_text_length(which)) + 1, '\0');
  salvo_page_text_copy(which, text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return text;
}
#endif

}  // namespace

int CatalogueLevels() {
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  // A missing catalogue counts as 0 levels, and ReadChallengeQuery refuses each level number
  // against that count.
  if (!catalogue) return 0;
  const Core::Data::Config::BaseSceneCollection* lessons = catalogue->Tutorial().Setting();
  return (lessons ? lessons->ScenesCount() : 0) + catalogue->LevelsCount();
}

std::optional<ChallengeLink> OpenChallenge(const ChallengeLinkRead& read) {
  if (read.link) return read.link;
  // No challenge was asked for, so the normal game starts without a warning.
  if (!read.given) return std::nullopt;
  engine::Log::Warning(std::string(kChallengeRefused) + read.problem);
#ifdef __EMSCRIPTEN__
  ShowPageNotice(kPageRefused + read.problem + ".");
#endif
  return std::nullopt;
}

void BeginChallenge(const ChallengeLink& link, Challenge::Actions actions) {
  // The profile stands at the level and has its fleet before the challenge begins.
  StartAtLevel(link.level);
  ChallengeFleets::Equip(link.level);
  Challenge::Begin(link, std::move(actions));
}

std::string ShareLink(const ChallengeLink& link, const ChallengeFigures& taken) {
#ifdef __EMSCRIPTEN__
  // Origin and path only, so the challenge the page was opened with does not end up in the new
  // link.
  const std::string address = PageText(1);
#else
  const std::string address = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName).challenge.shareAddress;
#endif
  return ChallengeLinkText(address, link, taken);
}

#ifdef __EMSCRIPTEN__
// The text keeps its leading '?', which ReadChallengeQuery skips.
std::string PageQuery() { return PageText(0); }
// The script copies the text into a JavaScript string during the call, so the pointer need not
// outlive it.
void ShowPageNotice(const std::string& text) { salvo_page_notice(text.c_str()); }
void OpenPageWithoutQuery() { salvo_page_open_plain(); }
#endif

}  // namespace salvo
