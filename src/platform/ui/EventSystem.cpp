/*
 * Turns pointer positions into UI events: it finds the topmost graphic under the point and sends
 * press, drag, click, hover, scroll and selection calls to the handlers there or above. One event
 * data object carries the state of a gesture from PointerDown through PointerMove to PointerUp,
 * which clears it. Each entry point updates position and raycast before calling handlers, so these
 * see the current values. Click, ClickAt and Drag feed the same entry points from code.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform::ui {
namespace {

using engine::LogLevel;
using engine::Object;
using engine::PlatformLog;
using engine::Ref;

// Longest gap between two presses on the same object that still raises the click count.
constexpr double kMultiClickSeconds = 0.3;

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// A hit with its sort keys: tier (overlay above camera canvases), then camera rank, then sorting
// order, then hierarchy path.
struct Candidate {
    RaycastResult result;
    int tier;
    int cameraRank;
    std::vector<std::int64_t> path;
};

std::vector<Ref<Object>> ChainOf(Object* target) {
    std::vector<Ref<Object>> chain;
    for (Object* o = target; o; o = o->Parent()) {
        chain.emplace_back(o);
    }
    return chain;
}

bool InChain(const std::vector<Ref<Object>>& chain, const Object* o) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& r) { return r.Get() == o; });
}

Vector2 Lerp(Vector2 a, Vector2 b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

// Builds the path from the object up and reverses it, giving the scene handle first and the
// object's own sibling index last. The third child of the first root in scene 4 gets {4, 0, 2}.
// Compared lexicographically, a later sibling is greater than an earlier one and a child {4, 0, 2,
// 0} greater than its parent, so the greater path is the one on top.
std::vector<std::int64_t> HierarchyPath(const Object& object) {
    std::vector<std::int64_t> path;
    for (const Object* o = &object; o; o = o->Parent()) {
        path.push_back(static_cast<std::int64_t>(o->SiblingIndex()));
    }
    path.push_back(object.GetScene() ? object.GetScene()->Handle() : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

EventSystem* EventSystem::Current() {
    // The system enabled first wins; a later one becomes current when those before it are disabled
    // or destroyed.
    for (const auto& ref : Systems()) {
        if (EventSystem* s = ref.Get()) {
            return s;
        }
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    std::erase_if(all, [](const auto& ref) { return !ref; });
    all.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [&](const auto& ref) { return !ref || ref.Get() == this; });
}

void EventSystem::SetSelectedObject(Object* object) {
    // While the handlers below run, a nested call from OnSelect or OnDeselect returns here without
    // changing the selection.
    if (_selecting || _selected.Get() == object) {
        return;
    }
    _selecting = true;
    Object* previous = _selected.Get();
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Assigned between the two calls: OnDeselect still finds the old selection, OnSelect already
    // the new one.
    _selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    const std::vector<Camera*> drawOrder = Camera::DrawOrder();
    std::vector<Candidate> hits;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->IsDrawn()) {
            continue;
        }
        Camera* camera = canvas->EventCamera();
        const int tier = camera ? 0 : 1;
        // A camera later in the draw order paints over earlier ones, so its index serves as rank.
        const int rank =
            camera ? static_cast<int>(std::find(drawOrder.begin(), drawOrder.end(), camera) -
                                      drawOrder.begin())
                   : 0;
        for (Graphic* graphic : canvas->GetObject().GetComponentsInChildren<Graphic>()) {
            Object& object = graphic->GetObject();
            // The search below a canvas also meets graphics that belong to nested canvases;
            // comparing the canvas lets each graphic count once, under its own canvas and order.
            if (graphic->GetCanvas() != canvas || !graphic->IsActiveAndEnabled() ||
                !graphic->RaycastTarget() || !graphic->Raycast(screenPoint, camera) ||
                !CanvasGroup::AllowsRaycasts(object) ||
                !RectMask2D::PassesMasks(object, screenPoint, camera)) {
                continue;
            }
            Candidate c{{}, tier, rank, HierarchyPath(object)};
            c.result.object = &object;
            c.result.graphic = graphic;
            c.result.canvas = canvas;
            c.result.camera = camera;
            c.result.screenPosition = screenPoint;
            c.result.sortingOrder = canvas->EffectiveSortingOrder();
            RectTransformUtility::ScreenPointToWorldPointInRectangle(
                graphic->GetRectTransform(), screenPoint, camera, c.result.worldPosition);
            hits.push_back(std::move(c));
        }
    }
    // Sorted descending, so the topmost hit comes first. An overlay canvas of order 0 beats a
    // camera canvas of order 50, because the tier is compared before the order.
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.tier, a.cameraRank, a.result.sortingOrder, a.path) >
               std::tie(b.tier, b.cameraRank, b.result.sortingOrder, b.path);
    });
    std::vector<RaycastResult> results;
    for (auto& c : hits) {
        c.result.index = results.size();
        results.push_back(std::move(c.result));
    }
    return results;
}

RaycastResult EventSystem::TopHit(Vector2 screenPoint) const {
    // With no hit the default result stands for nothing under the pointer.
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Hover(Object* target) {
    // The Expired test separates an entered object that was destroyed from none at all: both read
    // as null, but after a destruction the surviving ancestors still need their exit calls.
    if (_data.pointerEnter.Get() == target && !_data.pointerEnter.Expired()) {
        return;
    }
    std::vector<Ref<Object>> chain = ChainOf(target);
    const std::vector<Ref<Object>> previous = std::move(_data.hovered);
    _data.hovered = chain;
    // Objects in both chains get neither call. Moving from child B to child C of the same parent
    // exits B and enters C, and the parent notices nothing.
    for (const auto& ref : previous) {
        if (Object* o = ref.Get(); o && !InChain(chain, o)) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                o, [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
        }
    }
    // Set between the two loops, so exit handlers still find the old object here and enter
    // handlers the new one.
    _data.pointerEnter = target;
    for (const auto& ref : chain) {
        if (Object* o = ref.Get(); o && !InChain(previous, o)) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
        }
    }
}

void EventSystem::DeselectIfSelectionChanged(Object* pressed) {
    // A press can only clear the selection here: it stays when the press lands on or below the
    // selected object, with no nearer select handler between, and is dropped otherwise.
    Object* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectHandler != _selected.Get()) {
        SetSelectedObject(nullptr);
    }
}

void EventSystem::PointerDown(Vector2 screenPoint, PointerButton button) {
    // A press still open is finished at its last position first, so its handlers get their release
    // before the new press overwrites the data.
    if (_pressed) {
        PointerUp(_data.position);
    }
    _data.button = button;
    // Needs the old position, so it comes before the assignment.
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    _data.pressPosition = screenPoint;
    _data.scrollDelta = {0, 0};
    _data.pointerCurrentRaycast = TopHit(screenPoint);
    _data.pointerPressRaycast = _data.pointerCurrentRaycast;
    _data.eligibleForClick = true;
    _data.dragging = false;
    _data.useDragThreshold = true;
    _data.used = false;
    _pressed = true;

    Object* current = _data.pointerCurrentRaycast.object.Get();
    Hover(current);
    DeselectIfSelectionChanged(current);

    Object* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // An object that handles clicks but not presses still becomes the press target, which lets its
    // clicks be counted.
    if (!pressed) {
        pressed = clickHandler;
    }
    const double now = engine::Time::UnscaledNow();
    // Each press is measured against the one before, not the first of the series: presses at 10.0,
    // 10.2 and 10.4 seconds count 1, 2, 3, and one at 10.8 starts again at 1.
    if (pressed && pressed == _lastPress.Get() && now - _data.clickTime < kMultiClickSeconds) {
        ++_data.clickCount;
    } else {
        _data.clickCount = 1;
    }
    _data.clickTime = now;
    _data.pointerPress = pressed;
    _data.rawPointerPress = current;
    _data.pointerClick = clickHandler;
    _data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // The handler may clear useDragThreshold in the event data; ProcessDrag reads it, and the drag
    // then begins with the first movement.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        _data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    _data.pointerCurrentRaycast = TopHit(screenPoint);
    Hover(_data.pointerCurrentRaycast.object.Get());
    if (_pressed) {
        ProcessDrag();
    }
}

void EventSystem::ProcessDrag() {
    Object* drag = _data.pointerDrag.Get();
    if (!drag || !_data.IsPointerMoving()) {
        return;
    }
    if (!_data.dragging) {
        const Vector2 moved = _data.pressPosition - _data.position;
        const double threshold = _dragThreshold;
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and begins the drag.
        if (!_data.useDragThreshold ||
            moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
            _data.dragging = true;
        }
    }
    if (!_data.dragging) {
        return;
    }
    // Once a drag runs, a press target other than the dragged object is released early and loses
    // its click. If both are the same object the press stays, and may still end in a click.
    if (Object* pressed = _data.pointerPress.Get(); pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        _data.eligibleForClick = false;
        _data.pointerPress = nullptr;
        _data.rawPointerPress = nullptr;
    }
    // Read again, because the handlers above may have destroyed the dragged object or changed the
    // data.
    if (Object* target = _data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(_data); });
    }
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!_pressed) {
        return;
    }
    // Cleared before any handler runs, so a PointerUp called from one returns at once.
    _pressed = false;
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    _data.pointerCurrentRaycast = TopHit(screenPoint);
    Object* current = _data.pointerCurrentRaycast.object.Get();

    Object* pressed = _data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    Object* click = _data.pointerClick.Get();
    // A click needs the release to resolve to the same click handler as the press; sliding from
    // one button to another clicks neither.
    if (click && click == clickHandler && _data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            click, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (Object* drag = _data.pointerDrag.Get(); drag && _data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    // Null when a drag took the press away, so the next press starts its count at 1.
    _lastPress = pressed;
    // The gesture's fields are cleared only after the up, click and end-drag calls, which may
    // still read them.
    _data.eligibleForClick = false;
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerClick = nullptr;
    _data.pointerDrag = nullptr;
    _data.dragging = false;
    // A touch lifts off: it is no longer over anything.
    Hover(nullptr);
}

void EventSystem::Scroll(Vector2 screenPoint, Vector2 delta, bool inGesture) {
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    _data.pointerCurrentRaycast = TopHit(screenPoint);
    _data.scrollDelta = delta;
    _data.isScrolling = inGesture;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(_data.pointerCurrentRaycast.object.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(_data); });
    // The scroll values hold for this one event; later pointer events must not carry them.
    _data.scrollDelta = {0, 0};
    _data.isScrolling = false;
}

void EventSystem::ClickAt(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

bool EventSystem::Click(const Object& object) {
    const auto point = ScreenPointOf(object);
    if (!point) {
        PlatformLog::Write(LogLevel::Warning, "Click: '" + object.Name() + "' has no rect");
        return false;
    }
    PointerDown(*point);
    // Must be read between the two calls, since PointerUp clears it.
    const Object* hit = _data.rawPointerPress.Get();
    // True when the press hit the object or something below it. If another graphic covers the
    // point the result is false, yet that graphic has received the press.
    const bool landed = hit && (hit == &object || hit->IsChildOf(object));
    PointerUp(*point);
    return landed;
}

bool EventSystem::Drag(Vector2 from, Vector2 to, int frames) {
    engine::Loop* loop = engine::Loop::Current();
    // Drag runs whole frames itself, so it cannot start from within one.
    if (!loop || loop->Phase() != engine::FramePhase::Idle) {
        PlatformLog::Write(LogLevel::Error, "Drag needs a loop and must be called between frames");
        return false;
    }
    frames = std::max(1, frames);
    // A frame may destroy this system; the weak reference is checked before members are touched
    // again.
    const Ref<EventSystem> self(this);
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        // From x 0 to 100 in 4 frames the pointer goes to 25, 50, 75 and 100, so the last move
        // already reaches the release point.
        PointerMove(Lerp(from, to, static_cast<double>(i) / frames));
        loop->RunFrame();
        if (!self) {
            return false;  // destroyed by what the frame ran
        }
    }
    PointerUp(to);
    return true;
}

std::optional<Vector2> EventSystem::ScreenPointOf(const Object& object) {
    const RectTransform* rect = AsRect(object);
    if (!rect) {
        return std::nullopt;
    }
    Canvas* canvas = Canvas::Of(object);
    // An object without a canvas is mapped without a camera, the same as on an overlay canvas.
    return RectTransformUtility::ScreenCenter(*rect, canvas ? canvas->EventCamera() : nullptr);
}

}  // namespace platform::ui
