#pragma once
// WebTestHooks: what a browser test reads of the running game (web builds only). Two C
// functions are exported from the module; the page wraps them as window.salvoTest when its
// address has `?autotest`:
//
//   salvo_test_state()  -> JSON text, valid until the next call:
//     {"scene": name, "phase": "fleet" | "placing" | "human turn" | "enemy turn" | "ended",
//      "takesMarks": the human side's handler plays a turn and has shots left to mark,
//      "level": running level number, "coins": balance, "frame": frame count,
//      "realTime": unscaled seconds since the loop started,
//      "canvas": [CSS width, CSS height, drawing-buffer width, drawing-buffer height],
//      "enemy" / "own": null or {"columns", "rows", "cells": [{"column", "row",
//          "state": "open" | "marked" | "missed" | "hit", "rect": [x, y, width, height],
//          "tap": [x, y] or null}]},
//      "ships": [{"decks", "tap": [x, y] or null}] (the human side's ships),
//      "aim": null or {"zoom", "canPan", "region": [x, y, width, height]} (AimView),
//      "audio": {"audible": sound reaches the device, "music": the loop is on,
//          "sounds": sounds played so far},
//      "buttons": [{"name", "rect": [x, y, width, height], "interactable", "pressable"}],
//      "widgets": [{"name", "rect": [x, y, width, height], "modal"}] (every widget that draws,
//          InterfaceCover's: transient ones left out; modal: part of a modal screen)}
//   salvo_test_frames() -> the frame count.
//
// Rectangles and points are CSS pixels of the canvas, origin at its top-left. A cell's rect
// is its picking box through the main camera; `tap` is where a finger picks exactly that
// cell (ScreenPoints), null when no touch can; while the aim view can pan, a touch marks only
// inside its region (one that begins outside it pans the view). The phase: "ended" while a win or loss screen
// button is shown (a challenge's win: CopyLink); the side whose turn runs; "fleet" while the start, shop or fight screen is
// up; "placing" otherwise (the sides being set up between the fight and the first turn).
// A button is listed when its object is active; it is `pressable` when it is interactable
// and the top widget at its centre belongs to it (ButtonPresser's rule). TestState builds the
// text; these hooks only hand it to the page.

extern "C" {
const char* salvo_test_state();
int salvo_test_frames();
}

namespace salvo {

// `?autotest&level=N` starts a new profile in memory at level N, as the desktop program's
// --level does (a test reaches the large fields without playing to them); 0 without it.
int AutotestLevel();

}  // namespace salvo
