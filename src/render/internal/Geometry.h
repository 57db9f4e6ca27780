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

inline void Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                 const std::vector<SDL_Vertex>& triangles) {
    if (!triangles.empty()) {
        SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()),
                           nullptr, 0);
    }
}

}  // namespace render::internal
