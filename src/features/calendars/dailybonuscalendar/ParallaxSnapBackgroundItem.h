#pragma once
// ParallaxSnapBackgroundItem: one piece (left, centre or right) of the snapping background
// (namespace features::calendars::DailyBonusCalendar), standing for the door it lies behind.
// Themes derive their background pieces from it and override the four steps.
//
//   piece.ItemChanged(door, true);     // the centre piece now stands for this door
//
// Rules: main thread only. The door is held weakly; a gone door reads as none.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar {

class BaseDayPrefab;

class ParallaxSnapBackgroundItem : public platform::engine::Component {
public:
    BaseDayPrefab* Item() const { return _item.Get(); }
    bool IsCenterItem() const { return _isCenter; }

    // Stores the door (none at an end of the strip) and whether this is the centre piece.
    virtual void ItemChanged(BaseDayPrefab* newItem, bool isCenter);
    virtual void OnMove() {}
    virtual void OnStopped() {}
    virtual void SnappedComplete() {}

private:
    platform::engine::Ref<BaseDayPrefab> _item;
    bool _isCenter = false;
};

}  // namespace features::calendars::DailyBonusCalendar
