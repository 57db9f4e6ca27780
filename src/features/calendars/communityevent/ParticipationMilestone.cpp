/*
 * Keeps the amount the player is about to pay in and sends it through the controller. Start reads
 * the step and begins with one step; raising and lowering move the amount by whole steps, and a
 * pay-in answer sets it back. Refresh redraws the whole control, while the raise and lower
 * handlers redraw just the amount.
 */
#include "features/calendars/communityevent/ParticipationMilestone.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::calendars::CommunityEvent {

void ParticipationMilestone::Start() {
    _started = true;
    if (auto* event = Event::Instance()) {
        _controller = event->DataController();
    }
    _step = _controller ? _controller->GetPaySteps() : 0;
    _amount = _step;
    Refresh();
    if (_controller) {
        const platform::engine::Ref<ParticipationMilestone> self(this);
        _participated = _controller->ParticipateDataReceived.SubscribeScoped([self] {
            if (auto* control = self.Get()) {
                // The reset comes before Refresh, which writes the amount to the screen.
                control->_amount = control->_step;
                control->Refresh();
            }
        });
    }
}

void ParticipationMilestone::OnEnable() {
    if (_started) {
        Refresh();
    }
}

void ParticipationMilestone::OnDestroy() {
    _participated.Reset();
}

void ParticipationMilestone::Refresh() {
    if (!_controller) {
        return;
    }
    if (yourContributionAmountTxt) {
        yourContributionAmountTxt->SetText(std::to_string(_controller->GetPaidIn()));
    }
    ShowAmount();
    if (goalTxt) {
        goalTxt->SetReplacements("amount", std::to_string(_controller->CurrentMilestone()), "", "");
    }
    if (const auto* stage = _controller->GetCurrentRewardStage(); stage && reward) {
        const auto shown = core::data::RewardHelper::ToReward(stage->Reward);
        reward->SetReward(shown);
        reward->SetAmountText(Texts::Translate(Texts::ExpectedReward));
        reward->SetNameText(Texts::NameLine(shown));
    }
}

void ParticipationMilestone::ShowAmount() {
    if (contributionAmountTxt) {
        contributionAmountTxt->SetText(std::to_string(_amount));
    }
}

void ParticipationMilestone::IncreaseParticipationAmount() {
    // The sum is taken in 64 bits so that it cannot overflow before the balance is compared. With
    // a step of 50, an amount of 100 and a balance of 140, the raised 150 is not covered and the
    // amount stays 100.
    const std::int64_t raised = static_cast<std::int64_t>(_amount) + _step;
    if (Event::CalendarBalance() >= raised) {
        _amount = static_cast<std::int32_t>(raised);
    }
    ShowAmount();
}

void ParticipationMilestone::DecreaseParticipationAmount() {
    // With a step of 50, 100 goes down to 50; at 50 the test is 0 >= 50, so the amount stays.
    if (_amount - _step >= _step) {
        _amount -= _step;
    }
    ShowAmount();
}

void ParticipationMilestone::OnTapContribute() {
    // The balance is tested again here because the first step is set without a check and the
    // balance may have changed since the last raise.
    if (Event::CalendarBalance() < _amount) {
        Event::ShowCurrencyShop();
        return;
    }
    // Without event data there is no step: nothing to pay.
    if (_controller && _amount > 0) {
        _controller->RequestParticipate(_amount);
    }
}

}  // namespace features::calendars::CommunityEvent
