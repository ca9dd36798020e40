// The loop logic shared by tweens and sequences (TweenEntry.h): loop boundaries, Yoyo
// direction, callbacks in their order.
#include "engine/tween/TweenEntry.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// More loop boundaries than this in one step are skipped over (a tiny loop duration with a
// long frame); only the last one is shown and reported.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

float TweenEntry::FullDuration() const {
  int count = loops < 0 ? 1 : (loops < 1 ? 1 : loops);
  return delay + Duration() * static_cast<float>(count);
}

float TweenEntry::LoopFraction(int loopIndex, double localFraction) const {
  bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
  float f = static_cast<float>(localFraction);
  return backwards ? 1.0f - f : f;
}

void TweenEntry::CrossLoopsUpTo(int newLoop) {
  if (newLoop - loop > kMaxLoopsPerStep) loop = newLoop - 1;
  while (loop < newLoop && !killed) {
    Render(LoopFraction(loop, 1.0));
    ++loop;
    if (onStepComplete) onStepComplete();
    if (!killed && loopType == LoopType::Restart) OnLoopRestart();
  }
}

bool TweenEntry::MoveTo(double t) {
  if (!started) {
    started = true;
    Startup();
    if (onStart) onStart();
    if (killed) return false;
  }
  if (t < 0.0) t = 0.0;
  elapsed = t;
  double d = Duration();
  int lastLoop = loops < 0 ? INT_MAX - 1 : (loops < 1 ? 0 : loops - 1);
  int newLoop = lastLoop;
  double local = 1.0;
  bool finished = !InfiniteLoops();
  if (d > 0.0) {
    double full = InfiniteLoops() ? INFINITY : d * (lastLoop + 1.0);
    finished = t >= full;
    if (!finished) {
      double q = t / d;
      double whole = std::floor(q);
      newLoop = whole >= lastLoop ? lastLoop : static_cast<int>(whole);
      local = q - newLoop;
    }
  } else if (InfiniteLoops()) {
    newLoop = loop;
  }
  if (newLoop < loop) {
    loop = newLoop;
  } else {
    CrossLoopsUpTo(newLoop);
  }
  if (killed) return false;
  Render(LoopFraction(loop, local));
  if (killed) return false;
  if (onUpdate) onUpdate();
  return finished && !killed;
}

void TweenEntry::RenderLoopEnd() {
  if (!started) MoveTo(0.0);
  if (!killed) Render(LoopFraction(loop, 1.0));
}

void TweenEntry::ReportCompletion() {
  completed = true;
  if (onStepComplete) onStepComplete();
  if (!killed && onComplete) onComplete();
}

}  // namespace engine
