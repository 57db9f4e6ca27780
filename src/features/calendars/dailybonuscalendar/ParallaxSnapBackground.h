#pragma once
// ParallaxSnapBackground: the background that snaps from one room to the next together with
// the strip's centred door (namespace features::calendars::DailyBonusCalendar). It lies behind
// the strip with three pieces (left, centre, right) that stand for the previous, centred and
// next door, and slides by up to one piece width as the strip moves between two doors.
//
//   background.parallaxList = &list;
//   background.centerItem = &room;           // left and right are optional
//
// On each ContentMoved of the list: a new centre tells the pieces their doors (ItemChanged)
// and shifts the background by one width towards the move; otherwise the target x is the
// share of the way to the neighbour door times the width (negative moving left). Each frame x
// eases towards the target (speed x frame time of the distance): the first moving frame calls
// OnMove on the pieces, reaching the target OnStopped, and coming to rest near 0 SnappedComplete.
//
// Rules: main thread only. Follows the list's ContentMoved from Start until destroyed.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar {

class BaseDayPrefab;
class ParallaxHorizontalList;
class ParallaxItem;
class ParallaxSnapBackgroundItem;

class ParallaxSnapBackground : public platform::engine::Component {
public:
    // --- Set in the scene
    double speed = 10;
    ParallaxSnapBackgroundItem* leftItem = nullptr;
    ParallaxSnapBackgroundItem* centerItem = nullptr;
    ParallaxSnapBackgroundItem* rightItem = nullptr;
    ParallaxHorizontalList* parallaxList = nullptr;

    // Re-measures the width (the first child's) and puts x back to 0.
    void UpdateSize();
    void OnContentMoved(double contentX);
    double X() const { return _x; }
    double TargetX() const { return _target; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class Step>
    void EachPiece(Step step);
    void SetX(double x);

    platform::engine::Ref<ParallaxItem> _center;
    // The content starts at 0; a move from there has a direction.
    double _lastContentX = 0;
    double _size = 0;
    double _x = 0;
    double _target = 0;
    bool _newCenter = false;
    bool _onMove = false;
    bool _snapped = false;
    platform::engine::Subscription _moved;
};

}  // namespace features::calendars::DailyBonusCalendar
