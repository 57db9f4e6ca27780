#pragma once
// ScriptedPlayer: walks the client like a player, one PlayStep after another, through the
// platform's EventSystem (namespace app). Each step writes "Step N: <step>" when it starts;
// a step that cannot be done writes "Step N failed: <why>" and the play ends with code 4.
//
//   ScriptedPlayer player(steps, write, screenshot);
//   while (!player.Finished()) { loop.RunFrame(); player.Tick(); }
//   return player.ExitCode();
//
// What counts: a scene once a scene of that address is loaded with an active root (and, when
// the scenes manager runs and has a handle of that address, the handle is activated); an
// object once it is active and a raycast at its centre hits it or something below it; a
// text once an active label on a drawn canvas, not fully transparent, contains it. A name
// matches an object's name, a path ("Parent/Child") names objects from a scene root; the
// first active match in hierarchy order (scenes by load order) wins.
// A tap presses and releases at the object's screen centre, so whatever covers it gets the
// tap, as on a phone; an object a touch cannot reach inside a scroll view is first scrolled to
// the view's centre (once, "Scrolled X into view in <view>"). A drag may name a scroll view:
// it starts at the centre, or on the first of its items a touch reaches. A drag presses at the
// centre, moves every frame along the line by `by` over its seconds and releases at the end. Typing
// goes to the selected input field; with none, each character taps the screen's own key for it, one
// a tick, as a player would
// ("Key_S" for s or S, "Key_7", "Key_Space"). Screenshots go through the installed hook;
// one that cannot be written ends the play with code 1.
//
// Rules: main thread only. Tick between frames (never inside one); time is the engine's
// unscaled time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace platform::engine {
class Object;
}

namespace app {

class ScriptedPlayer {
public:
    static constexpr int kStepFailed = 4;
    static constexpr int kScreenshotFailed = 1;

    using Writer = std::function<void(const std::string& line)>;
    using Screenshotter =
        std::function<bool(const std::filesystem::path& file, std::string* error)>;

    ScriptedPlayer(std::vector<PlayStep> steps, Writer writer, Screenshotter screenshot);

    void Tick();
    bool Finished() const { return _exitCode.has_value(); }
    // 0 after the last step, 4 when a step failed, 1 when a screenshot was not written.
    int ExitCode() const { return _exitCode.value_or(0); }

    // --- What the steps look for (public for the player's tests)
    static platform::engine::Object* FindObject(const std::string& nameOrPath);
    // Every shown object the name or path matches, in hierarchy order.
    static std::vector<platform::engine::Object*> FindObjects(const std::string& nameOrPath);
    static bool IsHit(const platform::engine::Object& object);
    static bool IsSceneOpen(const std::string& address);
    static bool IsTextShown(const std::string& text);

private:
    // The step's object: the one match, or the "index"-th; none when several match without an
    // index, or with an index past the matches (`ambiguity` then says why).
    static platform::engine::Object* PickObject(const PlayStep& step, std::string* ambiguity);
    // True when the current step is done (the next one may start at once).
    bool Run(const PlayStep& step);
    bool Reached(const PlayStep& step) const;
    void Fail(const std::string& why, int code = kStepFailed);
    // Moves the scroll view above the object so that the object sits at its centre; the scroll
    // view's path, or "" when there is none or the object lies inside the view already.
    static std::string ScrollIntoView(const platform::engine::Object& object);
    // Asks every shown list that parks objects (ui::player::ParkedObjects) to bring back one of
    // that name; the path of the list that did, or "" when none did.
    static std::string RevealParked(const std::string& name);
    // Taps the on-screen key of the step's next character; true once all are typed.
    bool TypeOnKeys(const PlayStep& step);

    std::vector<PlayStep> _steps;
    Writer _write;
    Screenshotter _screenshot;
    std::size_t _index = 0;
    bool _started = false;
    double _stepStart = 0;
    // A drag under way: its start point and whether the press was sent.
    std::optional<platform::engine::Vector2> _dragFrom;
    // The scroll view a drag moves: stopped when the drag lifts, so a drag places the view
    // where its pointer ended, whatever the frame times were.
    platform::engine::Ref<platform::ui::ScrollRect> _dragged;
    // tap: the object's scroll view was moved to bring it into sight.
    bool _scrolled = false;
    // tap: a list was asked to bring a parked object of that name back.
    bool _revealed = false;
    // type on on-screen keys: the characters tapped so far.
    std::size_t _typed = 0;
    // key: the frame the step's keys went down in.
    std::optional<std::int64_t> _keysDownFrame;
    std::optional<int> _exitCode;
};

}  // namespace app
