/*
 * Scales the scene's layers between their zoom-in and zoom-out sizes. ZoomIn and ZoomOut both go
 * through StartZoom, which queues one Running entry per layer, and Update advances the entries
 * frame by frame until they finish. The strip's scroll limit and the onScrollExceedLimit
 * subscription are switched on and off along with the zoom.
 */
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"

#include <algorithm>

#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxMath.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace features::calendars::DailyBonusCalendar {

std::string ParallaxZoomer::GetAspectRation() {
    const int height = platform::ui::Screen::Height();
    if (height <= 0) {
        return ParallaxMath::AspectClass(std::nullopt);
    }
    // The cast keeps the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    return ParallaxMath::AspectClass(static_cast<double>(platform::ui::Screen::Width()) / height);
}

double ParallaxZoomer::GetRoomScale(double defaultScale) {
    return ParallaxMath::RoomScale(GetAspectRation(), defaultScale);
}

void ParallaxZoomer::ZoomIn() {
    StartZoom(true, 1);
    _zoomedIn = true;
    if (parallaxList) {
        // The handler holds a Ref instead of this, so it does nothing once the zoomer is gone.
        const platform::engine::Ref<ParallaxZoomer> self(*this);
        _exceedLimit =
            parallaxList->onScrollExceedLimit.SubscribeScoped([self](ParallaxItem& item) {
                if (auto* zoomer = self.Get()) {
                    zoomer->DropAndZoomOut(item);
                }
            });
        parallaxList->scrollLimit = true;
    }
}

void ParallaxZoomer::ZoomOut(bool quickZoom) {
    StartZoom(false, quickZoom ? fastZoomOutMultiplier : 1);
    _zoomedIn = false;
    _exceedLimit.Reset();
    if (parallaxList) {
        parallaxList->scrollLimit = false;
    }
}

// Only the drag ends here; the layers' scales and _zoomedIn stay as they are.
void ParallaxZoomer::DropAndZoomOut(ParallaxItem& /*item*/) {
    if (parallaxList) {
        parallaxList->Drop();
    }
}

// Layers start from their current scale, so a zoom that interrupts another continues without a
// jump. The divisor shortens the time: 0.3 s with a divisor of 2 takes 0.15 s.
void ParallaxZoomer::StartZoom(bool zoomIn, double divisor) {
    _running.clear();
    for (const auto& layer : layers) {
        if (!layer.layer) {
            continue;
        }
        const ZoomInfo& info = zoomIn ? layer.zoomIn : layer.zoomOut;
        const double to =
            zoomIn && info.dynamicScale ? GetRoomScale(info.targetScale) : info.targetScale;
        const double duration = divisor > 0 ? info.duration / divisor : info.duration;
        // Without a duration the target is set at once; this also keeps Update from dividing by
        // zero.
        if (duration <= 0) {
            layer.layer->SetLocalScale({to, to, 1});
            continue;
        }
        _running.push_back({layer.layer, layer.layer->LocalScale().x, to, duration, 0});
    }
}

void ParallaxZoomer::Update() {
    const double step = platform::engine::Time::DeltaTime();
    for (auto& zoom : _running) {
        zoom.elapsed += step;
        // Capped at 1 so that a long last frame lands exactly on the target. From 1 to 1.5 over
        // 0.3 s, the scale is 1.25 after 0.15 s.
        const double t = std::min(1.0, zoom.elapsed / zoom.duration);
        const double scale = zoom.from + (zoom.to - zoom.from) * t;
        zoom.layer->SetLocalScale({scale, scale, 1});
    }
    // Finished entries go only after their final scale has been written.
    std::erase_if(_running, [](const Running& zoom) { return zoom.elapsed >= zoom.duration; });
}

}  // namespace features::calendars::DailyBonusCalendar
