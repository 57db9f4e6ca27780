#pragma once
// ImageMesh: the triangles an Image shows, in its rect transform's local space, with texture
// coordinates (namespace render). No drawing here: the renderer maps the points to the screen.
//
//   std::vector<MeshVertex> triangles = ImageMesh::Build(image);   // 3 vertices per triangle
//
// Types: Simple (DrawingRect, so preserve-aspect shows), Sliced (nine patches; the sprite's
// borders times UnitsPerPixel stay unstretched and shrink together when the rect is smaller),
// Tiled (whole tiles of the sprite's size from the lower left, the last ones cut), Filled
// (Horizontal and Vertical as a cut quad; the radial methods as a fan around the corner, the
// edge's middle or the centre, in the rect's normalised space). Without a sprite the
// coordinates are 0..1 over the rect (a plain colour). Texture coordinates are 0..1 with v
// from the texture's top row.
//
// Rules: pure; tiling stops at kMaxTiles tiles.

#include <vector>

namespace platform::ui {
class Image;
}

namespace render {

struct MeshVertex {
    double x = 0;
    double y = 0;
    double u = 0;
    double v = 0;
};

class ImageMesh {
public:
    static constexpr int kMaxTiles = 4096;

    static std::vector<MeshVertex> Build(const platform::ui::Image& image);
};

}  // namespace render
