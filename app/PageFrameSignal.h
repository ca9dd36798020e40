#pragma once
// PageFrameSignal: after each frame of the web build, the page is told how many draw calls
// the frame issued, so that it can tell a frame that only cleared the canvas from the first
// that showed the game (the loading screen goes with that one, and the load benchmark times
// both). The page listens through `Module.frameDrawn(drawCalls)` and removes the listener
// once it has what it needs; without a listener the call costs one property lookup.
// Web builds only.

namespace salvo {

void SignalFrameToPage(int drawCalls);

}  // namespace salvo
