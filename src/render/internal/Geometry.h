#pragma once
// Triangles for SDL_RenderGeometry from points already in output pixels, and colour
// conversion. Internal to the renderer (the only headers that include SDL).

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Vector.h"

namespace render::internal {

inline SDL_Color ToSdl(platform::engine::Color c, double alpha) {
    const auto channel = [](double v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

inline SDL_Vertex Vertex(platform::engine::Vector2 pixel, SDL_Color color, double u, double v) {
    return {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
            color,
            {static_cast<float>(u), static_cast<float>(v)}};
}

// A textured quad (lower left, upper left, upper right, lower right, in output pixels) as
// triangles. SDL's software renderer copies two triangles that form an axis-aligned rectangle as
// a plain blit, which loses a quarter turn; a turned quad is four triangles around its centre.
inline std::vector<SDL_Vertex> Quad(const SDL_Vertex& ll, const SDL_Vertex& ul,
                                    const SDL_Vertex& ur, const SDL_Vertex& lr) {
    const bool upright = ll.position.x == ul.position.x && ul.position.y < ll.position.y &&
                         ll.position.x < lr.position.x;
    if (upright) {
        return {ll, ul, ur, ll, ur, lr};
    }
    const auto mid = [&](auto field) {
        return static_cast<Uint8>((field(ll) + field(ul) + field(ur) + field(lr) + 2) / 4);
    };
    SDL_Vertex centre;
    centre.position = {(ll.position.x + ul.position.x + ur.position.x + lr.position.x) / 4,
                       (ll.position.y + ul.position.y + ur.position.y + lr.position.y) / 4};
    centre.tex_coord = {(ll.tex_coord.x + ul.tex_coord.x + ur.tex_coord.x + lr.tex_coord.x) / 4,
                        (ll.tex_coord.y + ul.tex_coord.y + ur.tex_coord.y + lr.tex_coord.y) / 4};
    centre.color = {mid([](const SDL_Vertex& v) { return int{v.color.r}; }),
                    mid([](const SDL_Vertex& v) { return int{v.color.g}; }),
                    mid([](const SDL_Vertex& v) { return int{v.color.b}; }),
                    mid([](const SDL_Vertex& v) { return int{v.color.a}; })};
    return {centre, ll, ul, centre, ul, ur, centre, ur, lr, centre, lr, ll};
}

inline void Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                 const std::vector<SDL_Vertex>& triangles) {
    if (!triangles.empty()) {
        SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()),
                           nullptr, 0);
    }
}

}  // namespace render::internal
