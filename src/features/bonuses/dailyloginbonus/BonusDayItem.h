#pragma once
// BonusDayItem: one day tile of the first daily login bonus's chain (namespace
// features::bonuses::DailyLoginBonus), drawn from the feature's data: locked (no reward),
// missed (the current day while a day is missed, whatever its status), collected, or unlocked
// (collectable, or any other status, shown alike but only "collectable" collects).
//
//   tile.Initialize(3, reward);      // once; UpdateData(3, reward) redraws from new data
//   tile.CollectItem();              // "collectReward"; the answer flips it to its back
//
// Collecting flips the unlocked view to its back; halfway the main layer redraws every tile
// (MainLayer::LateUpdateData) and OnFlipped raises this tile, from which the chips fly.
// A tap on the missed face turns it to its back with the price; unlocking (UnlockItem, from
// MissedState::OnUnlock) sends "unlockDay" and shows the unlocked view, then raises
// OnUnlockMissedDay. A failed call leaves the tile as it was.
//
// Rules: main thread only. The two events are shared by every tile.

#include <optional>
#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"
#include "features/bonuses/dailyloginbonus/UnlockedState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/effects/ParticleData.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {
class ImageFX;
}

namespace features::bonuses::DailyLoginBonus {

class MissedState;

enum class TileState { Locked, Missed, Collected, Unlocked };

class BonusDayItem : public platform::engine::Component {
public:
    static constexpr std::string_view LockedTileAdrPrefix =
        "dailyloginbonus/sprites/tile_locked_day";

    // --- Set in the template
    ui::Vector3Interpolation chipsAnimationData;
    ui::Vector3Interpolation chipsRotationData;
    platform::engine::Object* lockedShape = nullptr;
    platform::ui::Text* dayIndexTxt = nullptr;
    UnlockedState* unlockedState = nullptr;
    MissedState* missedState = nullptr;
    ui::ImageFX* unlockedFx = nullptr;
    ui::ImageFX* lockedFx = nullptr;
    ui::ImageFX* missedFx = nullptr;
    ui::ImageFX* collectedFx = nullptr;
    platform::ui::CanvasGroup* canvasGroup = nullptr;

    static platform::engine::Event<BonusDayItem&>& OnFlipped();
    static platform::engine::Event<>& OnUnlockMissedDay();

    void Initialize(int day, const std::optional<DailyBonusReward>& reward);
    void UpdateData(int day, const std::optional<DailyBonusReward>& reward);
    bool IsCollectable() const { return _reward && _reward->IsCollectable(); }
    void CollectItem();
    void UnlockItem();
    void PlayGlowFx();
    void AddSubscriptionRewards(const std::vector<SubscriptionReward>& rewards);
    void ShowSubscriptionRewards();
    SubscriptionRewards Subscriptions() const;
    const ui::Vector3Interpolation& ChipsAnimationData() const { return chipsAnimationData; }
    const ui::Vector3Interpolation& ChipsRotationData() const { return chipsRotationData; }

    int Day() const { return _day; }
    TileState State() const { return _state; }
    const std::string& LockedImageAddress() const { return _lockedImage; }

protected:
    void OnDestroy() override;

private:
    void Keep(int day, const std::optional<DailyBonusReward>& reward);
    void UpdateItemState();
    void OnMissedTapped();

    int _day = 0;
    std::optional<DailyBonusReward> _reward;
    TileState _state = TileState::Locked;
    ui::ImageFX* _glow = nullptr;
    std::string _lockedImage;
};

}  // namespace features::bonuses::DailyLoginBonus
