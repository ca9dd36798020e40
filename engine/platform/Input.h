#pragma once
// Platform pointer input as touches. Backends (a window's mouse and touch events, the
// browser's pointer events, tests and headless tools) report pointer events through
// PointerDown/PointerMove/PointerUp/PointerCancel; the frame loop's input phase turns them
// into this frame's touches. Each finger changes phase at most once per frame (a press and
// release within one frame give Began this frame and Ended the next), and moves within a
// frame fold into one Moved. Positions are screen pixels with the origin at the bottom left.
// The same events reach the user interface (UIEventSystem) as the touches change, so a tap
// on a button both clicks it and shows as a touch.

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game reacts to (a desktop keyboard; a browser's keys where it has them). The
// arrows count once per press and once per repeat of a held key.
enum class Key { Escape, F11, Left, Right, Up, Down };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// One event as a backend reports it (Key: a key press; the others a finger's pointer event).
struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Key };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vector2 position;  // screen pixels (Down, Move, Up)
  Key key = Key::Escape;
};

// What a recording or a replay sees of the input layer (InputRecorder, InputPlayer).
class InputTap {
 public:
  virtual ~InputTap() = default;
  // At the start of frame `frame`'s input phase, before its events apply.
  virtual void BeforeInput(std::int64_t frame) = 0;
  // An event a backend reported; it applies in the input phase of `frame`. Events reported
  // while the input phase applies events (by the user interface's handlers) are not told:
  // the same handlers report them again when the recorded events are played back.
  virtual void Reported(std::int64_t frame, const InputEvent& event) = 0;
};

class Input {
 public:
  // This frame's touches, in the order the fingers first touched down.
  static int TouchCount();
  static const Touch& GetTouch(int index);

  static void PointerDown(int fingerId, Vector2 position);
  static void PointerMove(int fingerId, Vector2 position);
  static void PointerUp(int fingerId, Vector2 position);
  static void PointerCancel(int fingerId);

  // A key press reported by a backend; GetKeyDown is true for it during the next frame.
  static void KeyDown(Key key);
  static bool GetKeyDown(Key key);

  // With multi-touch off (the default is on) a finger that touches down while another is
  // held is ignored until it lifts.
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled();

  // The event, as the matching call above reports it.
  static void Report(const InputEvent& event);

  // One tap at a time (not owned; null removes it). Reset removes it too.
  static void SetTap(InputTap* tap);
  // Input phases run since the last Reset: the number of the frame whose events apply now,
  // and the frame before the next one's.
  static std::int64_t Frame();

  // Applies the reported events; the frame loop calls it once per frame (input phase).
  static void BeginFrame();
  // Forgets every touch and pending event.
  static void Reset();
};

}  // namespace engine
