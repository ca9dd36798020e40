#pragma once
// SceneDrawList: builds the frame's DrawList from the loaded scenes, without any graphics
// context. Reads, at the moment it is called:
//   - the sky: the colour of RenderSettings::Skybox() (options.defaultSky when none is set or
//     the name is unknown; an unknown name warns once through the colour lookup);
//   - the camera: Camera::Main() (no camera: no meshes or water, only the sky and the UI);
//   - every enabled MeshRenderer with a mesh on an active object, in hierarchy order, coloured
//     by its instance colour when set, else by its `material` (slot 0);
//   - the water grid, centred below SceneWater::Current()'s object, with its waves packed for
//     the shader at the current game time;
//   - with a camera, every enabled world-space root Canvas on an active object, farthest
//     from the camera first: its widgets as below, each drawn at the screen rectangle
//     around its four world corners seen through the camera (none when a corner is nearer
//     than the near clip plane), text sized by that rectangle's pixels per canvas unit;
//   - every enabled screen-space root Canvas on an active object, in ascending sortOrder
//     (ties in hierarchy order): its enabled Images (quads, with their looks), Texts with
//     text (runs) and RingSegments (rings) on active objects, depth first. Widgets without
//     a RectTransform are skipped. A widget's lengths in canvas units (look, outline, font
//     size) become pixels at the canvas's scale, and a widget under a Button is drawn in the
//     button's state (ButtonLook.h: pressed scaled and tinted, disabled tinted).
// SkinnedMeshRenderers are not drawn yet. Which components those are is kept from frame to
// frame while the hierarchy stands still (SceneRenderables.h); their flags, poses, colours
// and texts are read anew every time. World matrices come from the transforms' kept frames
// (Transform::LocalToWorld), so a steady object costs no matrix products.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/MaterialColors.h"

namespace engine {

struct DrawListOptions {
  Color defaultSky{0.55f, 0.75f, 0.92f, 1.0f};
  std::string waterMaterial = "Water";
  Color defaultWater{0.10f, 0.35f, 0.55f, 1.0f};
  float waterSize = 80.0f;  // world units along each side
  int waterCells = 64;      // cells along each side
  Vector3 lightDirection{0.3f, -1.0f, 0.4f};
};

DrawList BuildDrawList(MaterialColors& colors, const DrawListOptions& options = {});
// Builds into `list`, reusing its buffers (what the renderer does every frame).
void BuildDrawList(DrawList& list, MaterialColors& colors, const DrawListOptions& options = {});

}  // namespace engine
