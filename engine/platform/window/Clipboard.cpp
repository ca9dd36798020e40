#include "engine/platform/window/Clipboard.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <GLFW/glfw3.h>
#endif

#ifdef __EMSCRIPTEN__
// The asynchronous clipboard first; where the page has none (an address that is not secure),
// the selection of a text field copied at once. The answer comes later, so only whether a
// way was tried is known here.
EM_JS(int, engine_put_on_clipboard, (const char* text), {
  var value = UTF8ToString(text);
  var clipboard = navigator['clipboard'];
  if (clipboard && clipboard['writeText']) {
    clipboard['writeText'](value)['catch'](function(e) { console.warn('clipboard: ' + e); });
    return 1;
  }
  var field = document.createElement('textarea');
  field.value = value;
  field.setAttribute('readonly', '');
  field.style.position = 'fixed';
  field.style.opacity = '0';
  document.body.appendChild(field);
  field.select();
  var copied = false;
  try { copied = document['execCommand']('copy'); } catch (e) {}
  document.body.removeChild(field);
  return copied ? 1 : 0;
});
#endif

namespace engine {

bool PutOnClipboard(const std::string& text) {
#ifdef __EMSCRIPTEN__
  return engine_put_on_clipboard(text.c_str()) != 0;
#else
  GLFWwindow* window = glfwGetCurrentContext();
  if (!window) return false;
  glfwSetClipboardString(window, text.c_str());
  return true;
#endif
}

}  // namespace engine
