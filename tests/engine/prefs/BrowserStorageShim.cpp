// Web tests only: a localStorage stand-in for node (see BrowserStorageShim.h).
#ifdef __EMSCRIPTEN__
#include "tests/engine/prefs/BrowserStorageShim.h"

#include <emscripten.h>

namespace {

EM_JS(void, salvo_test_install_storage, (), {
  var items = new Map();
  globalThis.localStorage = {
    getItem : function(k) { return items.has(k) ? items.get(k) : null; },
    setItem : function(k, v) { items.set(k, String(v)); },
    removeItem : function(k) { items.delete(k); },
    key : function(i) {
      var all = Array.from(items.keys());
      return i < all.length ? all[i] : null;
    },
    get length() { return items.size; }
  };
  globalThis.localStorage.setItem('other-page', 'kept');
});

EM_JS(void, salvo_test_remove_storage, (), { delete globalThis.localStorage; });

}  // namespace

namespace salvo_test {

BrowserStorageShim::BrowserStorageShim() { salvo_test_install_storage(); }
BrowserStorageShim::~BrowserStorageShim() { salvo_test_remove_storage(); }

}  // namespace salvo_test
#endif
