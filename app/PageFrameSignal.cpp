#include "app/PageFrameSignal.h"

#include <emscripten/emscripten.h>

// The listener's name is quoted so that the JavaScript optimiser keeps it as the page spells it.
EM_JS(void, salvo_page_frame_drawn, (int drawCalls), {
  var listener = Module['frameDrawn'];
  if (listener) listener(drawCalls);
});

namespace salvo {

void SignalFrameToPage(int drawCalls) { salvo_page_frame_drawn(drawCalls); }

}  // namespace salvo
