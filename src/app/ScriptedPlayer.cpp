/*
 * Plays a list of steps against the running UI, finding objects by name or path and sending
 * pointer and key events to them. Tick hands the current step to Run, which returns true once the
 * step is complete and false when it needs another frame or has failed. Progress within a step is
 * kept in members that Tick clears before the next one, so a drag, held keys or typing can span
 * frames. While their target is missing, waitFor, tap and drag look again on later ticks until the
 * timeout; then Fail writes the reason and sets the exit code.
 */
#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string_view>

#include "app/TappableObjects.h"
#include "core/scenes/ScenesManager.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/player/ParkedObjects.h"

namespace app {
namespace {

using platform::engine::Loop;
using platform::engine::Object;
using platform::engine::Scene;
using platform::engine::Time;
using platform::engine::Vector2;
using platform::ui::EventSystem;

std::vector<Scene*> Scenes() {
    Loop* loop = Loop::Current();
    return loop ? loop->Scenes().LoadedScenes() : std::vector<Scene*>{};
}

// A trailing slash adds no part: "Lobby/Games/" gives Lobby and Games. A leading one gives an
// empty first part, which then has to match a root object's name.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');) {
        parts.push_back(part);
    }
    return parts;
}

// Depth first, parent before children, so the first match in hierarchy order wins. An inactive
// object ends the search of its whole branch.
Object* FindByName(Object& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (Object* child : object.Children()) {
        if (Object* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The path has to name each level: from a root, "Lobby/Games" matches Games directly under Lobby,
// not deeper. `at` is the part this object has to match and must be below parts.size(). Where
// siblings share a name, a dead end in one goes on to the next.
Object* FindByPath(Object& object, const std::vector<std::string>& parts, std::size_t at) {
    if (!object.ActiveInHierarchy() || object.Name() != parts[at]) {
        return nullptr;
    }
    if (at + 1 == parts.size()) {
        return &object;
    }
    for (Object* child : object.Children()) {
        if (Object* found = FindByPath(*child, parts, at + 1)) {
            return found;
        }
    }
    return nullptr;
}

// Goes on below a match too, so an object and its descendant of the same name count as two.
void CollectByName(Object& object, const std::string& name, std::vector<Object*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.Name() == name) {
        out.push_back(&object);
    }
    for (Object* child : object.Children()) {
        CollectByName(*child, name, out);
    }
}

void CollectByPath(Object& object, const std::vector<std::string>& parts, std::size_t at,
                   std::vector<Object*>& out) {
    if (!object.ActiveInHierarchy() || object.Name() != parts[at]) {
        return;
    }
    if (at + 1 == parts.size()) {
        out.push_back(&object);
        return;
    }
    for (Object* child : object.Children()) {
        CollectByPath(*child, parts, at + 1, out);
    }
}

bool IsAtOrBelow(const Object* object, const Object& top) {
    for (; object; object = object->Parent()) {
        if (object == &top) {
            return true;
        }
    }
    return false;
}

// The sizes are compared first because this form of std::equal reads as many characters from `b`
// as `a` has. The casts are needed since std::tolower is undefined for negative characters.
bool SameAddress(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The shown objects a script may have meant by `wanted`: a name that holds it (in any case),
// or the button whose label reads it ("OK" is a ContinueButton).
void CollectCandidates(const Object& object, const std::string& wanted,
                       std::vector<std::string>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    std::string name;
    if (Lower(object.Name()).find(wanted) != std::string::npos) {
        name = object.Name();
    } else if (const auto* text = object.GetComponent<platform::ui::Text>();
               text && Lower(text->PlainText()) == wanted) {
        // Starts at the text's own object and stops at the nearest button. The button's name is
        // what a script can use, so it is given along with the label; a label with no button above
        // adds nothing.
        for (const Object* up = &object; up; up = up->Parent()) {
            if (up->GetComponent<platform::ui::Button>()) {
                name = up->Name() + " (label \"" + text->PlainText() + "\")";
                break;
            }
        }
    }
    if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) {
        out.push_back(std::move(name));
    }
    for (const Object* child : object.Children()) {
        CollectCandidates(*child, wanted, out);
    }
}

// Why a tap or drag found nothing: the object is there but not on screen, or the names that
// come closest.
std::string MissingObject(const std::string& nameOrPath, const Object* found) {
    if (found) {
        return "; it is there but hidden, covered or off-screen";
    }
    // Only the last part of a path is compared: "Error/Ok Button" looks for "ok button". Without a
    // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string wanted = Lower(nameOrPath.substr(nameOrPath.rfind('/') + 1));
    std::vector<std::string> candidates;
    for (Scene* scene : Scenes()) {
        for (Object* root : scene->RootObjects()) {
            CollectCandidates(*root, wanted, candidates);
        }
    }
    // An empty `wanted`, as from a path that ends in a slash, is found in every name, so its
    // candidates say nothing.
    if (candidates.empty() || wanted.empty()) {
        return "";
    }
    constexpr std::size_t kShown = 5;
    std::string text = "; closest: ";
    for (std::size_t i = 0; i < std::min(candidates.size(), kShown); ++i) {
        text += (i > 0 ? ", " : "") + candidates[i];
    }
    return candidates.size() > kShown ? text + ", ..." : text;
}

// Starts at the parent, so a scroll view is not its own answer; a drag checks the object itself
// first. A disabled scroll view is passed over for one further up.
platform::ui::ScrollRect* ScrollViewAbove(const Object& object) {
    for (const Object* up = object.Parent(); up; up = up->Parent()) {
        if (auto* scroll = up->GetComponent<platform::ui::ScrollRect>();
            scroll && scroll->IsActiveAndEnabled()) {
            return scroll;
        }
    }
    return nullptr;
}

// The first object at or below `object`, in hierarchy order, that a touch at its centre
// reaches.
const Object* FirstReached(const Object& object) {
    if (ScriptedPlayer::IsHit(object)) {
        return &object;
    }
    for (const Object* child : object.Children()) {
        if (const Object* reached = FirstReached(*child)) {
            return reached;
        }
    }
    return nullptr;
}

// Where a drag of the object starts: its centre, or for a scroll view whose centre takes no
// touch, the first of its items a touch reaches.
std::optional<Vector2> DragPoint(const Object& object) {
    const Object* from = object.GetComponent<platform::ui::ScrollRect>()
                             ? FirstReached(object)
                             : (ScriptedPlayer::IsHit(object) ? &object : nullptr);
    return from ? EventSystem::ScreenPointOf(*from) : std::nullopt;
}

std::string Describe(PlayStep::Target target, const std::string& value) {
    switch (target) {
        case PlayStep::Target::Scene:
            return "scene " + value;
        case PlayStep::Target::Text:
            return "text \"" + value + "\"";
        default:
            return "object " + value;
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::vector<PlayStep> steps, Writer writer, Screenshotter screenshot)
    : _steps(std::move(steps)), _write(std::move(writer)), _screenshot(std::move(screenshot)) {}

// Takes the first match over the loaded scenes and ignores further ones, unlike PickObject. A
// slash anywhere makes the text a path from a root object; without one, a name at any depth
// matches.
Object* ScriptedPlayer::FindObject(const std::string& nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    const auto parts = Split(nameOrPath);
    if (isPath && parts.empty()) {
        return nullptr;
    }
    for (Scene* scene : Scenes()) {
        for (Object* root : scene->RootObjects()) {
            Object* found = isPath ? FindByPath(*root, parts, 0) : FindByName(*root, nameOrPath);
            if (found) {
                return found;
            }
        }
    }
    return nullptr;
}

// The search of FindObject with every match kept; a step's index counts positions in this list.
// Active objects that are covered or off-screen are included.
std::vector<Object*> ScriptedPlayer::FindObjects(const std::string& nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    const auto parts = Split(nameOrPath);
    std::vector<Object*> found;
    if (isPath && parts.empty()) {
        return found;
    }
    for (Scene* scene : Scenes()) {
        for (Object* root : scene->RootObjects()) {
            if (isPath) {
                CollectByPath(*root, parts, 0, found);
            } else {
                CollectByName(*root, nameOrPath, found);
            }
        }
    }
    return found;
}

// `ambiguity` is set when the index is too high or when several objects match without one. It is
// left alone when a step without an index matches nothing, and the callers then use MissingObject
// for the reason. The choice is made anew on each look, so an ambiguous name can still become
// clear before the timeout.
Object* ScriptedPlayer::PickObject(const PlayStep& step, std::string* ambiguity) {
    const auto found = FindObjects(step.value);
    // With three matches, index 2 gives the last one, while index 3 gives null and a reason.
    if (step.index) {
        if (*step.index < static_cast<int>(found.size())) {
            return found[*step.index];
        }
        *ambiguity = "; \"index\" " + std::to_string(*step.index) + " but it matches " +
                     std::to_string(found.size()) + " objects";
        return nullptr;
    }
    if (found.size() > 1) {
        constexpr std::size_t kShown = 3;
        std::string text = "; it matches " + std::to_string(found.size()) + " objects (";
        for (std::size_t i = 0; i < std::min(found.size(), kShown); ++i) {
            text += (i > 0 ? ", " : "") + found[i]->PathName();
        }
        *ambiguity =
            text + (found.size() > kShown ? ", ...)" : ")") + ": give a path or an \"index\"";
        return nullptr;
    }
    return found.empty() ? nullptr : found.front();
}

// Tests what a player could touch: the object is active, its point lies within the screen, edges
// included, and a raycast there meets it. Callers read ScreenPointOf without a check after a true
// result, so the test for a missing point has to stay.
bool ScriptedPlayer::IsHit(const Object& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    const auto point = EventSystem::ScreenPointOf(object);
    // A player cannot touch what lies beyond the screen's edges.
    if (!point || point->x < 0 || point->y < 0 || point->x > platform::ui::Screen::Width() ||
        point->y > platform::ui::Screen::Height()) {
        return false;
    }
    for (const auto& hit : EventSystem::RaycastAll(*point)) {
        // A hit on a descendant counts, as the label inside a button may be what the ray meets.
        if (IsAtOrBelow(hit.object.Get(), object)) {
            return true;
        }
    }
    return false;
}

// A loaded scene counts as open only with at least one active root object.
bool ScriptedPlayer::IsSceneOpen(const std::string& address) {
    const auto shown = [](const Scene* scene) {
        if (!scene || !scene->IsLoaded()) {
            return false;
        }
        for (Object* root : scene->RootObjects()) {
            if (root->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    // The scenes manager's handles know the address as asked for; the scenes it loads may
    // carry it in another case.
    if (auto* manager = core::scenes::ScenesManager::Running()) {
        for (const auto* handle : manager->SceneHandles()) {
            if (SameAddress(handle->Address(), address)) {
                // The play scene is loaded beside the lobby at start-up: a base scene counts
                // only while it is the active one.
                const auto* base =
                    dynamic_cast<const core::scenes::IBaseScene*>(handle->Controller());
                // A matching handle settles the answer, even a negative one. Going on to the
                // loaded scenes below could report a base scene that is loaded but not active.
                return handle->IsActivated() && handle->IsLoaded() && shown(handle->Scene()) &&
                       (!base || base->IsActive());
            }
        }
    }
    for (Scene* scene : Scenes()) {
        if ((SameAddress(scene->Address(), address) || scene->Name() == address) && shown(scene)) {
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::IsTextShown(const std::string& text) {
    for (Scene* scene : Scenes()) {
        for (auto* label : scene->FindComponents<platform::ui::Text>()) {
            auto* canvas = label->GetCanvas();
            // The label's own alpha is multiplied by that of its groups, so a zero in either hides
            // it: 1 * 0 = 0 is not shown. The text may be any part of the label, and its case
            // counts.
            if (label->IsActiveAndEnabled() && canvas && canvas->IsDrawn() &&
                label->Alpha() * platform::ui::CanvasGroup::EffectiveAlpha(label->GetObject()) >
                    0 &&
                label->PlainText().find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// The one test behind waitFor and expect. An object has to be touchable, not just present, and
// only the first match of its name is tested.
bool ScriptedPlayer::Reached(const PlayStep& step) const {
    switch (step.target) {
        case PlayStep::Target::Scene:
            return IsSceneOpen(step.value);
        case PlayStep::Target::Text:
            return IsTextShown(step.value);
        default: {
            const Object* object = FindObject(step.value);
            return object && IsHit(*object);
        }
    }
}

// Run must return false after this, or Tick would count the step as done and move past it.
// `_index` counts from 0 and the message from 1.
void ScriptedPlayer::Fail(const std::string& why, int code) {
    _write("Step " + std::to_string(_index + 1) + " failed: " + why);
    _exitCode = code;
}

// Asks each list in turn until one reports that it revealed the name, and returns that list's path
// for the log. Callers read an empty result as "none did", so a list that is no component still
// needs some text.
std::string ScriptedPlayer::RevealParked(const std::string& name) {
    for (Scene* scene : Scenes()) {
        for (auto* list : scene->FindComponents<ui::player::ParkedObjects>()) {
            if (list->RevealParked(name)) {
                const auto* component = dynamic_cast<const platform::engine::Component*>(list);
                return component ? component->GetObject().PathName() : std::string("a list");
            }
        }
    }
    return "";
}

// Moves the content of the nearest scroll view so that the object's centre meets the view's
// centre, and returns the scroll view's path. An empty result means nothing was moved.
std::string ScriptedPlayer::ScrollIntoView(const Object& object) {
    auto* scroll = ScrollViewAbove(object);
    auto* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        return "";
    }
    const auto corners = scroll->ViewRect().GetWorldCorners();
    const auto centre = (corners[0] + corners[2]) * 0.5;
    // The centre of its rectangle, where a tap lands; its pivot may sit on an edge.
    auto at = object.GetTransform().Position();
    if (const auto* rect =
            dynamic_cast<const platform::ui::RectTransform*>(&object.GetTransform())) {
        const auto own = rect->GetWorldCorners();
        at = (own[0] + own[2]) * 0.5;
    }
    // Inside the view it is covered, not scrolled away.
    if (at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y &&
        at.y <= corners[2].y) {
        return "";
    }
    // Only the axes the view scrolls are moved. In a vertical list with the view's centre at y 200
    // and the object at y -300, the content moves up by 500, which puts the object at 200.
    const platform::engine::Vector3 by{scroll->Horizontal() ? centre.x - at.x : 0,
                                       scroll->Vertical() ? centre.y - at.y : 0, 0};
    auto& transform = content->GetObject().GetTransform();
    transform.SetPosition(transform.Position() + by);
    scroll->StopMovement();
    return scroll->GetObject().PathName();
}

// Types one character per call by tapping its on-screen key, with `_typed` as the position between
// calls: "abc" needs three calls, and the third returns true. An empty text is done at once. A
// missing key fails the step without waiting for the timeout.
bool ScriptedPlayer::TypeOnKeys(const PlayStep& step) {
    if (_typed >= step.value.size()) {
        return true;
    }
    const char c = step.value[_typed];
    // 'a' and 'A' both give "Key_A", and '7' gives "Key_7".
    const std::string name =
        c == ' ' ? "Key_Space"
                 : "Key_" + std::string(
                                1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    const auto keys = FindObjects(name);
    Object* key = nullptr;
    for (Object* candidate : keys) {
        if (IsHit(*candidate)) {
            key = candidate;
            break;
        }
    }
    EventSystem* events = EventSystem::Current();
    if (!key || !events) {
        Fail("no input field is selected and no on-screen key " + name + " for '" +
             std::string(1, c) + "'");
        return false;
    }
    const Vector2 point = *EventSystem::ScreenPointOf(*key);
    events->PointerDown(point);
    events->PointerUp(point);
    return ++_typed >= step.value.size();
}

// A step that completes at once is followed by the next in the same call; the loop leaves at the
// first step that needs more time. An empty list gives exit code 0 on the first call.
void ScriptedPlayer::Tick() {
    while (!Finished()) {
        if (_index >= _steps.size()) {
            _exitCode = 0;
            return;
        }
        const PlayStep& step = _steps[_index];
        if (!_started) {
            _started = true;
            _stepStart = Time::UnscaledNow();
            _write("Step " + std::to_string(_index + 1) + ": " + step.text);
        }
        if (!Run(step)) {
            return;
        }
        // What a step remembers between frames is cleared here, or it would leak into the next
        // one: with `_typed` still at 5, typing four characters on the keys would count as done
        // before the first tap.
        ++_index;
        _started = false;
        _dragFrom.reset();
        _dragged = nullptr;
        _keysDownFrame.reset();
        _typed = 0;
        _scrolled = false;
        _revealed = false;
    }
}

bool ScriptedPlayer::Run(const PlayStep& step) {
    const double elapsed = Time::UnscaledNow() - _stepStart;
    // `detail` runs only once the step has timed out: it may walk every object.
    const auto timedOut = [&](const std::string& what,
                              const std::function<std::string()>& detail = {}) {
        // Callers ignore the result, because the step is unfinished whether or not it has just
        // failed.
        if (elapsed < step.timeout) {
            return false;
        }
        std::ostringstream why;
        why << "no " << what << " within " << step.timeout << " s" << (detail ? detail() : "");
        Fail(why.str());
        return true;
    };
    EventSystem* events = EventSystem::Current();
    switch (step.kind) {
        case PlayStep::Kind::Wait:
            return elapsed >= step.seconds;
        case PlayStep::Kind::WaitFor:
            if (Reached(step)) {
                return true;
            }
            timedOut(Describe(step.target, step.value));
            return false;
        case PlayStep::Kind::Tap: {
            std::string ambiguity;
            Object* object = PickObject(step, &ambiguity);
            // Scrolls at most once per step. Returning false leaves the next hit test to a later
            // tick, when the list has moved; the timeout keeps running meanwhile.
            if (object && !IsHit(*object) && !_scrolled) {
                // A player scrolls a list to the tile before tapping it (once it lies outside
                // the list's view: a list still laying itself out may bring it in alone).
                if (const std::string view = ScrollIntoView(*object); !view.empty()) {
                    _scrolled = true;
                    _write("Scrolled " + step.value + " into view in " + view);
                    return false;
                }
            }
            // PickObject also gives null for an ambiguous name or an index too high, so the empty
            // search is what shows that the object is missing.
            if (!object && !_revealed && FindObjects(step.value).empty()) {
                // A list may keep the tile out of the hierarchy until a drag brings it near.
                _revealed = true;
                if (const std::string list = RevealParked(step.value); !list.empty()) {
                    _write("Scrolled " + step.value + " into view in " + list);
                    return false;
                }
            }
            if (!object || !IsHit(*object)) {
                timedOut("object " + step.value + " to tap", [&] {
                    return ambiguity.empty() ? MissingObject(step.value, object) : ambiguity;
                });
                return false;
            }
            if (!events) {
                Fail("no event system takes the tap");
                return false;
            }
            const Vector2 point = *EventSystem::ScreenPointOf(*object);
            // Press and release at one point make the tap. The step is complete once they are
            // sent, whether or not anything reacted.
            events->PointerDown(point);
            events->PointerUp(point);
            return true;
        }
        case PlayStep::Kind::Drag: {
            // The first phase finds the object and presses. Later ticks skip this block, so the
            // drag keeps its start even if the object moves or goes away.
            if (!_dragFrom) {
                std::string ambiguity;
                Object* object = PickObject(step, &ambiguity);
                const auto from = object ? DragPoint(*object) : std::nullopt;
                if (!from) {
                    timedOut("object " + step.value + " to drag", [&] {
                        return ambiguity.empty() ? MissingObject(step.value, object) : ambiguity;
                    });
                    return false;
                }
                if (!events) {
                    Fail("no event system takes the drag");
                    return false;
                }
                _dragFrom = *from;
                auto* own = object->GetComponent<platform::ui::ScrollRect>();
                _dragged = own ? own : ScrollViewAbove(*object);
                // The clock restarts at the press, so time spent waiting for the object does not
                // count towards the movement. `elapsed` still holds the old value, which is why
                // the move has to begin on a later tick.
                _stepStart = Time::UnscaledNow();
                events->PointerDown(*_dragFrom);
                return false;
            }
            if (!events) {
                Fail("the event system went during the drag");
                return false;
            }
            // With a `by` of -400 and 0.5 seconds, the share is 0.25 at 0.125 s after the press,
            // and the pointer is 100 pixels left of the start. The cap at 1 keeps a late frame
            // from overshooting; zero seconds goes to the end in one move.
            const double share = step.seconds > 0 ? std::min(1.0, elapsed / step.seconds) : 1.0;
            const Vector2 at{_dragFrom->x + step.by.x * share, _dragFrom->y + step.by.y * share};
            events->PointerMove(at);
            if (share < 1) {
                return false;
            }
            events->PointerUp(at);
            // Without this, speed gained in the drag could carry the list on after the release.
            if (auto* scroll = _dragged.Get()) {
                scroll->StopMovement();
            }
            return true;
        }
        case PlayStep::Kind::Type: {
            Object* selected = events ? events->CurrentSelectedObject() : nullptr;
            auto* field = selected ? selected->GetComponent<platform::ui::InputField>() : nullptr;
            // A selected, enabled field takes the whole text at once; otherwise it is tapped out
            // on the on-screen keys.
            if (field && field->IsActiveAndEnabled()) {
                field->SimulateTyping(step.value);
                return true;
            }
            return TypeOnKeys(step);
        }
        case PlayStep::Kind::Screenshot: {
            // Stays as the reason when no screenshot function is set.
            std::string error = "no renderer is installed";
            if (!_screenshot || !_screenshot(step.value, &error)) {
                Fail("screenshot " + step.value + " not written: " + error, kScreenshotFailed);
                return false;
            }
            return true;
        }
        case PlayStep::Kind::Key:
            // Held for at least one frame, however short the step.
            if (!_keysDownFrame) {
                _keysDownFrame = Time::FrameCount();
            }
            // The frame test matters for very short steps: with zero seconds the time test alone
            // would release the keys in the frame that should press them. With 0.2 seconds they
            // are set again on each tick until 0.2 s have passed.
            if (Time::FrameCount() == *_keysDownFrame || elapsed < step.seconds) {
                for (auto key : step.keys) {
                    platform::input::Input::SetKey(key, true);
                }
                return false;
            }
            for (auto key : step.keys) {
                platform::input::Input::SetKey(key, false);
            }
            return true;
        case PlayStep::Kind::List:
            for (const std::string& line : TappableObjects::Lines()) {
                _write(line);
            }
            return true;
        case PlayStep::Kind::Expect:
            // Looks once and ignores the timeout, so a screen that needs time to appear needs a
            // waitFor step before this one.
            if (Reached(step)) {
                return true;
            }
            Fail("expected " + Describe(step.target, step.value) + ", not there");
            return false;
    }
    return false;
}

}  // namespace app
