#pragma once
// Web tests only: node has no localStorage, so this installs a stand-in with the same methods
// (and one item of another page, "other-page") for the life of the object.

namespace salvo_test {

class BrowserStorageShim {
 public:
  BrowserStorageShim();
  ~BrowserStorageShim();
  BrowserStorageShim(const BrowserStorageShim&) = delete;
  BrowserStorageShim& operator=(const BrowserStorageShim&) = delete;
};

}  // namespace salvo_test
