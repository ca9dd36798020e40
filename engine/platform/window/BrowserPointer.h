#pragma once
// BrowserPointer: the page's own touch and mouse events on the game's canvas, reported as
// engine::Input pointers (web builds only; the calls do nothing elsewhere).
//
// Every event carries its own position: the browser port of the window library moves its
// cursor only for mouse events, so a touch read through it lands where the previous one
// was. Positions are the event's CSS pixels inside the canvas scaled to the canvas's
// drawing-buffer pixels, origin at the bottom-left (what Screen and the cameras use). Each
// touch keeps one finger id from touchstart to touchend or touchcancel (FingerTable); the
// mouse's left button is a finger of its own. Touch events are consumed, so the browser
// sends no emulated mouse events after them.

namespace engine {

class BrowserPointer {
 public:
  // Listens to the canvas (a CSS selector, e.g. "#canvas") and takes the pointer from the
  // window library's callbacks of the current window; later calls do nothing.
  static void Attach(const char* canvasSelector);
  // Cancels every held pointer (the page went out of view).
  static void CancelAll();
};

}  // namespace engine
