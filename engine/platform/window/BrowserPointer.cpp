/*
 * Turns the canvas's touch and mouse events into Input pointer calls. Each event's position goes
 * through CanvasPixels, and its source (a touch identifier or the mouse constant) goes through the
 * shared FingerTable, which gives the finger id to report. Presses enter the table and lifts leave
 * it, so a move or release from a source that is not held reports nothing. Attach registers the
 * listeners once.
 */
#include "engine/platform/window/BrowserPointer.h"

#ifdef __EMSCRIPTEN__

#include <emscripten/html5.h>
#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/window/FingerTable.h"

namespace engine {

namespace {

// Touch identifiers are never negative, so the mouse cannot share a source with a touch.
constexpr long kMouseSource = -1;
constexpr unsigned short kLeftButton = 0;

struct PointerState {
  std::string canvas;
  FingerTable fingers;
};

PointerState& State() {
  static PointerState state;
  return state;
}

// The +0.5 takes the middle of the CSS pixel the browser rounded the position down to.
Vector2 CanvasPixels(long cssX, long cssY) {
  const char* canvas = State().canvas.c_str();
  int width = 0, height = 0;
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_canvas_element_size(canvas, &width, &height);
  emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
  // A canvas without a CSS size gets a scale of 1 instead of a division by zero.
  double sx = cssWidth > 0 ? width / cssWidth : 1.0;
  double sy = cssHeight > 0 ? height / cssHeight : 1.0;
  // With a 360 x 640 CSS canvas and a 1080 x 1920 buffer the scale is 3, so CSS (10, 20) becomes x
  // = 10.5 * 3 = 31.5 and y = 1920 - 20.5 * 3 = 1858.5.
  return {static_cast<float>((cssX + 0.5) * sx), static_cast<float>(height - (cssY + 0.5) * sy)};
}

void TouchChanged(int type, const EmscriptenTouchPoint& touch) {
  FingerTable& fingers = State().fingers;
  Vector2 at = CanvasPixels(touch.targetX, touch.targetY);
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
    Input::PointerDown(fingers.Press(touch.identifier), at);
  } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    if (std::optional<int> finger = fingers.Find(touch.identifier)) Input::PointerMove(*finger, at);
  } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
    if (std::optional<int> finger = fingers.Lift(touch.identifier)) Input::PointerUp(*finger, at);
  } else if (std::optional<int> finger = fingers.Lift(touch.identifier)) {
    // What remains is touchcancel: the id is freed as in a lift, but Input hears a cancel, so it
    // need not count as a tap.
    Input::PointerCancel(*finger);
  }
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
  for (int i = 0; i < event->numTouches; ++i) {
    // The event also lists fingers that are down but did not change; reporting those would repeat
    // their presses or lifts.
    if (event->touches[i].isChanged) TouchChanged(type, event->touches[i]);
  }
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
  FingerTable& fingers = State().fingers;
  Vector2 at = CanvasPixels(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    // Other buttons are left to the browser and take no finger.
    if (event->button != kLeftButton) return EM_FALSE;
    Input::PointerDown(fingers.Press(kMouseSource), at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // Find, not Press: a mouse moving with no button held has no finger and must not start one.
    if (std::optional<int> finger = fingers.Find(kMouseSource)) Input::PointerMove(*finger, at);
  } else if (event->button == kLeftButton) {
    if (std::optional<int> finger = fingers.Lift(kMouseSource)) Input::PointerUp(*finger, at);
  }
  return EM_TRUE;
}

bool Listen(const char* canvas) {
  bool ok = emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, &OnTouch) == EMSCRIPTEN_RESULT_SUCCESS;
  // Each later call stands to the left of ok, so one failed registration does not skip the rest.
  ok = emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, &OnTouch) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  ok = emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, &OnTouch) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  ok = emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, &OnTouch) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  ok = emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, &OnMouse) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  ok = emscripten_set_mousemove_callback(canvas, nullptr, EM_TRUE, &OnMouse) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  ok = emscripten_set_mouseup_callback(canvas, nullptr, EM_TRUE, &OnMouse) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  return ok;
}

}  // namespace

void BrowserPointer::Attach(const char* canvasSelector) {
  PointerState& state = State();
  if (!state.canvas.empty()) return;
  state.canvas = canvasSelector;
  // The window library's own button and cursor callbacks would report every press a second
  // time, at the stale cursor position.
  if (GLFWwindow* window = glfwGetCurrentContext()) {
    glfwSetMouseButtonCallback(window, nullptr);
    glfwSetCursorPosCallback(window, nullptr);
  }
  if (!Listen(canvasSelector)) Log::Error("Browser pointer could not listen to the canvas's touch and mouse events");
}

void BrowserPointer::CancelAll() {
  // LiftAll empties the table before the first cancel is reported, so a late touchend for one of
  // these fingers finds nothing to lift.
  for (int finger : State().fingers.LiftAll()) Input::PointerCancel(finger);
}

}  // namespace engine

#else

namespace engine {

void BrowserPointer::Attach(const char*) {}
void BrowserPointer::CancelAll() {}

}  // namespace engine

#endif
