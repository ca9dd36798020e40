#pragma once
// FramePacer: how many frames of a fixed length are due at each turn of a windowed loop,
// so that a simulated clock keeps to the wall clock (RunWindowed's paced clock). Each turn
// adds the wall time since the last in frames; a quarter of a frame's lateness or earliness
// is forgiven, so a display at the frame rate, whose turns jitter a little, steps exactly
// one frame a turn. A turn never steps more than kMostFramesPerTurn: the rest is dropped, so
// a slow machine plays slower rather than in bursts (and a page shown again after a hidden
// spell does not race through the hidden time).

namespace engine {

class FramePacer {
 public:
  static constexpr int kMostFramesPerTurn = 4;

  explicit FramePacer(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

  // `elapsedSeconds`: wall time since the previous turn (ignored on the first, which steps
  // one frame).
  int Due(double elapsedSeconds);

 private:
  double frameSeconds_;
  double due_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
