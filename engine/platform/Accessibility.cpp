/*
 * Stores non-empty announcements in one process-wide list and, in Emscripten builds, also passes
 * them to JavaScript that edits the page; the motion query asks the browser there and has a fixed
 * answer elsewhere.
 */
#include "engine/platform/Accessibility.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The text is UTF-8; a page without the region ignores it.
EM_JS(void, salvo_announce, (const char* text, int kept), {
  var region = typeof document !== 'undefined' ? document.getElementById('announcer') : null;
  if (!region) return;
  var line = document.createElement('p');
  line.textContent = UTF8ToString(text);
  region.appendChild(line);
  while (region.childNodes.length > kept) region.removeChild(region.firstChild);
});

// Without a window or matchMedia, as in a worker, this yields 0: no preference.
EM_JS(int, salvo_prefers_reduced_motion, (), {
  return typeof window !== 'undefined' && window.matchMedia &&
                 window.matchMedia('(prefers-reduced-motion: reduce)').matches
             ? 1
             : 0;
});
#endif

namespace engine {

namespace {

std::deque<std::string>& Kept() {
  static std::deque<std::string> texts;
  return texts;
}

}  // namespace

void Accessibility::Announce(std::string_view text) {
  if (text.empty()) return;
  std::deque<std::string>& kept = Kept();
  kept.emplace_back(text);
  while (kept.size() > kKept) kept.pop_front();
#ifdef __EMSCRIPTEN__
  // Trimming pops from the front, so back() is still the new text; its c_str() supplies the
  // terminator a string_view may lack.
  salvo_announce(kept.back().c_str(), kPageKept);
#endif
}

// The reference is to the live list, so later announcements and resets show through it.
const std::deque<std::string>& Accessibility::Announced() { return Kept(); }

void Accessibility::ResetAnnounced() { Kept().clear(); }

bool Accessibility::PrefersReducedMotion() {
#ifdef __EMSCRIPTEN__
  return salvo_prefers_reduced_motion() != 0;
#else
  return false;
#endif
}

}  // namespace engine
