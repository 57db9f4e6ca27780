#pragma once
// MissedState: the missed face and back of a first daily login bonus tile (namespace
// features::bonuses::DailyLoginBonus). The back shows the unlock price with yes and no.
//
// Yes (only with a known price) asks "canUnlockDay"; with the player's jokers j and price p:
// can unlock and j >= p: OnUnlock (the tile unlocks); cannot unlock: the face again, and the
// no-joker popup when j < p; can unlock and j < p: the no-joker popup. That popup's OK leads to
// OnTapNo. No: the refuse dialog; its yes sends "refuseUnlock" and reloads the main layer to
// collect by itself, its no turns the view back to its face.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"
#include "features/bonuses/dailyloginbonus/DoubleFaceState.h"
#include "platform/engine/Event.h"

namespace ui {
class LocalizedText;
}

namespace features::bonuses::DailyLoginBonus {

class MissedState : public DoubleFaceState {
public:
    static constexpr std::string_view MissedBgAddress = "dailyloginbonus/sprites/tile_missed";

    // --- Set in the template
    ui::LocalizedText* missedJokerCost = nullptr;

    platform::engine::Event<> OnUnlock;

    void SetPrice(std::optional<std::int32_t> price) { _price = price; }
    std::optional<std::int32_t> Price() const { return _price; }

    void SetFaceView() override;
    void SetBackView() override;
    void OnTapYes();
    void OnTapNo();
    void ReloadAndAutoCollect(const DataResponse& answer);

    const std::string& BackgroundAddress() const { return _background; }

private:
    void OnCanUnlock(bool canUnlock);

    std::optional<std::int32_t> _price;
    std::string _background;
};

}  // namespace features::bonuses::DailyLoginBonus
