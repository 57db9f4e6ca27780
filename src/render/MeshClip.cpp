/*
 * Cuts the triangles of an image mesh by the edges of a convex polygon, one edge after another.
 * ToPolygon takes the polygon's winding from SignedArea, then KeepInside trims the shape, using
 * Side to judge points and Between to make new corners. What is left stays convex, so a fan turns
 * it back into triangles. Nothing is kept between calls.
 */
#include "render/MeshClip.h"

namespace render {

namespace {

using platform::engine::Vector2;

// Positive when p lies left of a to b with y up: a (0,0), b (10,0) and p (5,3) give 30.
double Side(Vector2 a, Vector2 b, const MeshVertex& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

MeshVertex Between(const MeshVertex& p, const MeshVertex& q, double t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t,
            p.v + (q.v - p.v) * t};
}

// The part of the convex shape on the polygon's inner side of edge a-b (Sutherland-Hodgman).
std::vector<MeshVertex> KeepInside(const std::vector<MeshVertex>& shape, Vector2 a, Vector2 b,
                                   double orientation) {
    std::vector<MeshVertex> kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const MeshVertex& p = shape[i];
        const MeshVertex& q = shape[(i + 1) % shape.size()];
        const double sp = Side(a, b, p) * orientation;
        const double sq = Side(a, b, q) * orientation;
        if (sp >= 0) {
            kept.push_back(p);
        }
        // p and q lie on different sides here, so sp - sq is not zero; sp 3 and sq -1 cut at t
        // 0.75.
        if ((sp >= 0) != (sq >= 0)) {
            kept.push_back(Between(p, q, sp / (sp - sq)));
        }
    }
    return kept;
}

double SignedArea(const std::vector<Vector2>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

}  // namespace

std::vector<MeshVertex> MeshClip::ToPolygon(const std::vector<MeshVertex>& triangles,
                                            const std::vector<Vector2>& polygon) {
    if (polygon.empty()) {
        return triangles;
    }
    const double area = polygon.size() < 3 ? 0 : SignedArea(polygon);
    // Points on one line enclose nothing and have no winding to go by.
    if (area == 0) {
        return {};
    }
    // Flips Side for a clockwise polygon, so inside is >= 0 for both windings.
    const double orientation = area > 0 ? 1 : -1;
    std::vector<MeshVertex> out;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::vector<MeshVertex> shape{triangles[t], triangles[t + 1], triangles[t + 2]};
        for (std::size_t i = 0; i < polygon.size() && shape.size() >= 3; ++i) {
            shape = KeepInside(shape, polygon[i], polygon[(i + 1) % polygon.size()], orientation);
        }
        // A shape of n corners gives n - 2 triangles; one with fewer than 3 gives none.
        for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
            out.push_back(shape[0]);
            out.push_back(shape[i]);
            out.push_back(shape[i + 1]);
        }
    }
    return out;
}

}  // namespace render
