#pragma once
// MapScroller: the treasure scene's map picture (namespace features::leagues::RudevavJourney):
// when the scene starts it loads the journey's map pack, shows its "map" sprite at native size
// and, over scrollTime, fades it to 0.2 and moves it up by its height. Without a loadable pack
// it shows nothing and does not move. The pack is released with the scroller.
//
// Rules: main thread only.

#include "features/leagues/rudevavjourney/MapBundle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/tween/Ease.h"

namespace features::leagues::RudevavJourney {

class MapScroller : public platform::engine::Component {
public:
    // --- Set in the scene
    double scrollTime = 5;
    platform::tween::Ease easingType = platform::tween::Ease::InOutSine;

    platform::engine::Task<void> Setup();
    bool HasMap() const { return static_cast<bool>(_mapBundle); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MapBundle::PackRef _mapBundle;
    double _scrollTo = 0;
};

}  // namespace features::leagues::RudevavJourney
