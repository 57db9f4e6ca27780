/*
 * Switches the tab between a running round, a waiting result and neither. The service's round end
 * event enters through UpdateView, which settles the rank display and then starts a repeating
 * timer; each tick of UpdateTime refreshes the clock and the player's gems. When time runs out,
 * UpdateTime replaces that timer with a single delayed CheckRank. _userData links the two phases:
 * it is picked up from the player list during the round and supplies the place shown afterwards.
 */
#include "features/competitions/diamondbash/TabTeaser.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/ProgressBar.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/SetShown.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;

}  // namespace

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    _userData = nullptr;
    DefaultProgressTeaser::Initialize(teaser);
    ui::SetShown(roundContent, false);
    ui::SetShown(rewardContent, false);
    SetBarVisible(false);
    // Dropping the old subscriptions keeps a repeated Initialize from handling each event twice.
    _subscriptions.clear();
    auto* service = LiveService();
    if (!service) {
        return;
    }
    const Ref<TabTeaser> self(this);
    _subscriptions.push_back(service->OnRoundEndTimeReceived.SubscribeScoped(
        [self](const Competition2Shared::Service::RoundEndTime& endTime) {
            if (auto* tab = self.Get()) {
                tab->UpdateView(endTime);
            }
        }));
    _subscriptions.push_back(service->OnUserSendCollectCmd.SubscribeScoped([self] {
        if (auto* tab = self.Get()) {
            tab->UpdateTeaser();
        }
    }));
}

void TabTeaser::UpdateView(const Competition2Shared::Service::RoundEndTime& endTime) {
    // Has to run before the round is shown: with no result to display, CheckRank hides the badge
    // and forgets the player. The lines below turn the badge on again, and CheckUserProgress looks
    // the player up anew.
    CheckRank();
    if (!endTime) {
        ui::SetShown(roundContent, false);
        return;
    }
    StartCounting(*endTime);
    SetBadgeVisibility(true);
    ui::SetShown(roundContent, true);
    CheckUserProgress();
}

// Shows the place when the service holds a reward and the player is still remembered from the
// round; otherwise it hides the result and the badge. A direct call cancels the pending delayed
// one, so the check does not run a second time.
void TabTeaser::CheckRank() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CheckRankActionId);
    auto* service = LiveService();
    if (service && service->RoundReward() && _userData) {
        SetBadgeVisibility(true);
        ui::SetShown(rewardContent, true);
        if (auto* text = userRank.Get()) {
            text->SetText(std::to_string(_userData->Place));
        }
        return;
    }
    ui::SetShown(rewardContent, false);
    _userData = nullptr;
    SetBadgeVisibility(false);
}

void TabTeaser::StartCounting(const foundation::DateTime& endTime) {
    StopTime();
    _expireDate = endTime;
    const Ref<TabTeaser> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, UpdateTimeActionId,
        [self] {
            if (auto* tab = self.Get()) {
                tab->UpdateTime();
            }
        },
        1.0, -1, true);
}

// Time left is the end minus the server's clock, in seconds: an end at 1000 and a server time of
// 940 leave 60. While it is positive, each tick also refreshes the gems.
void TabTeaser::UpdateTime() {
    _remaining = _expireDate
                     ? std::chrono::seconds(foundation::UnixTime::ToTimestamp(*_expireDate) -
                                            foundation::UnixTime::ToTimestamp(
                                                core::data::DataManager::CurrentServerTime()))
                     : std::chrono::seconds(0);
    if (_remaining.count() > 0) {
        if (auto* text = roundTimeTxt.Get()) {
            text->SetText(core::l10n::CoreExtensionMethods::Formatted(_remaining, true, true));
        }
        CheckUserProgress();
        return;
    }
    // Must come before the rank check is scheduled, because StopTime clears all of this
    // component's delayed actions and would remove the new one too.
    StopTime();
    const Ref<TabTeaser> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CheckRankActionId,
        [self] {
            if (auto* tab = self.Get()) {
                tab->CheckRank();
            }
        },
        CheckRankDelay);
    ui::SetShown(roundContent, false);
    SetBarVisible(false);
}

void TabTeaser::StopTime() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    if (auto* text = roundTimeTxt.Get()) {
        text->SetText("00:00");
    }
}

void TabTeaser::UpdateTeaser() {
    // Forgetting the player makes the CheckRank call inside UpdateView hide the result, even if
    // the service still holds the reward.
    _userData = nullptr;
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    if (auto* service = LiveService()) {
        UpdateView(service->FixedRoundEndTime());
    }
}

void TabTeaser::CheckUserProgress() {
    auto* service = LiveService();
    if (!service || service->Players().empty()) {
        return;
    }
    // The list is searched only while no player is remembered. Null entries are skipped, and if
    // the user is not in the list the bar and gem text stay as they are.
    if (!_userData) {
        const auto& players = service->Players();
        const auto found = std::find_if(players.begin(), players.end(), [](const auto& player) {
            return player && player->IsUser();
        });
        if (found == players.end()) {
            return;
        }
        _userData = *found;
    }
    PlayerDataUpdated(*_userData);
}

void TabTeaser::PlayerDataUpdated(const Competition2Shared::Player& player) {
    SetBarVisible(true);
    if (auto* bar = customProgressBar.Get()) {
        bar->UpdateProgress(player.Coins);
    }
    if (auto* text = gemAmount.Get()) {
        text->SetText(std::to_string(player.Coins));
    }
}

void TabTeaser::SetBarVisible(bool visible) {
    if (auto* bar = customProgressBar.Get()) {
        bar->GetObject().SetActive(visible);
    }
}

void TabTeaser::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    _userData = nullptr;
    StopTime();
    _subscriptions.clear();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::competitions::DiamondBash
