#pragma once
// ImmediateGui: the drawing-order setting of immediate-mode overlays (debug read-outs drawn
// over the scene). Lower depths draw on top of higher ones; 0 by default and after an
// engine reset.
//
// Only the setting is kept: nothing draws immediate-mode overlays yet, so the depth has no
// visible effect. A renderer of such overlays reads Depth() when it draws.

class ImmediateGui {
 public:
  static int Depth();
  static void SetDepth(int depth);
};
