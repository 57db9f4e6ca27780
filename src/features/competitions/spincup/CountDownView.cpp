/*
 * Turns a number of seconds into a fixed end time on the server clock and rewrites the time left
 * from it once a second. Each tick subtracts the current server time from that end, so late ticks
 * don't add up to an error.
 */
#include "features/competitions/spincup/CountDownView.h"

#include <chrono>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/spincup/TrophyLabel.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/ui/Text.h"

namespace features::competitions::SpinCup {

namespace {
constexpr const char* TickTimer = "spincup-countdown";
}

void CountDownView::Activate(int seconds) {
    // Stored before the base call, since OnActivated reads it to fix the end and the number of
    // ticks.
    _secondsLeft = seconds;
    SwitchViewController::Activate(false);
}

void CountDownView::OnTapShop() {
    OpenTrophyShop();
}

void CountDownView::OnActivated(bool /*wasInstant*/) {
    _endTime = foundation::UnixTime::ToDateTime(
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()) +
        _secondsLeft);
    if (auto* label = amountLabel.Get()) {
        label->SetText(WalletTrophyText());
    }
    // With 10 seconds the ticks run at 0 to 9 s and show 10 down to 1; zero or less starts no
    // timer.
    if (_secondsLeft > 0) {
        foundation::ExtensionMethods::DelayActionWithId(
            *this, TickTimer, foundation::Action([this] { Tick(); }), 1.0, _secondsLeft, true);
    }
}

void CountDownView::Tick() {
    auto* label = timeLabel.Get();
    if (!label) {
        return;
    }
    const auto left = std::max<std::int64_t>(
        0, foundation::UnixTime::ToTimestamp(_endTime) -
               foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()));
    label->SetText(
        core::l10n::CoreExtensionMethods::Formatted(std::chrono::seconds(left), true, true));
}

}  // namespace features::competitions::SpinCup
