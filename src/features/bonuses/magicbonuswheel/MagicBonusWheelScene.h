#pragma once
// MagicBonusWheelScene: the popup "magicbonuswheel/scenes/MagicBonusWheel", where the wheel
// spins onto the backend's field, the win is counted up, a video may double it and the bonus
// is claimed (namespace features::bonuses::MagicBonusWheel).
//
// The content drives the visit: onInitialized starts Wheel::Spin, OnSpinComplete leads to
// Prize::DisplayBonuses, Prize::onComplete to ReadyToCollect, the close button to
// OnTapCloseScene. ReadyToCollect shows the doubling panel when the remote switch
// "video_double_disabled" is off and videos are allowed on the platform, else claims at once.
// A first close tap snaps the wheel (0.05 s) and shows the panel; a later one hides it and
// claims without doubling.
//
// CollectBonus is the one claim: unless already collected and only while the wheel is
// collectable it sends Feature::Collect; in every case the scene then closes (without
// waiting for the answer). So one visit sends at most one "bonus", in whatever order close
// taps and video callbacks come. Closing triggers the offer zone "magic-wheel" / "close"
// (forced), plays the exitAnimations (completed ones backwards) and destroys the scene.
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::bonuses::MagicBonusWheel {

class DuplicateReward;
class Feature;
class Wheel;

class MagicBonusWheelScene : public core::scenes::SceneController {
public:
    static constexpr const char* OfferZone = "magic-wheel";
    static constexpr const char* OfferAction = "close";

    // --- Set in the scene
    DuplicateReward* duplicateReward = nullptr;
    Wheel* magicBonusWheel = nullptr;
    std::vector<platform::engine::Object*> exitAnimations;
    // Raised at the end of Initialize; the content starts the spin from it.
    platform::engine::Event<> onInitialized;

    void ReadyToCollect();
    void CollectBonus(bool doubleReward);
    void OnTapCloseScene();
    void StopWheel();

    bool Collected() const { return _collected; }
    bool AutoCollect() const { return _autoCollect; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    platform::engine::Routine CloseRoutine() override;
    void OnDestroy() override;

private:
    bool _collected = false;
    bool _autoCollect = false;
    Feature* _feature = nullptr;
    platform::engine::Subscription _failed;
    platform::engine::Subscription _collect;
};

}  // namespace features::bonuses::MagicBonusWheel
