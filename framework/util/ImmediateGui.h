#pragma once
// ImmediateGui: the drawing order setting of immediate-mode overlay drawing (debug read-outs
// drawn over the scene). Lower depths draw on top of higher ones.
//
// Only the setting is kept here: nothing draws immediate-mode overlays yet, so the depth has
// no visible effect. A renderer of such overlays reads Depth() when it draws.

class ImmediateGui {
 public:
  static int Depth() { return depth; }
  static void SetDepth(int value) { depth = value; }

 private:
  static inline int depth = 0;
};
