#pragma once
// ParallaxZoomer: scales the calendar scene's layers in and out (namespace
// features::calendars::DailyBonusCalendar). Zoomed in, the strip's drag is held near the
// centred door (a drag past the strip's limit is dropped; zooming out is left to whoever
// follows the strip); zoomed out it is free.
//
//   zoomer.ZoomIn();          // each layer to its zoom-in scale (or the room scale)
//   zoomer.ZoomOut(true);     // back, fastZoomOutMultiplier times faster
//
// The room scale follows the screen's aspect class (ParallaxMath::AspectClass).
//
// Rules: main thread only. A new zoom replaces a running one.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class RectTransform;
}

namespace features::calendars::DailyBonusCalendar {

class ParallaxHorizontalList;
class ParallaxItem;

class ParallaxZoomer : public platform::engine::Component {
public:
    struct ZoomInfo {
        bool dynamicScale = false;
        double targetScale = 1;
        double duration = 0.3;
    };
    struct ZoomLayer {
        std::string name;
        platform::ui::RectTransform* layer = nullptr;
        ZoomInfo zoomIn;
        ZoomInfo zoomOut;
    };

    // --- Set in the scene
    double fastZoomOutMultiplier = 2;
    ParallaxHorizontalList* parallaxList = nullptr;
    std::vector<ZoomLayer> layers;

    void ZoomIn();
    void ZoomOut(bool quickZoom);
    // Drops the strip's drag.
    void DropAndZoomOut(ParallaxItem& item);
    bool IsZoomedIn() const { return _zoomedIn; }
    static std::string GetAspectRation();
    static double GetRoomScale(double defaultScale);

protected:
    void Update() override;

private:
    struct Running {
        platform::ui::RectTransform* layer = nullptr;
        double from = 1;
        double to = 1;
        double duration = 0;
        double elapsed = 0;
    };
    void StartZoom(bool zoomIn, double divisor);

    std::vector<Running> _running;
    bool _zoomedIn = false;
    platform::engine::Subscription _exceedLimit;
};

}  // namespace features::calendars::DailyBonusCalendar
