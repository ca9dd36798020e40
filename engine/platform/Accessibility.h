#pragma once
// Accessibility: what the game tells assistive technology, and what the user asked of the
// system for it.
//
// Announce posts a short text ("Your turn", "Hit", "Level won") for screen readers: in the
// browser it is appended, as a paragraph of its own, to the page's live region (the element
// with id "announcer", aria-live="polite"), which keeps its last kPageKept paragraphs so
// texts posted in quick succession are each read; elsewhere nothing is shown. Either way
// the last kKept texts are kept for tests (Announced, oldest first).
//
// PrefersReducedMotion is the browser's prefers-reduced-motion media query; false
// elsewhere.

#include <deque>
#include <string>
#include <string_view>

namespace engine {

class Accessibility {
 public:
  static constexpr std::size_t kKept = 32;
  static constexpr int kPageKept = 6;

  static void Announce(std::string_view text);
  static const std::deque<std::string>& Announced();
  static void ResetAnnounced();

  static bool PrefersReducedMotion();
};

}  // namespace engine
