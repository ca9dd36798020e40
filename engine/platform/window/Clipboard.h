#pragma once
// Clipboard: puts text on the system clipboard from the open window (GLFW's clipboard on the
// desktop; in the browser the page's clipboard, which takes text only shortly after a tap or
// click, and otherwise a hidden text field's copy). False when there is nowhere to put it: no
// window on the desktop, or a page with neither way.

#include <string>

namespace engine {

bool PutOnClipboard(const std::string& text);

}  // namespace engine
