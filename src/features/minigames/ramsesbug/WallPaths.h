#pragma once
// WallPaths: the readers of the backend's fall of the bugs (namespace
// features::minigames::RamsesBug). Both texts arrive escaped and are unescaped first
// (foundation::EscapeSequences).
//
//   paths       [[[0,0],[10,20],null],[[5,0]]]  one list of frames per bug; a frame is [x, y]
//               of two integers or anything else (no new position); lists may differ in length
//   collisions  [[],[3],[],[1,2]]               one array per frame; a non-empty one is a hit
//
// A point [x, y] (whole numbers within 32 bits) is the local position (x * 0.775f,
// -y * 0.775f, 0) in single precision.
// A text that does not unescape, is no JSON or breaks the shape (a path or a frame of hits
// that is no array) is refused with a problem for the log.
//
// Rules: stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace features::minigames::RamsesBug {

struct WallPaths {
    using Path = std::vector<std::optional<platform::engine::Vector3>>;

    static constexpr float Scale = 0.775f;

    template <class T>
    struct Result {
        std::optional<T> value;
        std::string problem;  // why it was refused; empty when read
    };

    static Result<std::vector<Path>> ReadPaths(std::string_view text);
    static Result<std::vector<bool>> ReadCollisions(std::string_view text);
    static platform::engine::Vector3 ToLocal(std::int64_t x, std::int64_t y);
};

}  // namespace features::minigames::RamsesBug
