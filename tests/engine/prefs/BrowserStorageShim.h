#pragma once
// A stand-in for the page's localStorage, for the life of the object, holding one item of
// another page ("other-page" = "kept"). Natively it is a map behind engine::BrowserStorage; on
// the web it is installed as globalThis.localStorage, so Storage() goes through the page's own
// calls (PageStorage.cpp).

#include <memory>
#include <string>

#include "engine/prefs/BrowserStorage.h"

namespace salvo_test {

class BrowserStorageShim {
 public:
  BrowserStorageShim();
  ~BrowserStorageShim();
  BrowserStorageShim(const BrowserStorageShim&) = delete;
  BrowserStorageShim& operator=(const BrowserStorageShim&) = delete;

  // A storage over these items, for BrowserStore::Open; it may outlive the shim's items only
  // natively (it shares them).
  std::unique_ptr<engine::BrowserStorage> Storage();

  // The raw item, or "<none>".
  std::string Item(const std::string& name) const;
  void SetItem(const std::string& name, const std::string& text);
  int ItemCount() const;
  // From now on every write throws (web) or is refused (native), as a full quota does.
  void RefuseWrites(bool refuse);

  struct Items;

 private:
  std::shared_ptr<Items> items_;
};

}  // namespace salvo_test
