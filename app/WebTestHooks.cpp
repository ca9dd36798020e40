/*
 * Hands the page the game's state as JSON text and its frame count, and passes the start level
 * from the page's address to C++.
 */
#include "app/WebTestHooks.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "app/TestState.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Time.h"

namespace salvo {

namespace {

CanvasCss CanvasSize() {
  CanvasCss canvas;
  // If the element is not found, both sides stay 0, which TestState reads as the Screen's pixels.
  emscripten_get_element_css_size("#canvas", &canvas.width, &canvas.height);
  return canvas;
}

}  // namespace

}  // namespace salvo

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* salvo_test_state() {
  // Static, so the returned pointer outlives the call; the next call overwrites the text.
  static std::string text;
  text = engine::WriteJson(salvo::TestState(salvo::CanvasSize()));
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int salvo_test_frames() { return static_cast<int>(engine::Time::FrameCount()); }
}

// The address's `level=N` (1 to 1000), only next to `autotest`; 0 otherwise.
EM_JS(int, salvo_address_level, (), {
  var query = new URLSearchParams(window.location.search);
  if (!query.has('autotest')) return 0;
  var level = parseInt(query.get('level') || '0', 10);
  return level >= 1 && level <= 1000 ? level : 0;
});

namespace salvo {

int AutotestLevel() { return salvo_address_level(); }

}  // namespace salvo
