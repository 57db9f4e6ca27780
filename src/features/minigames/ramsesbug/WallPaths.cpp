/*
 * Turns the two escaped texts describing the fall into positions per bug and hit marks per frame.
 * Both readers go through ParseArray, then check the shape entry by entry and build their list
 * locally. The result receives its value only once the whole text has been read, so a refused text
 * yields a problem and no partial list.
 */
#include "features/minigames/ramsesbug/WallPaths.h"

#include <exception>

#include "foundation/EscapeSequences.h"
#include "foundation/json/JsonValue.h"

namespace features::minigames::RamsesBug {

namespace {

using foundation::json::Value;

std::optional<Value> ParseArray(std::string_view text, std::string& problem) {
    // Unescaping has to come first, because the JSON parser expects the plain text.
    const auto unescaped = foundation::EscapeSequences::Unescape(text);
    if (!unescaped) {
        problem = "an escape that cannot be read";
        return std::nullopt;
    }
    // Parse errors that derive from std::exception become a problem text here, so the readers
    // report them in their result instead of throwing.
    try {
        auto value = Value::Parse(*unescaped);
        if (!value.IsArray()) {
            problem = "no JSON array";
            return std::nullopt;
        }
        return value;
    } catch (const std::exception& e) {
        problem = std::string("no JSON: ") + e.what();
        return std::nullopt;
    }
}

// A coordinate: a whole number within 32 bits, so that its negation is defined.
bool IsCoordinate(const Value& value) {
    // The type is tested before the number is read, so a fraction or a string makes the frame one
    // without a position.
    if (value.GetType() != Value::Type::Integer) {
        return false;
    }
    const auto n = value.AsInt64();
    // The range is symmetric: -2147483648 is refused although it fits 32 bits.
    return n >= -2147483647 && n <= 2147483647;
}

}  // namespace

platform::engine::Vector3 WallPaths::ToLocal(std::int64_t x, std::int64_t y) {
    const float px = static_cast<float>(x) * Scale;
    // The y axis is flipped, so a growing y moves the bug down: [10, 20] becomes about (7.75,
    // -15.5, 0). The multiplication stays in float and is widened only afterwards; computing in
    // double would give slightly different positions.
    const float py = static_cast<float>(-y) * Scale;
    return {static_cast<double>(px), static_cast<double>(py), 0};
}

WallPaths::Result<std::vector<WallPaths::Path>> WallPaths::ReadPaths(std::string_view text) {
    Result<std::vector<Path>> result;
    const auto array = ParseArray(text, result.problem);
    if (!array) {
        return result;
    }
    std::vector<Path> paths;
    paths.reserve(array->Size());
    for (std::size_t i = 0; i < array->Size(); ++i) {
        const Value frames = array->At(i);
        if (!frames.IsArray()) {
            result.problem = "path " + std::to_string(i) + " is no array";
            return result;
        }
        Path path;
        path.reserve(frames.Size());
        for (std::size_t f = 0; f < frames.Size(); ++f) {
            const Value frame = frames.At(f);
            if (frame.IsArray() && frame.Size() == 2 && IsCoordinate(frame.At(0)) &&
                IsCoordinate(frame.At(1))) {
                path.emplace_back(ToLocal(frame.At(0).AsInt64(), frame.At(1).AsInt64()));
            } else {
                // An unreadable frame still takes its place in the list, so later frames keep
                // their index. [[0,0],null,[5,0]] gives three entries with the middle one empty.
                path.emplace_back(std::nullopt);
            }
        }
        paths.push_back(std::move(path));
    }
    result.value = std::move(paths);
    return result;
}

WallPaths::Result<std::vector<bool>> WallPaths::ReadCollisions(std::string_view text) {
    Result<std::vector<bool>> result;
    const auto array = ParseArray(text, result.problem);
    if (!array) {
        return result;
    }
    std::vector<bool> marks;
    marks.reserve(array->Size());
    for (std::size_t i = 0; i < array->Size(); ++i) {
        const Value hits = array->At(i);
        if (!hits.IsArray()) {
            result.problem = "frame " + std::to_string(i) + " is no array";
            return result;
        }
        // Only whether the frame has hits is kept, not which: [[],[3],[1,2]] gives false, true,
        // true. An empty outer array is read as an empty list, not refused.
        marks.push_back(hits.Size() > 0);
    }
    result.value = std::move(marks);
    return result;
}

}  // namespace features::minigames::RamsesBug
