#pragma once
// SceneRenderables: the components the scene walk draws from, gathered from the loaded scenes
// in hierarchy order (scenes in load order, roots in order, depth first):
//   - meshes: every MeshRenderer on an active object;
//   - canvases: every root Canvas on an active object (the top-most Canvas among its object's
//     ancestors, Canvas::RootCanvasOf), each with the Images, Texts and RingSegments on active
//     objects of its subtree, depth first, in `widgets`, each with the nearest Button on its
//     own object or above it inside the canvas (whose state changes how it is drawn).
// The lists hold what the hierarchy decides; what a component decides for itself (enabled,
// a mesh set, a canvas's mode and sort order, a widget's text) can change without the
// hierarchy moving, so the walk still reads those flags every frame.
//
// Current() keeps the lists while SceneObject::HierarchyChangeCount() stands still and
// gathers them again when it moved (an object created, moved, activated, deactivated or
// destroyed, a component added or removed, a scene loaded) or after an engine reset. The
// pointers are valid until the hierarchy changes next: read them in the frame they were
// taken, as the draw list is. Gathering again keeps the lists' capacity.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Button;
class Canvas;
class Component;
class MeshRenderer;

struct SceneRenderables {
  struct Widget {
    enum class Kind { Image, Text, Ring } kind = Kind::Image;
    Component* component = nullptr;
    Button* button = nullptr;  // the nearest enclosing button, or null
  };
  struct RootCanvas {
    Canvas* canvas = nullptr;
    std::size_t firstWidget = 0;  // into widgets
    std::size_t widgetCount = 0;
  };

  std::vector<MeshRenderer*> meshes;
  std::vector<RootCanvas> canvases;
  std::vector<Widget> widgets;

  // The lists for the loaded scenes as they stand now.
  static const SceneRenderables& Current();
  // How many times Current() has gathered the lists (for tests of when it does).
  static std::uint64_t GatherCount();
};

}  // namespace engine
