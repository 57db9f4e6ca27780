/*
 * Reports the extra-bets event as text lines. Update binds to the running event and subscribes to
 * its signals. State lines pass through _lastState, which holds back repeats, while wins, misses
 * and refusals are written each time.
 */
#include "features/lobby/extrabets/ExtraBetsLine.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "platform/ui/RichText.h"

namespace features::lobby::ExtraBets {

using features::lobby::ExtraBets::Event;

void ExtraBetsLine::Update() {
    auto* event = Event::Instance();
    // Repeated calls with the same event keep the existing subscriptions.
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    // Cleared so that a new event's first state is written even if it reads the same as the old
    // one's.
    _lastState.Clear();
    if (!event) {
        return;
    }
    _subscriptions.push_back(event->GetDataReceived.SubscribeScoped([this] { WriteState(); }));
    _subscriptions.push_back(event->SetSettingFailed.SubscribeScoped([this] {
        WriteLine("Extra bets: change refused");
        // Goes through the repeat check, so after a refusal the state line appears only if its
        // text has changed.
        WriteState();
    }));
    _subscriptions.push_back(
        event->WinUpdate.SubscribeScoped([this](const core::data::SerializedReward& won) {
            const auto reward = core::data::RewardHelper::ToReward(won);
            WriteLine("Extra bets: won " + platform::ui::RichText::Strip(reward.AmountText()) +
                      " " + reward.Key());
        }));
    _subscriptions.push_back(
        event->LossUpdate.SubscribeScoped([this] { WriteLine("Extra bets: missed"); }));
}

void ExtraBetsLine::WriteState() {
    const auto* event = _event.Get();
    if (!event || !event->GetData()) {
        return;
    }
    const std::string text = "Extra bets: " + std::to_string(event->ShownBetSize()) + " " +
                             (event->GetUserBetActive() ? "on" : "off");
    if (_lastState.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::lobby::ExtraBets
