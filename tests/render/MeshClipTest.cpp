/*
 * Cuts one textured quad to several polygons and checks the area that remains and the texture
 * coordinates of each resulting vertex. The clipped mesh is read as a plain list of triangles,
 * three vertices each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/MeshClip.h"

namespace render {
namespace {

using platform::engine::Vector2;

// Half the cross product of two edges is a triangle's area; the absolute value makes winding
// irrelevant. Overlapping triangles count twice, so doubled output shows up as too large an area.
double Area(const std::vector<MeshVertex>& triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto& a = triangles[i];
        const auto& b = triangles[i + 1];
        const auto& c = triangles[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(MeshClipTest, TrianglesAreCutToThePolygonAndKeepTheirPicture) {
    // A 10 x 10 quad, u along x and v along y.
    const std::vector<MeshVertex> quad{{0, 0, 0, 0}, {0, 10, 0, 1},  {10, 10, 1, 1},
                                       {0, 0, 0, 0}, {10, 10, 1, 1}, {10, 0, 1, 0}};
    // An empty polygon means no clipping, while two points enclose nothing. The corner triangle
    // has legs of 5, so 5 x 5 / 2 = 12.5.
    struct Case {
        const char* name;
        std::vector<Vector2> polygon;
        double area;
    } cases[] = {
        {"no polygon keeps all", {}, 100},
        {"the left half", {{0, 0}, {5, 0}, {5, 10}, {0, 10}}, 50},
        {"clockwise points clip alike", {{0, 10}, {5, 10}, {5, 0}, {0, 0}}, 50},
        {"a corner triangle", {{5, 10}, {10, 10}, {10, 5}}, 12.5},
        {"beyond the quad", {{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}, 100},
        {"two points show nothing", {{0, 0}, {10, 10}}, 0},
    };
    for (const auto& c : cases) {
        const auto clipped = MeshClip::ToPolygon(quad, c.polygon);
        EXPECT_NEAR(Area(clipped), c.area, 1e-9) << c.name;
        // A new vertex cut at x = 5 must carry u = 0.5, or the picture would shift.
        for (const auto& v : clipped) {
            EXPECT_NEAR(v.u, v.x / 10, 1e-9) << c.name << ": the picture stays in place";
            EXPECT_NEAR(v.v, v.y / 10, 1e-9) << c.name;
        }
    }
}

}  // namespace
}  // namespace render
