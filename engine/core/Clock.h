#pragma once
// Where the frame loop gets its frame times from: the machine's steady clock (a window,
// the browser) or a simulated clock that advances by a fixed frame time per frame (tests,
// headless tools; deterministic and as fast as the CPU allows).

#include <chrono>
#include <memory>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds elapsed since the previous call (the first call returns 0).
  virtual double NextFrameSeconds() = 0;
};

class RealClock final : public Clock {
 public:
  double NextFrameSeconds() override;

 private:
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(double frameSeconds) : frameSeconds_(frameSeconds) {}
  double NextFrameSeconds() override { return frameSeconds_; }
  double FrameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

 private:
  double frameSeconds_;
};

}  // namespace engine
