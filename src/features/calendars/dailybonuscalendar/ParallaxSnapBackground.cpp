/*
 * Lets three background pieces follow the strip, one for the centre door and one for each
 * neighbour. ContentMoved leads to OnContentMoved, which assigns doors to the pieces and sets
 * _target; Update then eases _x towards it and tells the pieces about movement and rest. When the
 * centre changes, the doors move over by one piece and _x jumps by one piece width the other way,
 * so the picture appears to run on.
 */
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackground.h"

#include <algorithm>
#include <cmath>

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

// Null at an end of the strip, where there is no neighbour, and for an item that carries no door.
BaseDayPrefab* DoorOf(ParallaxItem* item) {
    return item ? item->GetObject().GetComponent<BaseDayPrefab>() : nullptr;
}

}  // namespace

template <class Step>
void ParallaxSnapBackground::EachPiece(Step step) {
    for (auto* piece : {leftItem, centerItem, rightItem}) {
        if (piece) {
            step(*piece);
        }
    }
}

void ParallaxSnapBackground::Start() {
    UpdateSize();
    const platform::engine::Ref<ParallaxSnapBackground> self(this);
    _moved = ParallaxHorizontalList::ContentMoved().SubscribeScoped([self](double x) {
        if (auto* background = self.Get()) {
            background->OnContentMoved(x);
        }
    });
}

void ParallaxSnapBackground::OnDestroy() {
    _moved.Reset();
}

void ParallaxSnapBackground::UpdateSize() {
    const auto children = GetObject().Children();
    auto* rect =
        children.empty()
            ? nullptr
            : dynamic_cast<platform::ui::RectTransform*>(&children.front()->GetTransform());
    // The first child's width stands for one piece. With no children it is 0, and the background
    // then stays at x 0.
    _size = rect ? rect->GetRect().width : 0;
    SetX(0);
    _target = 0;
}

void ParallaxSnapBackground::SetX(double x) {
    _x = x;
    auto& transform = GetObject().GetTransform();
    auto position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void ParallaxSnapBackground::OnContentMoved(double contentX) {
    const double last = _lastContentX;
    // Stored before the early return, so the direction always refers to the latest reported
    // position.
    _lastContentX = contentX;
    if (!parallaxList || contentX == last) {
        return;
    }
    // A falling x brings later items to the centre, so the neighbour being approached is Next().
    const bool left = contentX < last;
    auto* center = parallaxList->Center();
    if (!center) {
        return;
    }
    if (center != _center.Get()) {
        _center = platform::engine::Ref<ParallaxItem>(center);
        _newCenter = true;
        if (leftItem) {
            leftItem->ItemChanged(DoorOf(parallaxList->Previous()), false);
        }
        if (centerItem) {
            centerItem->ItemChanged(DoorOf(center), true);
        }
        if (rightItem) {
            rightItem->ItemChanged(DoorOf(parallaxList->Next()), false);
        }
    }
    const double centerX = center->CenterX();
    auto* neighbour = left ? parallaxList->Next() : parallaxList->Previous();
    const double neighbourX =
        neighbour ? neighbour->CenterX() : centerX + (left ? -center->Width() : center->Width());
    if (_newCenter) {
        _newCenter = false;
        // With a width of 1000, a leftward move that changes the centre at x -500 continues from
        // 500, now counted from the new centre door.
        SetX(_x + (left ? _size : -_size));
    }
    // Avoids a division by zero; the previous target stays in force.
    if (neighbourX == centerX) {
        return;
    }
    // Centre 0, neighbour -400, content -100 and width 1000 give a share of 250, so the target is
    // -250.
    const double share = (contentX - centerX) / (neighbourX - centerX) * _size;
    _target = left ? -share : share;
}

void ParallaxSnapBackground::Update() {
    if (std::abs(_x - _target) > 0.01) {
        if (!_onMove) {
            _onMove = true;
            _snapped = false;
            EachPiece([](ParallaxSnapBackgroundItem& piece) { piece.OnMove(); });
        }
        // Limited to 1 so that a long frame lands on the target instead of overshooting it.
        const double fraction = std::clamp(speed * platform::engine::Time::DeltaTime(), 0.0, 1.0);
        SetX(_x + (_target - _x) * fraction);
    } else if (_onMove) {
        _onMove = false;
        EachPiece([](ParallaxSnapBackgroundItem& piece) { piece.OnStopped(); });
    }
    // Depends on being near x 0 and not on having stopped, and _snapped holds it to one call until
    // the next movement begins.
    if (std::abs(_x) < 0.1 && !_snapped) {
        _snapped = true;
        EachPiece([](ParallaxSnapBackgroundItem& piece) { piece.SnappedComplete(); });
    }
}

}  // namespace features::calendars::DailyBonusCalendar
