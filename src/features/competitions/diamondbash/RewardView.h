#pragma once
// DiamondBash::RewardView: the game teaser's view of the race result (namespace
// features::competitions::DiamondBash): place, the player's name, overtakes and gems as the
// server wrote them, then over three seconds the gems count down to 0 while the chips count up
// to the reward (in the short chip form above 999,999,999). Its button sends the collect
// command, the only one the gem race sends; the button stays disabled until the next result or
// activation.
//
//   view.Initialize();                 // button enabled, one tap handler
//   view.SetReward(reward);            // texts and the two counts
//
// Reward and Coins texts that are no whole numbers count from 0.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::competitions::DiamondBash {

class RewardView : public ui::SwitchViewController {
public:
    static constexpr float CountDuration = 3;
    static constexpr std::int64_t ShortFrom = 999'999'999;

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> rankTxt;
    platform::engine::Ref<foundation::SkinableText> usernameTxt;
    platform::engine::Ref<foundation::SkinableText> overtakenTxt;
    platform::engine::Ref<foundation::SkinableText> totalGemsTxt;
    platform::engine::Ref<foundation::SkinableText> rewardAmount;
    platform::engine::Ref<ui::DefaultButton> collectBtn;

    // The chip text of an amount as the view counts it.
    static std::string ChipText(std::int64_t amount);

    void Initialize();
    void SetReward(const Competition2Shared::ClientReward& reward);
    void OnTapCollect();

    // "place 2 | 12 gems | 1 250 000" of the reward shown last.
    const std::string& Summary() const { return _summary; }

protected:
    void OnDestroy() override;

private:
    void SetCollectable(bool enabled);

    std::string _summary;
    platform::engine::Subscription _collectClicked;
    platform::tween::TweenHandle _chipsTween;
    platform::tween::TweenHandle _gemsTween;
};

}  // namespace features::competitions::DiamondBash
