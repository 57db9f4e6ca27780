/*
 * Turns an image's rect, sprite and fill settings into a flat list of triangles. Build works out
 * the sprite's texture rect once and picks one builder by image type; the builders append to the
 * same vector. Positions and texture coordinates are interpolated with the same fractions in At,
 * so cutting a shape cuts its picture instead of squeezing it. Fractions run from the lower left,
 * while texture v runs from the top, and UvOf does that flip.
 */
#include "render/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace render {
namespace {

using platform::ui::FillMethod;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::Rect;
using platform::ui::Sprite;

constexpr double kPi = std::numbers::pi;

// The sprite's rect in texture coordinates: u0, v0 at its lower left, u1, v1 at its upper right.
struct UvRect {
    // v0 is larger than v1 because v counts from the texture's top row; the defaults span the
    // whole texture.
    double u0 = 0;
    double v0 = 1;
    double u1 = 1;
    double v1 = 0;
};

// In a 100 x 200 texture, a sprite rect at (10, 20) of 30 x 40 gives u 0.1..0.4 and v 0.9..0.7. A
// missing sprite or an empty texture gives the whole range, which also avoids dividing by zero.
UvRect UvOf(const Sprite* sprite) {
    if (!sprite || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) {
        return {};
    }
    const double w = sprite->textureWidth;
    const double h = sprite->textureHeight;
    return {sprite->rect.x / w, 1 - sprite->rect.y / h, sprite->rect.XMax() / w,
            1 - sprite->rect.YMax() / h};
}

// A point at the fractions (s, t) of a rect, with the texture coordinate at the same fractions.
MeshVertex At(const Rect& r, const UvRect& uv, double s, double t) {
    return {r.x + r.width * s, r.y + r.height * t, uv.u0 + (uv.u1 - uv.u0) * s,
            uv.v0 + (uv.v1 - uv.v0) * t};
}

// The corners go lower left, upper left, upper right, lower right, and both triangles share the
// diagonal from a to c.
void Quad(std::vector<MeshVertex>& out, const Rect& r, const UvRect& uv, double s0, double t0,
          double s1, double t1) {
    const MeshVertex a = At(r, uv, s0, t0);
    const MeshVertex b = At(r, uv, s0, t1);
    const MeshVertex c = At(r, uv, s1, t1);
    const MeshVertex d = At(r, uv, s1, t0);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Cuts the rect and the sprite at the border lines into a 3 x 3 grid. Corners keep their size,
// edges stretch along one axis and the middle along both.
void Sliced(std::vector<MeshVertex>& out, const Rect& r, const Sprite& sprite, const UvRect& uv) {
    const double upp = sprite.UnitsPerPixel();
    double left = sprite.border.left * upp;
    double right = sprite.border.right * upp;
    double bottom = sprite.border.bottom * upp;
    double top = sprite.border.top * upp;
    // Borders wider than the rect shrink together, as the sprite would look squeezed.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a rect 40 wide get k = 40 / 60 and become 20 each, which leaves
        // the middle column no width.
        const double k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const double k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const double sw = sprite.rect.width;
    const double sh = sprite.rect.height;
    const std::array<double, 4> xs = {r.x, r.x + left, r.XMax() - right, r.XMax()};
    const std::array<double, 4> ys = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
    // Texture cuts use the border in sprite pixels, not the shrunk size, so a squeezed border
    // still shows its whole picture: a left border of 20 in a sprite 100 wide cuts at 0.2.
    const std::array<double, 4> us = {0, sw > 0 ? sprite.border.left / sw : 0,
                                      sw > 0 ? 1 - sprite.border.right / sw : 1, 1};
    const std::array<double, 4> vs = {0, sh > 0 ? sprite.border.bottom / sh : 0,
                                      sh > 0 ? 1 - sprite.border.top / sh : 1, 1};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Columns or rows without extent, from a zero border or from borders that fill the
            // rect, would give flat triangles.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            const Rect patch{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            const UvRect patchUv{uv.u0 + (uv.u1 - uv.u0) * us[i], uv.v0 + (uv.v1 - uv.v0) * vs[j],
                                 uv.u0 + (uv.u1 - uv.u0) * us[i + 1],
                                 uv.v0 + (uv.v1 - uv.v0) * vs[j + 1]};
            Quad(out, patch, patchUv, 0, 0, 1, 1);
        }
    }
}

void Tiled(std::vector<MeshVertex>& out, const Rect& r, const Sprite& sprite, const UvRect& uv) {
    const double tileW = sprite.rect.width * sprite.UnitsPerPixel();
    const double tileH = sprite.rect.height * sprite.UnitsPerPixel();
    // A tile without size would never move the loops below forward.
    if (tileW <= 0 || tileH <= 0) {
        return;
    }
    int tiles = 0;
    // The small tolerance keeps rounding from adding a sliver of a tile at the far edge.
    for (double y = r.y; y < r.YMax() - 1e-9; y += tileH) {
        for (double x = r.x; x < r.XMax() - 1e-9; x += tileW) {
            if (++tiles > ImageMesh::kMaxTiles) {
                return;
            }
            // In a rect 250 wide with tiles of 100, the third tile starts at 200 and gets s = 0.5.
            // Quad receives the full tile rect and cuts position and texture alike.
            const double s = std::min(1.0, (r.XMax() - x) / tileW);
            const double t = std::min(1.0, (r.YMax() - y) / tileH);
            Quad(out, {x, y, tileW, tileH}, uv, 0, 0, s, t);
        }
    }
}

// Where the ray from `c` at `angle` leaves the unit square.
std::array<double, 2> RayToSquare(std::array<double, 2> c, double angle) {
    // t becomes the distance to the nearest side the ray is heading for. A direction component
    // near zero never reaches its pair of sides and is skipped, which avoids a huge or undefined
    // quotient. From (0.5, 0.5) at angle 0, t is 0.5 and the result (1, 0.5).
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    double t = 1e9;
    if (dx > 1e-12)
        t = std::min(t, (1 - c[0]) / dx);
    if (dx < -1e-12)
        t = std::min(t, -c[0] / dx);
    if (dy > 1e-12)
        t = std::min(t, (1 - c[1]) / dy);
    if (dy < -1e-12)
        t = std::min(t, -c[1] / dy);
    // Clamping removes rounding errors that would put the point just outside the rect.
    return {std::clamp(c[0] + dx * t, 0.0, 1.0), std::clamp(c[1] + dy * t, 0.0, 1.0)};
}

// Builds a fan around a hub in the unit square, which At then stretches to the rect; angles are
// therefore those of the square, not of a wide or tall rect.
void Radial(std::vector<MeshVertex>& out, const Rect& r, const UvRect& uv, const Image& image) {
    const int origin = image.FillOrigin();
    const double amount = image.FillAmount();
    std::array<double, 2> centre{0.5, 0.5};
    double start = 0;
    double sweep = 0;
    // Angles grow counterclockwise with y up, so a clockwise fill sweeps by negative angles.
    const double sign = image.FillClockwise() ? -1 : 1;
    switch (image.GetFillMethod()) {
        case FillMethod::Radial90: {
            static constexpr std::array<std::array<double, 2>, 4> corners = {
                {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            static constexpr std::array<double, 4> inward = {45, -45, -135, 135};
            centre = corners[static_cast<std::size_t>(origin & 3)];
            // inward points from the corner to the square's middle, and the fill starts half a
            // quarter turn to one side of it. Origin 0 clockwise starts at 45 + 45 = 90 degrees,
            // straight up, and sweeps towards 0.
            start = (inward[static_cast<std::size_t>(origin & 3)] - sign * 45) * kPi / 180;
            sweep = sign * amount * kPi / 2;
            break;
        }
        case FillMethod::Radial180: {
            static constexpr std::array<std::array<double, 2>, 4> edges = {
                {{0.5, 0}, {0, 0.5}, {0.5, 1}, {1, 0.5}}};
            static constexpr std::array<double, 4> inward = {90, 0, -90, 180};
            centre = edges[static_cast<std::size_t>(origin & 3)];
            // Same scheme with a half turn: origin 0 clockwise starts at 90 + 90 = 180 degrees and
            // passes over the top.
            start = (inward[static_cast<std::size_t>(origin & 3)] - sign * 90) * kPi / 180;
            sweep = sign * amount * kPi;
            break;
        }
        default: {
            // The full circle starts at the middle of a side; origin 0 starts at the bottom, -90
            // degrees.
            static constexpr std::array<double, 4> starts = {-90, 0, 90, 180};
            start = starts[static_cast<std::size_t>(origin & 3)] * kPi / 180;
            sweep = sign * amount * 2 * kPi;
            break;
        }
    }
    if (std::abs(sweep) < 1e-9) {
        return;
    }
    // Sample the sweep's ends and every square corner inside it: between two samples the
    // square's edge is straight, so the fan is exact.
    std::vector<double> steps = {0, 1};
    for (const auto& corner :
         std::array<std::array<double, 2>, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}) {
        const double dx = corner[0] - centre[0];
        const double dy = corner[1] - centre[1];
        // For Radial90 one corner is the hub itself and has no direction.
        if (std::abs(dx) < 1e-12 && std::abs(dy) < 1e-12) {
            continue;
        }
        // Brings the angle from start to the corner into one turn in the sweep's own direction.
        // The inner fmod can leave a negative value, hence the added turn and the second fmod.
        double delta = std::atan2(dy, dx) - start;
        if (sweep > 0) {
            delta = std::fmod(std::fmod(delta, 2 * kPi) + 2 * kPi, 2 * kPi);
        } else {
            delta = -std::fmod(std::fmod(-delta, 2 * kPi) + 2 * kPi, 2 * kPi);
        }
        // The corner's place as a fraction of the sweep. For a clockwise circle from the bottom at
        // amount 0.5, the sweep is -180 degrees: the lower left corner lies at -45, so 0.25, the
        // upper left at -135, so 0.75, and the upper right at -225, so 1.25, which is dropped. The
        // fan then has three triangles.
        const double step = delta / sweep;
        if (step > 0 && step < 1) {
            steps.push_back(step);
        }
    }
    // Corners were added in table order; the fan needs neighbouring samples next to each other.
    std::sort(steps.begin(), steps.end());
    const MeshVertex hub = At(r, uv, centre[0], centre[1]);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const auto a = RayToSquare(centre, start + sweep * steps[i]);
        const auto b = RayToSquare(centre, start + sweep * steps[i + 1]);
        out.insert(out.end(), {hub, At(r, uv, a[0], a[1]), At(r, uv, b[0], b[1])});
    }
}

// Origin 1 fills from the far side: amount 0.25 keeps the fractions 0.75..1 instead of 0..0.25.
// Other methods go to Radial.
void Filled(std::vector<MeshVertex>& out, const Rect& r, const UvRect& uv, const Image& image) {
    const double amount = image.FillAmount();
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            image.FillOrigin() == 1 ? Quad(out, r, uv, 1 - amount, 0, 1, 1)
                                    : Quad(out, r, uv, 0, 0, amount, 1);
            return;
        case FillMethod::Vertical:
            image.FillOrigin() == 1 ? Quad(out, r, uv, 0, 1 - amount, 1, 1)
                                    : Quad(out, r, uv, 0, 0, 1, amount);
            return;
        default:
            Radial(out, r, uv, image);
            return;
    }
}

}  // namespace

std::vector<MeshVertex> ImageMesh::Build(const Image& image) {
    std::vector<MeshVertex> out;
    const Sprite* sprite = image.GetSprite().get();
    const UvRect uv = UvOf(sprite);
    const Rect whole = image.GetRectTransform().GetRect();
    // Without a sprite, type and fill amount are ignored and the whole rect is covered.
    if (!sprite) {
        Quad(out, whole, uv, 0, 0, 1, 1);
        return out;
    }
    switch (image.Type()) {
        case ImageType::Simple:
            Quad(out, image.DrawingRect(), uv, 0, 0, 1, 1);
            break;
        case ImageType::Sliced:
            // Without borders the nine patches would collapse to the middle one, so a single quad
            // does the same.
            if (sprite->border == platform::ui::SpriteBorder{}) {
                Quad(out, whole, uv, 0, 0, 1, 1);
            } else {
                Sliced(out, whole, *sprite, uv);
            }
            break;
        case ImageType::Tiled:
            Tiled(out, whole, *sprite, uv);
            break;
        case ImageType::Filled:
            Filled(out, image.DrawingRect(), uv, image);
            break;
    }
    return out;
}

}  // namespace render
