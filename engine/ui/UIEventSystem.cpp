/*
 * Finds the widget under a screen point and turns raw pointer input into enter, exit, press,
 * click, drag and drop calls on scene objects. Each pointer id has a PointerState in one shared
 * table, which remembers the handlers chosen at the press until the release or cancel. An input
 * call updates that state, raycasts through the kept list of graphics, settles the hover chain and
 * then delivers through Send. Handlers run inside these calls and may call back in, so state is
 * generally updated before an event goes out and objects are held by Ref.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Type = EventTriggerType;

struct PointerState {
  PointerEventData data;
  bool pressed = false;
  // Fixed at the press, so the pointer stays captured after it slides off the widget.
  bool pressedOverUI = false;
  bool eligibleForClick = false;
  // The four targets are looked up separately at the press and may be different objects, or null
  // where no ancestor handles the event.
  Ref<SceneObject> downTarget;
  Ref<SceneObject> upTarget;
  Ref<SceneObject> clickTarget;
  Ref<SceneObject> dragTarget;
  std::vector<Ref<SceneObject>> hovered;  // the hit object first, then its ancestors
};

struct SystemState {
  // Shared so that a call keeps its pointer alive while handlers change the table.
  std::map<int, std::shared_ptr<PointerState>> pointers;
  float dragThreshold = UIEventSystem::kDefaultDragThreshold;
  // UIEventSystem::Graphics(), as the hierarchy stood at `graphicsCount`.
  std::vector<Ref<Graphic>> graphics;
  std::uint64_t graphicsCount = 0;
  // False forces a rebuild whatever graphicsCount says, as on first use and after Reset.
  bool graphicsKept = false;
};

SystemState& State() {
  static SystemState state;
  // A static initialiser runs once, so the reset hook is registered a single time, on the first
  // use of the state.
  static const bool hooked = [] {
    EngineRuntime::ResetHooks().Add([] { UIEventSystem::Reset(); });
    return true;
  }();
  (void)hooked;
  return state;
}

// --- hit testing -------------------------------------------------------------------------

bool InsideLockedButton(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const Button* b = o->GetComponent<Button>();
    // A disabled Button does not lock what is under it; the walk goes on to the ancestors.
    if (b && b->Enabled() && !b->interactable) return true;
  }
  return false;
}

// The sort order of the graphic's canvas when the graphic takes the point, else false.
bool TakesHit(const Graphic& g, Vector2 point, int& sortOrder) {
  Rect rect;
  return UIEventSystem::TakesHits(g, rect, sortOrder) && rect.Contains(point);
}

struct Hit {
  Graphic* graphic;
  int sortOrder;
  int drawIndex;
};

// --- dispatch ----------------------------------------------------------------------------

bool IsButtonEvent(Type t) {
  return t == Type::PointerEnter || t == Type::PointerExit || t == Type::PointerDown || t == Type::PointerUp ||
         t == Type::PointerClick;
}

bool Handles(const SceneObject& o, Type t) {
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    // A Button claims these events even while it is not interactable, so they do not pass on to an
    // ancestor.
    if (IsButtonEvent(t) && dynamic_cast<Button*>(c)) return true;
    if (auto* trigger = dynamic_cast<EventTrigger*>(c); trigger && trigger->Handles(t)) return true;
  }
  return false;
}

SceneObject* FindHandler(SceneObject* from, Type t) {
  for (SceneObject* o = from; o; o = o->Parent()) {
    if (Handles(*o, t)) return o;
  }
  return nullptr;
}

SceneObject* FindDragHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->Parent()) {
    // One of the three kinds is enough, so an object that only listens for EndDrag still captures
    // the drag ahead of its ancestors.
    if (Handles(*o, Type::BeginDrag) || Handles(*o, Type::Drag) || Handles(*o, Type::EndDrag)) return o;
  }
  return nullptr;
}

void SendToButton(Button& b, Type t) {
  switch (t) {
    case Type::PointerEnter: b.PointerEnter(); break;
    case Type::PointerExit: b.PointerExit(); break;
    case Type::PointerDown: b.PointerDown(); break;
    case Type::PointerUp: b.PointerUp(); break;
    case Type::PointerClick: b.Click(); break;
    default: break;
  }
}

// Delivers to the live buttons and triggers of one object. `data` is a copy: handlers may
// start or end pointers, which changes the pointer table.
void Send(const Ref<SceneObject>& target, Type t, PointerEventData data) {
  SceneObject* o = target.Get();
  if (!o || !o->ActiveInHierarchy()) return;
  // Canvas groups hold back only the click here; a release or exit still arrives, so a handler
  // that saw the press also sees its end.
  if (t == Type::PointerClick && !CanvasGroup::AllowsInteraction(*o)) return;
  // The receivers are listed before the first call because a handler may add or destroy
  // components. One added meanwhile misses this event, and one destroyed or disabled is skipped
  // below.
  std::vector<Ref<Component>> receivers;
  for (std::size_t i = 0; i < o->ComponentCount(); ++i) receivers.emplace_back(o->ComponentAt(i));
  for (const Ref<Component>& r : receivers) {
    Component* c = r.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (auto* b = dynamic_cast<Button*>(c); b && IsButtonEvent(t)) SendToButton(*b, t);
    if (auto* trigger = dynamic_cast<EventTrigger*>(c)) trigger->Dispatch(t, data);
  }
}

std::vector<Ref<SceneObject>> ChainOf(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
  return chain;
}

bool ChainHas(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& o) {
  return std::any_of(chain.begin(), chain.end(), [&o](const Ref<SceneObject>& c) { return c.Id() == o.Id(); });
}

// Exits (innermost first) what is no longer under the pointer, then enters (outermost
// first) what newly is.
void UpdateHover(PointerState& s, SceneObject* hit) {
  std::vector<Ref<SceneObject>> old = std::move(s.hovered);
  std::vector<Ref<SceneObject>> now = ChainOf(hit);
  // Stored before anything is sent, so a handler that calls back in sees the new chain. Going from
  // icon, button, panel to label, panel exits the icon and then the button and enters the label;
  // the panel hears nothing.
  s.hovered = now;
  PointerEventData data = s.data;
  for (const Ref<SceneObject>& o : old) {
    if (!ChainHas(now, o)) Send(o, Type::PointerExit, data);
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (!ChainHas(old, *it)) Send(*it, Type::PointerEnter, data);
  }
}

void ExitAll(PointerState& s) {
  std::vector<Ref<SceneObject>> old = std::move(s.hovered);
  // A moved-from vector has no promised content, so it is emptied explicitly. A nested call then
  // finds nothing hovered and sends no second exit.
  s.hovered.clear();
  for (const Ref<SceneObject>& o : old) Send(o, Type::PointerExit, s.data);
}

void MovePointer(PointerState& s, int pointerId, Vector2 position) {
  s.data.pointerId = pointerId;
  // Must come before position is overwritten, as it needs the old value.
  s.data.delta = position - s.data.position;
  s.data.position = position;
}

SceneObject* HitObject(Vector2 position) {
  Graphic* g = UIEventSystem::Raycast(position);
  return g ? &g->GetSceneObject() : nullptr;
}

void BeginDrag(PointerState& s) {
  s.data.dragging = true;
  s.eligibleForClick = false;
  Send(s.dragTarget, Type::BeginDrag, s.data);
  // When the dragged object also holds the press, the press lives on and its PointerUp comes at
  // the release. Otherwise, as for a button inside a draggable list, the press ends here, and
  // clearing the targets keeps PointerUp from being sent again later.
  if (s.dragTarget.Id() != s.data.pointerPress.Id()) {
    Send(s.upTarget, Type::PointerUp, s.data);
    s.downTarget = s.upTarget = s.clickTarget = nullptr;
    s.data.pointerPress = nullptr;
  }
}

std::shared_ptr<PointerState> Find(int pointerId) {
  auto& pointers = State().pointers;
  auto it = pointers.find(pointerId);
  return it == pointers.end() ? nullptr : it->second;
}

std::shared_ptr<PointerState> FindOrAdd(int pointerId) {
  std::shared_ptr<PointerState>& slot = State().pointers[pointerId];
  if (!slot) slot = std::make_shared<PointerState>();
  return slot;
}

void Forget(int pointerId, const std::shared_ptr<PointerState>& state) {
  auto& pointers = State().pointers;
  auto it = pointers.find(pointerId);
  // The entry goes only if it is still the caller's state; a handler may have dropped this pointer
  // and started a new one under the same id.
  if (it != pointers.end() && it->second == state) pointers.erase(it);
}

}  // namespace

bool UIEventSystem::TakesHits(const Graphic& g, Rect& screenRect, int& sortOrder) {
  if (!g.raycastTarget || !g.IsActiveAndEnabled()) return false;
  const RectTransform* rt = g.GetRectTransform();
  if (!rt) return false;
  const SceneObject& object = g.GetSceneObject();
  const Canvas* canvas = Canvas::RootCanvasOf(object);
  if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsScreenSpace()) return false;
  if (!CanvasGroup::AllowsRaycasts(object) || !CanvasGroup::AllowsInteraction(object)) return false;
  if (InsideLockedButton(object)) return false;
  // Worked out last because it walks the whole layout chain. Both outputs are written only when
  // the result is true.
  screenRect = rt->ScreenRect();
  sortOrder = canvas->sortOrder;
  return true;
}

// The returned list is shared and is refilled in place after a hierarchy change, so a caller
// should not keep iterators into it across one.
const std::vector<Ref<Graphic>>& UIEventSystem::Graphics() {
  SystemState& s = State();
  if (s.graphicsKept && s.graphicsCount == SceneObject::HierarchyChangeCount()) return s.graphics;
  s.graphics.clear();
  std::vector<Graphic*> onObject;
  ForEachLoadedObject([&](SceneObject& o) {
    onObject.clear();
    o.GetComponents(onObject);
    for (Graphic* g : onObject) s.graphics.emplace_back(g);
  });
  s.graphicsCount = SceneObject::HierarchyChangeCount();
  s.graphicsKept = true;
  return s.graphics;
}

std::vector<Graphic*> UIEventSystem::RaycastAll(Vector2 point) {
  std::vector<Hit> hits;
  int drawIndex = 0;
  for (const Ref<Graphic>& ref : Graphics()) {
    Graphic* g = ref.Get();
    ++drawIndex;
    int sortOrder = 0;
    if (g && g->GetSceneObject().ActiveInHierarchy() && TakesHit(*g, point, sortOrder)) {
      hits.push_back({g, sortOrder, drawIndex});
    }
  }
  // Draw indices are unique, so the order is fully determined. Hits with (sortOrder, drawIndex) of
  // (0, 3), (1, 2) and (0, 7) come out as (1, 2), (0, 7), (0, 3).
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
    return a.drawIndex > b.drawIndex;
  });
  std::vector<Graphic*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.graphic);
  return out;
}

Graphic* UIEventSystem::Raycast(Vector2 point) {
  std::vector<Graphic*> all = RaycastAll(point);
  return all.empty() ? nullptr : all.front();
}

bool UIEventSystem::IsPointerOverUI(Vector2 point) { return Raycast(point) != nullptr; }

bool UIEventSystem::IsPointerCapturedByUI(int pointerId) {
  std::shared_ptr<PointerState> s = Find(pointerId);
  return s && s->pressed && s->pressedOverUI;
}

bool UIEventSystem::IsPointerPressed(int pointerId) {
  std::shared_ptr<PointerState> s = Find(pointerId);
  return s && s->pressed;
}

void UIEventSystem::PointerDown(int pointerId, Vector2 position) {
  // A second press without a release first ends the old one, with PointerUp and EndDrag where due
  // but no click.
  if (IsPointerPressed(pointerId)) PointerCancel(pointerId);
  std::shared_ptr<PointerState> keep = FindOrAdd(pointerId);
  PointerState& s = *keep;
  MovePointer(s, pointerId, position);
  s.data.pressPosition = position;
  s.data.dragging = false;
  SceneObject* hit = HitObject(position);
  s.data.pointerEnter = hit;
  UpdateHover(s, hit);
  s.pressed = true;
  s.pressedOverUI = hit != nullptr;
  s.eligibleForClick = true;
  s.downTarget = FindHandler(hit, Type::PointerDown);
  s.upTarget = FindHandler(hit, Type::PointerUp);
  s.clickTarget = FindHandler(hit, Type::PointerClick);
  s.dragTarget = FindDragHandler(hit);
  // An object with only a click handler still counts as the pressed one, which BeginDrag compares
  // with the drag target.
  s.data.pointerPress = s.downTarget ? s.downTarget : s.clickTarget;
  s.data.pointerDrag = s.dragTarget;
  Send(s.downTarget, Type::PointerDown, s.data);
}

void UIEventSystem::PointerMove(int pointerId, Vector2 position) {
  // Adds the pointer if it is new, so one that was never pressed can hover; it then gets enter and
  // exit only.
  std::shared_ptr<PointerState> keep = FindOrAdd(pointerId);
  PointerState& s = *keep;
  MovePointer(s, pointerId, position);
  SceneObject* hit = HitObject(position);
  s.data.pointerEnter = hit;
  UpdateHover(s, hit);
  // With no drag handler under the press, distance never cancels the click: a button can be left
  // and re-entered and still click on release.
  if (!s.pressed || !s.dragTarget) return;
  if (!s.data.dragging) {
    // At a threshold of 10, a press at (100, 100) moved to (106, 107) has gone about 9.2 and
    // waits; at (106, 108) it has gone exactly 10 and the drag begins. The same move then also
    // sends the first Drag.
    if ((position - s.data.pressPosition).Magnitude() < DragThreshold()) return;
    BeginDrag(s);
  }
  Send(s.dragTarget, Type::Drag, s.data);
}

void UIEventSystem::PointerUp(int pointerId, Vector2 position) {
  std::shared_ptr<PointerState> keep = Find(pointerId);
  if (!keep || !keep->pressed) return;
  PointerState& s = *keep;
  MovePointer(s, pointerId, position);
  SceneObject* hit = HitObject(position);
  s.data.pointerEnter = hit;
  // Cleared before the events go out, so IsPointerPressed is already false inside the handlers.
  s.pressed = false;
  Send(s.upTarget, Type::PointerUp, s.data);
  // Handlers are compared, not the graphics hit: pressing a button's label and releasing on its
  // icon resolves to the same button and clicks.
  if (s.eligibleForClick && s.clickTarget && FindHandler(hit, Type::PointerClick) == s.clickTarget.Get()) {
    Send(s.clickTarget, Type::PointerClick, s.data);
  }
  if (s.data.dragging) {
    // Drop goes to whatever handles it under the release point, while EndDrag returns to the
    // object where the drag started.
    Send(FindHandler(hit, Type::Drop), Type::Drop, s.data);
    Send(s.dragTarget, Type::EndDrag, s.data);
  }
  ExitAll(s);
  Forget(pointerId, keep);
}

void UIEventSystem::PointerCancel(int pointerId) {
  std::shared_ptr<PointerState> keep = Find(pointerId);
  if (!keep) return;
  PointerState& s = *keep;
  // A pointer that was only hovering skips this part and just gets its exits.
  if (s.pressed) {
    s.pressed = false;
    Send(s.upTarget, Type::PointerUp, s.data);
    if (s.data.dragging) Send(s.dragTarget, Type::EndDrag, s.data);
  }
  ExitAll(s);
  Forget(pointerId, keep);
}

float UIEventSystem::DragThreshold() { return State().dragThreshold; }

// At 0 the distance test in PointerMove never holds a drag back, so the first move after the press
// starts it.
void UIEventSystem::SetDragThreshold(float pixels) { State().dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

void UIEventSystem::Reset() {
  SystemState& s = State();
  // A call still in progress holds its own shared pointer, so its state outlives this clearing.
  s.pointers.clear();
  s.dragThreshold = kDefaultDragThreshold;
  s.graphics.clear();
  s.graphicsKept = false;
}

}  // namespace engine
