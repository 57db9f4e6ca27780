#pragma once
// MeshClip: an image's triangles cut down to a convex polygon (namespace render), for pictures
// that show only one side of a cut (platform::ui::SpriteClip).
//
//   auto shown = MeshClip::ToPolygon(ImageMesh::Build(image), clip.Polygon());
//
// Texture coordinates are interpolated along the cut edges, so the picture stays in place.
// An empty polygon keeps the triangles as they are; one of fewer than 3 points keeps none.
//
// Rules: pure.

#include <vector>

#include "platform/engine/Vector.h"
#include "render/ImageMesh.h"

namespace render {

class MeshClip {
public:
    static std::vector<MeshVertex> ToPolygon(const std::vector<MeshVertex>& triangles,
                                             const std::vector<platform::engine::Vector2>& polygon);
};

}  // namespace render
