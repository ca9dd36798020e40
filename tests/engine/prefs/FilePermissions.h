#pragma once
// Test helper: file permissions that hold for a privileged user too. Tests run as root in CI,
// and root reads a file of mode 000; for the life of a WithoutPermissionOverride, the thread
// gives up the capabilities that let it ignore file modes (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, from its effective set only, so they come back afterwards). For any
// other user it does nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace salvo_test {

class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    if (::geteuid() != 0) {
      active_ = true;
      return;
    }
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    dropped_ = active_;
  }
  ~WithoutPermissionOverride() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

  // False when running as root and the capabilities could not be given up: the caller skips.
  bool Active() const { return active_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool active_ = false;
  bool dropped_ = false;
};

}  // namespace salvo_test
