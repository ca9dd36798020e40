/*
 * Keeps one depth in a function-local static that both accessors share.
 */
#include "framework/util/ImmediateGui.h"

#include "engine/core/FrameLoop.h"

namespace {

int& StoredDepth() {
  static int depth = 0;
  // Initialised once, so repeated calls do not add further reset hooks.
  static const bool hooked = [] {
    engine::EngineRuntime::ResetHooks().Add([] { depth = 0; });
    return true;
  }();
  (void)hooked;
  return depth;
}

}  // namespace

int ImmediateGui::Depth() { return StoredDepth(); }

void ImmediateGui::SetDepth(int depth) { StoredDepth() = depth; }
