/*
 * Ties the panel beside a game to the shared Event. Activation subscribes to its updates and asks
 * it to refresh; an update then redraws the listing, redraws the clock and tries the milestone
 * booking, in that order. Between updates a one-second timer redraws the clock on its own.
 * Destruction drops the subscription.
 */
#include "features/leagues/myrudevavleague/GameTeaser.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevavleague/Listing.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/ui/Text.h"

namespace features::leagues::MyRudevavLeague {

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* event = Event::Instance();
    if (event) {
        const platform::engine::Ref<GameTeaser> self(this);
        _updated = event->Updated.SubscribeScoped([self](Event& e) {
            if (auto* view = self.Get()) {
                view->OnUpdated(e);
            }
        });
        // Comes after the subscription, so that an update raised while refreshing already reaches
        // OnUpdated.
        event->Refresh();
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "tick", [this] { OnTick(); }, 1.0, -1, true);
}

void GameTeaser::OnTick() {
    const auto* event = Event::Instance();
    if (auto* label = clockLabel.Get(); label && event) {
        label->SetText(
            core::l10n::CoreExtensionMethods::Formatted(event->RoundDuration(), true, true));
    }
}

void GameTeaser::OnUpdated(Event& event) {
    if (auto* list = listing.Get(); list && event.BookingGoals()) {
        list->UpdateLeaderBoard(*event.BookingGoals(), event.Users());
    }
    // Shows the new round time at once instead of up to a second later.
    OnTick();
    event.TryBookMilestoneReward();
}

void GameTeaser::OnTapInfoButton() {
    Event::ShowOverlay(std::string(Event::InfoAddress));
}

void GameTeaser::OnDestroy() {
    _updated.Reset();
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::leagues::MyRudevavLeague
