#pragma once
// MeshRenderer: a renderer that shows one mesh, described by its name and local box
// (MeshDescription). Its bounds are the mesh's box carried by the object's transform. Without
// a mesh (at creation, or after ClearMesh) it has nothing to draw: LocalBounds is false and
// WorldBounds is a zero box at the object's position. A model only: nothing draws it yet.

#include <cstdint>
#include <string>

#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshDescription.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  void SetMesh(MeshDescription mesh);
  void ClearMesh();
  bool HasMesh() const { return hasMesh_; }
  // The current mesh (an empty description without one).
  const MeshDescription& Mesh() const { return mesh_; }

  bool LocalBounds(Bounds& bounds) const override;

  // The built-in mesh the renderer draws for the mesh's name (BuiltInMeshNamed), found once
  // per SetMesh.
  BuiltInMesh BuiltInKind() const { return kind_; }

  // The scene walk's memo of the material's colour: it holds while `material` is `name` and
  // the walk's colour lookup is at `generation` (MaterialColors::Generation). Scratch of the
  // walk, kept here so that a steady frame needs no name lookup per mesh.
  struct ColorMemo {
    std::uint64_t generation = 0;
    std::string name;
    Color color;
    MaterialSurface surface = MaterialSurface::Flat;
  };
  ColorMemo& MaterialMemo() const { return memo_; }

 private:
  MeshDescription mesh_;
  bool hasMesh_ = false;
  BuiltInMesh kind_ = BuiltInMesh::Box;
  mutable ColorMemo memo_;
};

}  // namespace engine
