#pragma once
// ParallaxHorizontalList: the calendar's horizontal strip that always comes to rest with one
// item centred (namespace features::calendars::DailyBonusCalendar). Its items are the direct
// children of `content` that carry a ParallaxItem; the content's x is the scroll position,
// and the position that centres a child is minus its x plus centerOffset.
//
//   list.Initialize();                            // items collected 3 frames later
//   list.OnInitialized.Subscribe(...);            // raised 5 frames after that
//   list.ScrollToItem(item, 0, true);             // 0 s: jumps at once
//
// Per frame the running snap moves the content, the centre and its two neighbours update
// their opacity, a move of more than 0.005 raises ContentMoved and a change of the content's
// speed raises VelocityChanged (from the second frame on). The centre is the item nearest to
// the content's x (a tie goes to the later item); a change raises onItemExit and onItemEnter. A
// finished snap raises onItemCentered and the class-wide ItemCentered.
//
// Input. A drag moves the content with the pointer and stops a running snap; 0.2 s after it
// ends (or after Drop breaks it) the list snaps to the centre, and 0.5 s after a wheel scroll.
// With scrollLimit on, a drag that reaches limitDistance from the centre raises
// onScrollExceedLimit once per drag (the zoomer drops the drag then).
//
// Rules: main thread only. The list is initialised once; items added later are not part
// of it. A list without items never becomes initialised.

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class ParallaxItem;

class ParallaxHorizontalList : public platform::engine::Component,
                               public platform::ui::IBeginDragHandler,
                               public platform::ui::IDragHandler,
                               public platform::ui::IEndDragHandler,
                               public platform::ui::IScrollHandler {
public:
    static constexpr double MoveThreshold = 0.005;
    static constexpr double SnapAfterDrag = 0.2;
    static constexpr double SnapAfterWheel = 0.5;

    // --- Set in the scene
    platform::engine::Object* content = nullptr;
    double viewportWidth = 1280;
    double centerOffset = 0;
    bool scrollLimit = false;
    double limitDistance = 200;
    double scrollSensitivity = 1;

    platform::engine::Event<> OnInitialized;
    platform::engine::Event<ParallaxItem&> onItemEnter;
    platform::engine::Event<ParallaxItem&> onItemCentered;
    platform::engine::Event<ParallaxItem&> onItemExit;
    platform::engine::Event<ParallaxItem&> onScrollExceedLimit;
    // The content moved this frame: its new x.
    static platform::engine::Event<double>& ContentMoved();
    static platform::engine::Event<>& ItemCentered();
    // The content's speed changed (units per second, signed; 0 at rest).
    static platform::engine::Event<double>& VelocityChanged();

    void Initialize();
    bool IsInitialized() const { return _initialized; }
    void ScrollToItem(ParallaxItem& target, double duration, bool resetPadding);
    // The snap towards the centre; with autoScrollTime a time of 0 becomes the distance over
    // half the viewport.
    void ScrollToCenterItem(double scrollTime, bool autoScrollTime);
    // Breaks a running drag; the list snaps as after its end.
    void Drop();

    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;
    void OnScroll(platform::ui::PointerEventData& eventData) override;
    bool IsDragging() const { return _isDrag; }

    double ContentX() const;
    ParallaxItem* Center() const { return _center.Get(); }
    // The centre's neighbours in the list; null at an end or without a centre.
    ParallaxItem* Previous() const { return Neighbour(-1); }
    ParallaxItem* Next() const { return Neighbour(1); }
    std::vector<ParallaxItem*> Items() const;
    bool IsSnapping() const { return _snapping; }

protected:
    void Update() override;

private:
    void CollectItems();
    void SetContentX(double x);
    void UpdateCenterItem();
    void FinishSnap();
    ParallaxItem* Neighbour(int step) const;
    void MoveBy(double dx);
    void SnapAfter(double seconds);

    std::vector<platform::engine::Ref<ParallaxItem>> _items;
    platform::engine::Ref<ParallaxItem> _center;
    bool _initializing = false;
    bool _initialized = false;
    bool _canDrag = true;
    bool _snapping = false;
    double _snapFrom = 0;
    double _snapTo = 0;
    double _snapTime = 0;
    double _snapElapsed = 0;
    double _lastX = 0;
    std::optional<double> _frameX;
    double _velocity = 0;
    bool _isDrag = false;
    bool _dropped = false;
    bool _exceedLimit = false;
    bool _isScroll = false;
    double _scrollElapsed = 0;
};

}  // namespace features::calendars::DailyBonusCalendar
