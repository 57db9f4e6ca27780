#pragma once
// MainLayer: the first daily login bonus's overlay "dailyloginbonus/Scenes/MainLayer" (namespace
// features::bonuses::DailyLoginBonus): the header with the status line, the home page with the
// day tiles and the information page.
//
// Opening: without the feature's data the layer sends the login itself and fills in with the
// answer. With data it fills in at once, shows the broken-chain popup over itself when the
// chain broke, and collects by itself once when the feature's IsAutoCollect is set (a refused
// unlock reloaded it) and a day is collectable.
// Data changes: the tiles redraw (OnLateUpdate) when a tile asks halfway through its flip
// (LateUpdateData) and the feature published data since, unless that data came from a refused
// unlock, which reloads the layer instead.
// Closing (OnTapClose): a collectable day is collected first (the layer closes when the reward
// animations are over); a missed day with nothing collectable asks the refuse dialog; else it
// closes.
//
// Rules: main thread only. One main layer at a time: the static events and Current() belong
// to the live one.

#include "core/scenes/SceneController.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"
#include "platform/engine/Event.h"

namespace features::bonuses::DailyLoginBonus {

class MainHeader;
class MainLayerBody;

class MainLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    MainHeader* layerHeader = nullptr;
    MainLayerBody* layerBody = nullptr;

    // Collect the collectable day now.
    static platform::engine::Event<>& OnAutoCollect();
    // Redraw the tiles from the feature's data.
    static platform::engine::Event<>& OnLateUpdate();
    // The live layer, or null.
    static MainLayer* Current();
    static void LateUpdateData();

    void OnTapClose();
    void OnTapInfo();
    void OnTapBackToHome();
    void ReloadAndAutoCollect(const DataResponse& answer);

    bool ReadyToUpdate() const { return _readyToUpdate; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void Fill();

    bool _readyToUpdate = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::bonuses::DailyLoginBonus
