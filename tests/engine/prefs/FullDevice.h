#pragma once
// Test helper: a full device for SQLite. While a FullDevice lives, the default file layer is
// one that passes everything to the system's layer, except that, while Fill() is in force,
// every write and every growth of a file fails with SQLITE_FULL (what the system's layer gives
// for ENOSPC). The shared-memory index SQLite keeps beside a log is written by the system's
// layer itself and is left alone.

#include <sqlite3.h>

namespace salvo_test {

class FullDevice {
 public:
  FullDevice();
  ~FullDevice();
  FullDevice(const FullDevice&) = delete;
  FullDevice& operator=(const FullDevice&) = delete;

  void Fill() { full_ = true; }
  void Free() { full_ = false; }
  // Writes refused since the helper was made.
  int Refused() const { return refused_; }

  struct File;

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
  static int Truncate(sqlite3_file* file, sqlite3_int64 size);

  static FullDevice* current_;
  sqlite3_vfs vfs_{};
  sqlite3_vfs* system_ = nullptr;
  sqlite3_io_methods methods_{};
  const sqlite3_io_methods* systemMethods_ = nullptr;
  bool full_ = false;
  int refused_ = 0;
};

}  // namespace salvo_test
