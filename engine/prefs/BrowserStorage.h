#pragma once
// The page's item storage as BrowserStore sees it: text items under text names, the
// operations of the browser's localStorage. On the web, BrowserStorage::Page() is the page's
// own localStorage (PageStorage.cpp); tests hand BrowserStore a stand-in.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BrowserStorage {
 public:
  virtual ~BrowserStorage() = default;

#ifdef __EMSCRIPTEN__
  // The page's localStorage (every call guarded: it may be missing or throw).
  static std::unique_ptr<BrowserStorage> Page();
#endif

  // Whether the storage exists and answers reads (writes may still be refused).
  virtual bool IsReadable() = 0;
  // The item's text; nullopt when there is none or the storage does not answer.
  virtual std::optional<std::string> Get(const std::string& name) = 0;
  // False when the storage refuses the write (quota, storage switched off).
  virtual bool Set(const std::string& name, const std::string& text) = 0;
  virtual void Remove(const std::string& name) = 0;
  // The names of every item that starts with `prefix`, in no particular order.
  virtual std::vector<std::string> NamesStartingWith(const std::string& prefix) = 0;
};

}  // namespace engine
