/*
 * Runs as one coroutine started by Start: load the pack, load its picture, then hand two tweens
 * the fade and the movement. The component can be destroyed during either wait, so a Ref to it is
 * tested after each one. The tween callbacks hold Refs too and do nothing once their target is
 * gone.
 */
#include "features/leagues/rudevavjourney/MapScroller.h"

#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace features::leagues::RudevavJourney {

void MapScroller::Start() {
    Setup().Forget(LogChannelName);
}

platform::engine::Task<void> MapScroller::Setup() {
    const auto* feature = Feature::Instance();
    if (!feature || feature->CurrentMap().empty()) {
        co_return;
    }
    const platform::engine::Ref<MapScroller> self(this);
    auto pack = co_await MapBundle::Load(feature->CurrentMap());
    // OnDestroy has already run with an empty _mapBundle in this case, so the pack that has just
    // arrived must be released here.
    if (!self) {
        MapBundle::Release(pack);
        co_return;
    }
    if (!pack) {
        co_return;
    }
    // Stored before the next wait, so that OnDestroy releases the pack if the scroller goes while
    // the sprite loads.
    _mapBundle = pack;
    auto sprite = co_await MapBundle::LoadSprite(*pack, "map");
    auto* scroller = self.Get();
    if (!scroller || !sprite) {
        co_return;
    }
    auto* image = scroller->GetObject().GetComponent<platform::ui::Image>();
    auto* rect = platform::ui::AsRect(scroller->GetObject());
    if (!image || !rect) {
        co_return;
    }
    image->SetSprite(sprite);
    image->SetNativeSize();
    // Must follow SetNativeSize, which gives the rect the sprite's height: with a SizeDelta y of
    // 3000, the anchored y runs from 0 to -3000.
    scroller->_scrollTo = -rect->SizeDelta().y;
    const platform::engine::Ref<platform::ui::Image> picture(image);
    const platform::engine::Ref<platform::engine::Object> place(scroller->GetObject());
    const double x = rect->AnchoredPosition().x;
    platform::tween::Tweens::Float(1, 0.2, scroller->scrollTime, [picture](double alpha) {
        if (auto* i = picture.Get()) {
            auto color = i->GetColor();
            color.a = alpha;
            i->SetColor(color);
        }
    }).SetTarget(*image);
    platform::tween::Tweens::Float(
        0, scroller->_scrollTo, scroller->scrollTime,
        [place, x](double y) {
            auto* object = place.Get();
            if (auto* r = object ? platform::ui::AsRect(*object) : nullptr) {
                r->SetAnchoredPosition({x, y});
            }
        })
        .SetTarget(*rect)
        .SetEase(scroller->easingType);
}

void MapScroller::OnDestroy() {
    // The ref is empty when Setup stopped early or found no pack, so Release has to accept that.
    MapBundle::Release(_mapBundle);
    _mapBundle = {};
}

}  // namespace features::leagues::RudevavJourney
