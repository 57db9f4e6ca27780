/*
 * Reduces drags, wheel scrolls and direct calls to one value, the content's x, and derives the
 * centre item from it. SetContentX is where x is written, and it picks the centre again after each
 * write. ScrollToCenterItem starts a snap and Update advances it frame by frame; _canDrag is false
 * meanwhile, so further scroll requests are ignored until the snap finishes or input cancels it.
 * Delayed actions keep a Ref and check it, because the list may be gone when they run.
 */
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"

#include <algorithm>
#include <cmath>

#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxMath.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

constexpr int CollectFrames = 3;
constexpr int InitializedFrames = 5;

// The in-quad ease of the snap.
double EaseInQuad(double t) {
    return t * t;
}

}  // namespace

// One event shared by all lists and created on first use; its argument does not tell which list
// raised it.
platform::engine::Event<double>& ParallaxHorizontalList::VelocityChanged() {
    static platform::engine::Event<double> event;
    return event;
}

platform::engine::Event<double>& ParallaxHorizontalList::ContentMoved() {
    static platform::engine::Event<double> moved;
    return moved;
}

platform::engine::Event<>& ParallaxHorizontalList::ItemCentered() {
    static platform::engine::Event<> centered;
    return centered;
}

void ParallaxHorizontalList::Initialize() {
    // _initializing is never set back, so a second call does nothing, even when the first one
    // found no items.
    if (_initialized || _initializing) {
        return;
    }
    _initializing = true;
    const platform::engine::Ref<ParallaxHorizontalList> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self] {
            if (auto* list = self.Get()) {
                list->CollectItems();
            }
        },
        CollectFrames);
}

void ParallaxHorizontalList::CollectItems() {
    _canDrag = true;
    _items.clear();
    _center = {};
    if (!content) {
        return;
    }
    // Half the viewport on either side of an item's centred position forms its fade range.
    const double fade = viewportWidth / 2;
    for (auto* child : content->Children()) {
        auto* item = child->GetComponent<ParallaxItem>();
        const auto* rect = platform::ui::AsRect(*child);
        if (!item || !rect) {
            continue;
        }
        // Content moves against its children: a child at x 400 with centerOffset 0 is centred when
        // the content is at -400.
        item->Initialize(fade, -rect->AnchoredPosition().x + centerOffset);
        _items.emplace_back(*item);
    }
    if (_items.empty()) {
        return;
    }
    SetContentX(0);
    UpdateCenterItem();
    // A time of 0 without autoScrollTime jumps at once. The first onItemEnter and onItemCentered
    // are therefore raised before OnInitialized, so listeners that need them must subscribe
    // earlier.
    ScrollToCenterItem(0, false);
    const platform::engine::Ref<ParallaxHorizontalList> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self] {
            if (auto* list = self.Get()) {
                list->_initialized = true;
                list->OnInitialized.Raise();
            }
        },
        InitializedFrames);
}

// Destroyed items are left out, so an index is valid only for the list returned by the same call.
std::vector<ParallaxItem*> ParallaxHorizontalList::Items() const {
    std::vector<ParallaxItem*> items;
    for (const auto& item : _items) {
        if (auto* live = item.Get()) {
            items.push_back(live);
        }
    }
    return items;
}

double ParallaxHorizontalList::ContentX() const {
    const auto* rect = content ? platform::ui::AsRect(*content) : nullptr;
    return rect ? rect->AnchoredPosition().x : 0;
}

void ParallaxHorizontalList::SetContentX(double x) {
    if (!content) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(*content);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    UpdateCenterItem();
}

void ParallaxHorizontalList::UpdateCenterItem() {
    const auto items = Items();
    std::vector<double> positions;
    positions.reserve(items.size());
    for (auto* item : items) {
        positions.push_back(item->CenterX());
    }
    // Items centred at 0, -400 and -800 with the content at -200 give a tie between the first two,
    // and the second one wins.
    const auto closest = ParallaxMath::Closest(positions, ContentX());
    if (!closest || items[*closest] == _center.Get()) {
        return;
    }
    // During onItemExit Center() still returns the old item, and during onItemEnter the new one.
    // An old item that was destroyed gets no exit event.
    if (auto* old = _center.Get()) {
        onItemExit.Raise(*old);
    }
    _center = *items[*closest];
    onItemEnter.Raise(*items[*closest]);
}

ParallaxItem* ParallaxHorizontalList::Neighbour(int step) const {
    const auto items = Items();
    // Without a centre the search is for null, which Items() never contains, so the result is
    // null.
    const auto at = std::find(items.begin(), items.end(), _center.Get());
    if (at == items.end()) {
        return nullptr;
    }
    const auto index = (at - items.begin()) + step;
    return index >= 0 && index < static_cast<long>(items.size()) ? items[index] : nullptr;
}

void ParallaxHorizontalList::ScrollToItem(ParallaxItem& target, double duration,
                                          bool /*resetPadding*/) {
    const auto items = Items();
    const auto at = std::find(items.begin(), items.end(), &target);
    if (at == items.end()) {
        return;
    }
    // Items before the target are hidden even if the scroll is then refused, because Update
    // refreshes only the centre and its two neighbours.
    for (auto it = items.begin(); it != at; ++it) {
        (*it)->CGroup().SetAlpha(0);
    }
    if (&target == _center.Get() || !_canDrag) {
        return;
    }
    // The centre is replaced here without exit or enter events. Pending delayed actions are
    // dropped next, so that an older snap request cannot follow this scroll.
    _center = target;
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    ScrollToCenterItem(duration, false);
}

void ParallaxHorizontalList::ScrollToCenterItem(double scrollTime, bool autoScrollTime) {
    auto* center = _center.Get();
    if (!center || !_canDrag) {
        return;
    }
    _canDrag = false;
    if (scrollTime == 0 && autoScrollTime) {
        // With a viewport of 1280, a distance of 320 takes 320 / 640 = 0.5 s.
        scrollTime = ParallaxMath::SnapTime(ContentX(), center->CenterX(), viewportWidth);
    }
    _snapFrom = ContentX();
    // The destination is fixed at the start, so a change of the centre item on the way does not
    // redirect the snap.
    _snapTo = center->CenterX();
    _snapTime = scrollTime;
    _snapElapsed = 0;
    _snapping = true;
    // Covers the jump and an item that is already centred. It also keeps a zero _snapTime away
    // from the division in Update.
    if (scrollTime <= 0) {
        SetContentX(_snapTo);
        FinishSnap();
    }
}

void ParallaxHorizontalList::FinishSnap() {
    // The flags are cleared before the events, so a handler can start the next scroll straight
    // away.
    _snapping = false;
    _canDrag = true;
    if (auto* center = _center.Get()) {
        onItemCentered.Raise(*center);
    }
    ItemCentered().Raise();
}

void ParallaxHorizontalList::MoveBy(double dx) {
    SetContentX(ContentX() + dx);
    auto* center = _center.Get();
    if (!_isDrag || !scrollLimit || !center || _exceedLimit) {
        return;
    }
    // The distance is measured after the move, to the item that is then nearest. With a limit of
    // 200, an item centred at 0 and the content at -200 raises the event.
    if (std::abs(ContentX() - center->CenterX()) >= limitDistance) {
        _exceedLimit = true;
        onScrollExceedLimit.Raise(*center);
    }
}

void ParallaxHorizontalList::SnapAfter(double seconds) {
    // Replaces a snap that is still waiting, so only the latest request counts.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    const platform::engine::Ref<ParallaxHorizontalList> self(*this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* list = self.Get()) {
                list->ScrollToCenterItem(0, true);
            }
        },
        seconds);
}

void ParallaxHorizontalList::OnBeginDrag(platform::ui::PointerEventData& /*eventData*/) {
    _isDrag = true;
    _dropped = false;
    _exceedLimit = false;
    // A snap stopped halfway never reaches FinishSnap, so _canDrag has to be restored here, or
    // later snaps would be refused.
    _snapping = false;
    _canDrag = true;
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

void ParallaxHorizontalList::OnDrag(platform::ui::PointerEventData& eventData) {
    if (_isDrag && !_dropped) {
        MoveBy(eventData.delta.x);
    }
}

void ParallaxHorizontalList::OnEndDrag(platform::ui::PointerEventData& /*eventData*/) {
    if (_center.Get() && _isDrag && !_dropped) {
        _isDrag = false;
        SnapAfter(SnapAfterDrag);
    }
}

void ParallaxHorizontalList::OnScroll(platform::ui::PointerEventData& eventData) {
    _snapping = false;
    _canDrag = true;
    MoveBy(eventData.scrollDelta.x * scrollSensitivity);
    _isScroll = true;
    // Each wheel event restarts the wait, so the snap is timed from the last one.
    _scrollElapsed = 0;
}

void ParallaxHorizontalList::Drop() {
    // From here OnDrag and OnEndDrag ignore the rest of the gesture. The delayed action ends the
    // drag in their place, and IsDragging() stays true until it runs.
    _dropped = true;
    const platform::engine::Ref<ParallaxHorizontalList> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(*this, [self] {
        auto* list = self.Get();
        if (list && list->_center.Get() && list->_isDrag) {
            list->_isDrag = false;
            list->SnapAfter(SnapAfterDrag);
        }
    });
}

void ParallaxHorizontalList::Update() {
    if (_snapping) {
        _snapElapsed += platform::engine::Time::DeltaTime();
        const double t = std::min(1.0, _snapElapsed / _snapTime);
        // A snap from 0 to -400 is at -100 after half its time, as 0.5 squared is 0.25.
        SetContentX(_snapFrom + (_snapTo - _snapFrom) * EaseInQuad(t));
        if (t >= 1) {
            FinishSnap();
        }
    }
    const double x = ContentX();
    if (auto* center = _center.Get()) {
        center->UpdateCenterOpacity(x);
        for (int step : {-1, 1}) {
            if (auto* neighbour = Neighbour(step)) {
                neighbour->UpdateCenterOpacity(x);
            }
        }
    }
    // _lastX changes only when the event is raised, so slow movement adds up: two frames of 0.003
    // make 0.006 and pass the threshold.
    if (std::abs(_lastX - x) > MoveThreshold) {
        _lastX = x;
        ContentMoved().Raise(x);
    }
    const double dt = platform::engine::Time::DeltaTime();
    // The first frame has no earlier x and counts as rest. A move from 0 to -8 in 0.016 s gives
    // -500.
    const double velocity = _frameX && dt > 0 ? (x - *_frameX) / dt : 0;
    _frameX = x;
    if (velocity != _velocity) {
        _velocity = velocity;
        VelocityChanged().Raise(velocity);
    }
    if (_isScroll) {
        _scrollElapsed += platform::engine::Time::DeltaTime();
        if (_scrollElapsed >= SnapAfterWheel) {
            _isScroll = false;
            if (_center.Get()) {
                ScrollToCenterItem(0, true);
            }
        }
    }
}

}  // namespace features::calendars::DailyBonusCalendar
