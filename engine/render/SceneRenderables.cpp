/*
 * Walks the loaded scenes and keeps flat lists of the meshes, root canvases and widgets found, so
 * that a frame with an unchanged hierarchy costs one counter comparison. Current compares the
 * hierarchy count with the one stored at the last gathering and, when they differ, has Gather
 * empty the lists and send a Gatherer down from the active roots. Visit collects meshes and root
 * canvases; for a root canvas it starts a second walk, Widgets, over the same subtree. Callers
 * share one static Store.
 */
#include "engine/render/SceneRenderables.h"

#include <typeinfo>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingSegment.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct Store {
  SceneRenderables lists;
  // The hierarchy count the lists were gathered at, meaningful only while built is true.
  std::uint64_t hierarchyChanges = 0;
  std::uint64_t gathers = 0;
  bool built = false;
};

Store& TheStore() {
  static Store store;
  // A reset deletes every object without promising the hierarchy count a new value.
  static const EventToken onReset = EngineRuntime::ResetHooks().Add([] { store.built = false; });
  (void)onReset;
  return store;
}

// Exact type checks: nothing derives from MeshRenderer, Canvas, Button or the widgets, and a type
// test is far cheaper than a cast that searches the class graph of every component.
struct Gatherer {
  SceneRenderables& out;

  // The first Button on the object replaces the enclosing one; without one the enclosing button
  // passes through, so a widget gets the nearest button.
  static Button* ButtonOn(SceneObject& object, Button* enclosing) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* c = object.ComponentAt(i);
      if (typeid(*c) == typeid(Button)) return static_cast<Button*>(c);
    }
    return enclosing;
  }

  void Widgets(SceneObject& object, Button* enclosing) {
    if (!object.ActiveInHierarchy()) return;
    Button* button = ButtonOn(object, enclosing);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* c = object.ComponentAt(i);
      const std::type_info& type = typeid(*c);
      if (type == typeid(Image)) {
        out.widgets.push_back({SceneRenderables::Widget::Kind::Image, c, button});
      } else if (type == typeid(Text)) {
        out.widgets.push_back({SceneRenderables::Widget::Kind::Text, c, button});
      } else if (type == typeid(RingSegment)) {
        out.widgets.push_back({SceneRenderables::Widget::Kind::Ring, c, button});
      }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Widgets(*object.Child(i), button);
  }

  void RootCanvas(SceneObject& object, Canvas& canvas) {
    // The start is taken before the walk appends: with 5 widgets listed before and 8 after, the
    // canvas gets firstWidget 5 and widgetCount 3.
    SceneRenderables::RootCanvas entry{&canvas, out.widgets.size(), 0};
    Widgets(object, nullptr);
    entry.widgetCount = out.widgets.size() - entry.firstWidget;
    out.canvases.push_back(entry);
  }

  void Visit(SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* c = object.ComponentAt(i);
      const std::type_info& type = typeid(*c);
      if (type == typeid(MeshRenderer)) {
        out.meshes.push_back(static_cast<MeshRenderer*>(c));
      } else if (type == typeid(Canvas)) {
        auto* canvas = static_cast<Canvas*>(c);
        // A nested canvas is passed over here because Widgets, walking from the root canvas, has
        // already listed its widgets.
        if (Canvas::RootCanvasOf(object) == canvas) RootCanvas(object, *canvas);
      }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      SceneObject* child = object.Child(i);
      // Checking the object's own flag is enough, since the descent reaches it only through active
      // parents.
      if (child->ActiveSelf()) Visit(*child);
    }
  }
};

void Gather(SceneRenderables& lists) {
  lists.meshes.clear();
  lists.canvases.clear();
  lists.widgets.clear();
  Gatherer gatherer{lists};
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      SceneObject* root = scene->Root(i);
      if (root->ActiveSelf()) gatherer.Visit(*root);
    }
  }
}

}  // namespace

const SceneRenderables& SceneRenderables::Current() {
  Store& store = TheStore();
  const std::uint64_t changes = SceneObject::HierarchyChangeCount();
  if (!store.built || store.hierarchyChanges != changes) {
    Gather(store.lists);
    store.hierarchyChanges = changes;
    store.built = true;
    ++store.gathers;
  }
  return store.lists;
}

std::uint64_t SceneRenderables::GatherCount() { return TheStore().gathers; }

}  // namespace engine
