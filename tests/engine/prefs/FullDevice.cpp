/*
 * Puts a layer between SQLite and the system's file access that can act as a full disk. The
 * constructor registers it as the default VFS, Open wraps the system's file in one of its own, and
 * the method table passes calls on to the system file. While full_ is set, writes and growing
 * truncates return SQLITE_FULL and are counted in refused_. The callbacks find the object through
 * the static current_, so one instance can be in use at a time, and it has to outlive the files
 * opened through it.
 */
#include "tests/engine/prefs/FullDevice.h"

namespace salvo_test {

// The wrapping file: the system layer's own file lies right behind it in the same block.
struct FullDevice::File {
  // This has to be the first member: SQLite hands back a sqlite3_file pointer, which is cast to
  // File.
  sqlite3_file base;
  sqlite3_file* system;
};

FullDevice* FullDevice::current_ = nullptr;

namespace {

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<FullDevice::File*>(file)->system; }

}  // namespace

FullDevice::FullDevice() {
  // A null name asks for the default VFS. The lookup has to come before the registration below,
  // which would make it return this one.
  system_ = sqlite3_vfs_find(nullptr);
  // The copy keeps the system's functions for deleting, path names, time and the rest; only the
  // fields set below differ.
  vfs_ = *system_;
  vfs_.zName = "salvo-full-device";
  // SQLite allocates this many bytes per open file, so the block has to hold the wrapper and the
  // system's own file after it.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.xOpen = &FullDevice::Open;
  current_ = this;
  sqlite3_vfs_register(&vfs_, 1);
}

FullDevice::~FullDevice() {
  // SQLite's list points at the member vfs_, so the entry has to go before the object does.
  sqlite3_vfs_unregister(&vfs_);
  current_ = nullptr;
}

int FullDevice::Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  FullDevice& self = *current_;
  auto* wrapper = reinterpret_cast<File*>(file);
  wrapper->system = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  // SQLite calls xClose only if pMethods is set, so a failed open must leave it null.
  wrapper->base.pMethods = nullptr;
  int rc = self.system_->xOpen(self.system_, name, wrapper->system, flags, outFlags);
  if (rc != SQLITE_OK || !wrapper->system->pMethods) return rc;
  // The table is filled at the first successful open and shared by later files. That works because
  // the forwarding calls go through the methods of the file they are given.
  if (!self.systemMethods_) {
    self.systemMethods_ = wrapper->system->pMethods;
    sqlite3_io_methods& m = self.methods_;
    m = *self.systemMethods_;
    m.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
    m.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), d, n, o); };
    m.xWrite = &FullDevice::Write;
    m.xTruncate = &FullDevice::Truncate;
    m.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); };
    m.xLock = [](sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); };
    m.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); };
    // No memory-mapped reads: every page comes through xRead.
    m.iVersion = 2;
    // A version 2 table ends with the shared-memory methods, so SQLite does not look for these
    // two.
    m.xFetch = nullptr;
    m.xUnfetch = nullptr;
  }
  wrapper->base.pMethods = &self.methods_;
  return rc;
}

int FullDevice::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  // The offset does not matter: overwriting existing bytes is refused as well, and nothing reaches
  // the system file.
  if (current_->full_) {
    ++current_->refused_;
    return SQLITE_FULL;
  }
  return Inner(file)->pMethods->xWrite(Inner(file), data, amount, offset);
}

int FullDevice::Truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  // Only growth needs space. With a file of 8192 bytes, a truncate to 12288 is refused while one
  // to 4096 goes through. If the size cannot be read, the call is passed on.
  if (current_->full_ && Inner(file)->pMethods->xFileSize(Inner(file), &now) == SQLITE_OK && size > now) {
    ++current_->refused_;
    return SQLITE_FULL;
  }
  return Inner(file)->pMethods->xTruncate(Inner(file), size);
}

}  // namespace salvo_test
