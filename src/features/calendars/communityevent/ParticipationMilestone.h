#pragma once
// ParticipationMilestone: the community event's pay-in control (namespace
// features::calendars::CommunityEvent). The player chooses an amount in steps of PaySteps and
// pays it from the calendar currency.
//
//   Raise: one step more, only when the balance covers the raised amount.
//   Lower: one step less, only when at least one step is left.
//   Pay:   a balance below the amount opens the calendar's currency shop and sends nothing;
//          otherwise the pay-in. Its answer sets the amount back to one step.
//
// A failed pay-in keeps the amount chosen. The balance arrives with the calendar's own data.
//
// Rules: main thread only. Follows the pay-in answers of the controller it started with.

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::CommunityEvent {

class CommunityEventDataController;

class ParticipationMilestone : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::RewardItem* reward = nullptr;
    ui::LocalizedText* goalTxt = nullptr;
    platform::ui::Text* yourContributionAmountTxt = nullptr;
    platform::ui::Text* contributionAmountTxt = nullptr;

    std::int32_t Step() const { return _step; }
    std::int32_t Amount() const { return _amount; }

    void IncreaseParticipationAmount();
    void DecreaseParticipationAmount();
    void OnTapContribute();
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowAmount();

    std::shared_ptr<CommunityEventDataController> _controller;
    platform::engine::Subscription _participated;
    std::int32_t _step = 0;
    std::int32_t _amount = 0;
    bool _started = false;
};

}  // namespace features::calendars::CommunityEvent
