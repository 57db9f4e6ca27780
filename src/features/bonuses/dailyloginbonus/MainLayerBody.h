#pragma once
// MainLayerBody: the first daily login bonus main layer's two sliding pages (namespace
// features::bonuses::DailyLoginBonus): home (the tiles) and information. Showing a page fades
// the current one out, slides the container to the new one and fades it in.
//
// Rules: main thread only.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace features::bonuses::DailyLoginBonus {

class BodyPage;
class HomePage;

class MainLayerBody : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* container = nullptr;
    HomePage* homePage = nullptr;
    BodyPage* infoPage = nullptr;
    double transitionSpeed = 0.4;
    double fadeInDelay = 0.1;
    double fadeSpeedMultiplier = 0.5;
    platform::tween::Ease transitionEase = platform::tween::Ease::OutQuad;

    // Builds the home page; `completed` runs when the collection animations are over.
    void Initialize(std::function<void()> completed);
    void ShowPage(BodyPage& page);
    void ShowPageImmediately(BodyPage& page);
    void ShowInfo();
    void ShowHome();

    const BodyPage* CurrentPage() const { return _current; }

private:
    BodyPage* _current = nullptr;
};

}  // namespace features::bonuses::DailyLoginBonus
