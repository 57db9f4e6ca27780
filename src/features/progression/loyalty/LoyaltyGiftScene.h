#pragma once
// LoyaltyGiftScene: the monthly gift popup "loyalty/scenes/LoyaltyGift" (namespace
// features::progression::Loyalty). It shows the tier and the gift box; once the box rests on
// its colliders the rays appear and the box moves to them, upright at full size. The reveal
// (DisplayRewards, after the box opened) drops the colliders, spins the box away and shows the
// rewards and then the collect button; ClaimGift sends "loyalty/claimSurprise" and on success
// closes the popup and asks for a fresh heartbeat. A failed claim leaves the popup as it is.
//
// The rewards come from Loyalty::Feature::Gift (the "gift" parameter is not read); a gift of
// one reward shows that one. Without any the popup logs an error and closes.
//
// Rules: main thread only; the waits are routines of the popup.

#include "core/scenes/SceneController.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Jukebox;
class RewardPrefab;
}  // namespace ui

namespace features::progression::Loyalty {

class Gift;

class LoyaltyGiftScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::Jukebox* jukebox = nullptr;
    platform::ui::CanvasGroup* headline = nullptr;
    foundation::SkinableText* rankName = nullptr;
    foundation::SkinableImage* rankIcon = nullptr;
    ui::RewardPrefab* reward1 = nullptr;
    ui::RewardPrefab* reward2 = nullptr;
    platform::engine::Object* collectButton = nullptr;
    Gift* gift = nullptr;
    platform::engine::Object* giftRays = nullptr;
    platform::engine::Object* colliders = nullptr;

    void DisplayRewards();
    void ClaimGift();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void Update() override;

private:
    platform::engine::Routine Reveal();
    void Play(const char* track);

    bool _raysShown = false;
    bool _revealing = false;
    bool _claiming = false;
};

}  // namespace features::progression::Loyalty
