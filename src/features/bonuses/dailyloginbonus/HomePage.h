#pragma once
// HomePage: the first daily login bonus main layer's home page (namespace
// features::bonuses::DailyLoginBonus): the row of day tiles, the full-page collect button
// while a tile is collectable, and the reward particles that fly from a collected tile to the
// animation target, the subscribers' extras after them.
//
// Initialize draws the tiles from the feature's data (the rewards by position; tiles beyond
// them are locked) and listens to the tiles' OnFlipped and OnUnlockMissedDay and to the
// layer's OnLateUpdate and OnAutoCollect until the page is destroyed. Ten frames later the
// page enters and the tiles glow one after the other, endlessly.
// After the daily chips: without a subscription tile OnChipsAnimationComplete is raised (the
// layer closes); with one, 0.1 s later its extras show and fly (chips, jokers, or both mixed),
// and their landing raises it. Extras of neither known type fly nothing: the layer stays.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonus/BodyPage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace ui {
class DefaultButton;
class ParticlesEmitter;
}  // namespace ui

namespace features::bonuses::DailyLoginBonus {

class BonusDayItem;
class MixedEmitter;

class HomePage : public BodyPage {
public:
    // --- Set in the scene
    ui::ParticlesEmitter* chipsEmitter = nullptr;
    ui::ParticlesEmitter* jokersEmitter = nullptr;
    MixedEmitter* mixedEmitter = nullptr;
    platform::engine::Object* targetAnimation = nullptr;
    std::vector<BonusDayItem*> items;
    ui::DefaultButton* screenCollectBtn = nullptr;
    platform::engine::Vector2 startScale{0.8, 0.8};
    double speed = 0.3;
    platform::tween::Ease ease = platform::tween::Ease::OutBack;
    bool fadeIn = true;
    double delayAmongItems = 0.3;
    double delayAfterLoop = 2;

    platform::engine::Event<> OnChipsAnimationComplete;

    // The animation target's anchored x for a locale name ("pt-BR", "de-DE", ...); 0 for a
    // language outside the table.
    static double AnimationTargetX(const std::string& locale);

    void Initialize();
    void UpdateData();
    void AutoCollectItem();
    void UpdateCollectScreen();
    void PlayChipsAnimation(BonusDayItem& tile);
    void PlayJokersAnimation(BonusDayItem& tile);
    void PlayMixedAnimation(BonusDayItem& tile);

    BonusDayItem* SubscriptionTile() const { return _subscriptionTile; }

protected:
    void OnDestroy() override;

private:
    void ChipsAnimationComplete();
    void ShowSubscriptionRewards();
    void PlayEnterAnimation();
    void GlowFrom(std::size_t index);
    void SetAnimationTarget();
    platform::engine::Vector3 TargetFor(const ui::ParticlesEmitter& emitter) const;
    void ListenToLanding(ui::ParticlesEmitter* emitter);

    BonusDayItem* _subscriptionTile = nullptr;
    std::vector<platform::engine::Subscription> _subscriptions;
    platform::engine::Subscription _chipsLanded;
    platform::engine::Subscription _extrasLanded;
};

}  // namespace features::bonuses::DailyLoginBonus
