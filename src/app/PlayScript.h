#pragma once
// PlayScript: the steps of a scripted player, read from a JSON list (namespace app).
//
//   [{"waitFor": {"scene": "common/scenes/Error"}, "timeout": 20},
//    {"tap": "Error/Ok Button"},
//    {"drag": "Lobby/Games", "by": [-400, 0], "seconds": 0.5},
//    {"wait": 2}, {"screenshot": "lobby.png"}, {"expect": {"text": "Welcome"}}]
//
//   PlayScript::Parsed play = PlayScript::Parse(text);
//   if (!play.error.empty()) ...            // "step 2: \"tap\" needs a name or path"
//
// Steps: wait SECONDS; waitFor {scene | object | text} with "timeout" (default 10 s); tap
// NAME_OR_PATH (waits like waitFor an object, "timeout" as there; a name or path that several
// shown objects match needs "index", 0 the first in hierarchy order); drag NAME_OR_PATH "by"
// [DX, DY] screen pixels over "seconds" (default 0.3); type TEXT into the selected input
// field; screenshot FILE; expect {text | scene} (checked at once); key "LeftAlt+F+4" holds the
// keys together for "seconds" (default 0.2), then lets them go; list {} writes the tappable
// objects of the screen (TappableObjects). A step is one object with one
// of these keys and only the
// options its kind takes; step indexes in errors count from 1.
//
// Rules: pure; any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/input/Input.h"

namespace app {

struct PlayStep {
    enum class Kind { Wait, WaitFor, Tap, Drag, Type, Screenshot, Expect, Key, List };
    enum class Target { Scene, Object, Text };

    Kind kind = Kind::Wait;
    Target target = Target::Object;
    // The scene address, object name or path, text, or file the step names.
    std::string value;
    // wait: how long; drag: how long the finger moves.
    double seconds = 0;
    double timeout = 10;
    // tap, drag: which of the objects the name or path matches (0 the first, in hierarchy
    // order); none: the name must match one object only.
    std::optional<int> index;
    platform::engine::Vector2 by;
    // key: the keys held together.
    std::vector<platform::input::Key> keys;
    // The step as written (compact JSON), for the player's lines.
    std::string text;
};

class PlayScript {
public:
    static constexpr double kDefaultTimeout = 10;
    static constexpr double kDefaultDragSeconds = 0.3;
    static constexpr double kDefaultKeySeconds = 0.2;

    struct Parsed {
        std::vector<PlayStep> steps;
        // Empty when the play is good.
        std::string error;
    };

    static Parsed Parse(std::string_view json);
    static Parsed Load(const std::filesystem::path& file);
    static PlayStep Tap(const std::string& nameOrPath);
    static PlayStep Screenshot(const std::filesystem::path& file);
    static PlayStep List();
};

}  // namespace app
