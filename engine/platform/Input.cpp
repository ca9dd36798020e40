#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {

enum class PointerKind { Down, Move, Up, Cancel };

struct PointerEvent {
  PointerKind kind;
  int fingerId;
  Vector2 position;
};

// The event and finger lists are cleared, never freed, so a frame without new pointer
// events allocates nothing.
struct InputState {
  std::vector<Touch> touches;
  std::vector<PointerEvent> pending;  // in report order
  std::vector<PointerEvent> waiting;  // BeginFrame's events held for the next frame
  std::vector<int> changed;           // BeginFrame's fingers that changed phase this frame
  std::vector<int> ignoredFingers;  // touched down while multi-touch was off and a finger was held
  unsigned pendingKeys = 0;  // bit per Key, reported since the last frame began
  unsigned frameKeys = 0;    // bit per Key, pressed for this frame
  bool multiTouch = true;
  bool hooked = false;
  bool applying = false;  // inside BeginFrame's loop over the events
  std::int64_t frame = 0;
  InputTap* tap = nullptr;
};

InputState& State() {
  static InputState state;
  if (!state.hooked) {
    state.hooked = true;
    FrameLoop::InputPhase().Add([] { Input::BeginFrame(); });
    EngineRuntime::ResetHooks().Add([] { Input::Reset(); });
  }
  return state;
}

Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
  for (auto& t : touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

// Applies one event to a finger; returns false when the event must wait for the next frame
// because the finger already changed phase in this one.
bool IsIgnored(const InputState& s, int fingerId) {
  return std::find(s.ignoredFingers.begin(), s.ignoredFingers.end(), fingerId) != s.ignoredFingers.end();
}

bool Apply(InputState& s, const PointerEvent& e, std::vector<int>& changed) {
  if (IsIgnored(s, e.fingerId)) {
    if (e.kind == PointerKind::Up || e.kind == PointerKind::Cancel) std::erase(s.ignoredFingers, e.fingerId);
    return true;
  }
  Touch* t = FindTouch(s.touches, e.fingerId);
  if (e.kind == PointerKind::Down && !t && !s.multiTouch && !s.touches.empty()) {
    s.ignoredFingers.push_back(e.fingerId);
    return true;
  }
  bool alreadyChanged = std::find(changed.begin(), changed.end(), e.fingerId) != changed.end();
  switch (e.kind) {
    case PointerKind::Down:
      // A finger that lifted this frame touches down again on the next one; a second down
      // for a held finger is ignored.
      if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return false;
      if (t || alreadyChanged) return !t ? false : true;
      s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
      changed.push_back(e.fingerId);
      UIEventSystem::PointerDown(e.fingerId, e.position);
      return true;
    case PointerKind::Move:
      if (!t) return !alreadyChanged;  // moves without a touch are dropped
      if (t->phase == TouchPhase::Began && alreadyChanged) return false;
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
      if (t->position == e.position) return true;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Moved;
      if (!alreadyChanged) changed.push_back(e.fingerId);
      UIEventSystem::PointerMove(e.fingerId, e.position);
      return true;
    case PointerKind::Up:
    case PointerKind::Cancel:
      if (!t) return !alreadyChanged;
      if (alreadyChanged && t->phase == TouchPhase::Began) return false;
      if (e.kind == PointerKind::Up) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = e.kind == PointerKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      if (!alreadyChanged) changed.push_back(e.fingerId);
      if (e.kind == PointerKind::Up) {
        UIEventSystem::PointerUp(e.fingerId, e.position);
      } else {
        UIEventSystem::PointerCancel(e.fingerId);
      }
      return true;
  }
  return true;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
  static const Touch none{};
  auto& touches = State().touches;
  return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : none;
}

void Input::PointerDown(int fingerId, Vector2 position) { Report({InputEvent::Kind::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { Report({InputEvent::Kind::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { Report({InputEvent::Kind::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { Report({InputEvent::Kind::Cancel, fingerId, {}}); }
void Input::KeyDown(Key key) { Report({InputEvent::Kind::Key, 0, {}, key}); }

namespace {
unsigned KeyBit(Key key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

void Input::Report(const InputEvent& event) {
  InputState& s = State();
  if (s.tap && !s.applying) s.tap->Reported(s.frame + 1, event);
  switch (event.kind) {
    case InputEvent::Kind::Down: s.pending.push_back({PointerKind::Down, event.fingerId, event.position}); break;
    case InputEvent::Kind::Move: s.pending.push_back({PointerKind::Move, event.fingerId, event.position}); break;
    case InputEvent::Kind::Up: s.pending.push_back({PointerKind::Up, event.fingerId, event.position}); break;
    case InputEvent::Kind::Cancel: s.pending.push_back({PointerKind::Cancel, event.fingerId, {}}); break;
    case InputEvent::Kind::Key: s.pendingKeys |= KeyBit(event.key); break;
  }
}

void Input::SetTap(InputTap* tap) { State().tap = tap; }

std::int64_t Input::Frame() { return State().frame; }

bool Input::GetKeyDown(Key key) { return (State().frameKeys & KeyBit(key)) != 0; }

void Input::BeginFrame() {
  InputState& s = State();
  ++s.frame;
  if (s.tap) s.tap->BeforeInput(s.frame);
  s.frameKeys = s.pendingKeys;
  s.pendingKeys = 0;
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.changed.clear();
  s.waiting.clear();
  s.applying = true;
  // Indexed, with the size read each time: an event reported while one is applied (a user
  // interface handler may report one) joins this frame's list, as it always has.
  for (std::size_t i = 0; i < s.pending.size(); ++i) {
    PointerEvent e = s.pending[i];
    // Once a finger's event waits, its later events wait too, so their order is kept.
    bool fingerWaits = std::any_of(s.waiting.begin(), s.waiting.end(), [&e](const PointerEvent& w) { return w.fingerId == e.fingerId; });
    if (fingerWaits || !Apply(s, e, s.changed)) s.waiting.push_back(e);
  }
  s.applying = false;
  s.pending.swap(s.waiting);
}

void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::MultiTouchEnabled() { return State().multiTouch; }

void Input::Reset() {
  InputState& s = State();
  s.touches.clear();
  s.pending.clear();
  s.waiting.clear();
  s.changed.clear();
  s.ignoredFingers.clear();
  s.pendingKeys = s.frameKeys = 0;
  s.multiTouch = true;
  s.applying = false;
  s.frame = 0;
  s.tap = nullptr;
}

}  // namespace engine
