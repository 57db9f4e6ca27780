/*
 * Maps the service's status callbacks onto the views of one switch group and reports the view
 * shown through the event. Activate connects the service and assigns the callbacks; the handlers
 * look up service and views at each call and skip missing ones. Two paths lead to the ranking, the
 * timer started in OnGamePreparing and a game update with a known round end, whichever comes
 * first.
 */
#include "features/competitions/spincup/GameTeaser.h"

#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/spincup/CountDownView.h"
#include "features/competitions/spincup/GameView.h"
#include "features/competitions/spincup/MatchingView.h"
#include "features/competitions/spincup/PendingView.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Text.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::SpinCup {

namespace {
constexpr const char* GameViewTimer = "spincup-show-game";
}

Competition2Shared::Service* GameTeaser::CurrentService() const {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* service = CurrentService();
    if (!service) {
        return;
    }
    service->Connect(false);
    // The callbacks are stored in the service, which can outlast the teaser, so they hold a Ref
    // and test it at each call instead of capturing this.
    const platform::engine::Ref<GameTeaser> self(this);
    // Wraps the handlers without arguments; GamePreparing and StatusPending carry arguments and
    // are written out below.
    auto call = [self](void (GameTeaser::*handler)()) {
        return [self, handler] {
            if (auto* teaser = self.Get()) {
                (teaser->*handler)();
            }
        };
    };
    service->StatusUnknown = call(&GameTeaser::OnStatusUnknown);
    service->StatusMatching = call(&GameTeaser::OnStatusMatching);
    service->GameUpdated = call(&GameTeaser::OnGameUpdated);
    service->GamePreparing = [self](int seconds) {
        if (auto* teaser = self.Get()) {
            teaser->OnGamePreparing(seconds);
        }
    };
    service->StatusPending = [self](const std::optional<Competition2Shared::ClientReward>& reward,
                                    const Competition2Shared::StepRewards&) {
        if (auto* teaser = self.Get()) {
            teaser->OnStatusPending(reward);
        }
    };
}

void GameTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->ShowInfoLayer();
    }
}

void GameTeaser::OnStatusUnknown() {
    if (auto* view = qualifyView.Get()) {
        view->Activate(false);
    }
    if (auto* view = pendingView.Get(); view && view->IsActive()) {
        view->Deactivate(false);
    }
    Shown("qualify");
}

void GameTeaser::OnStatusMatching() {
    if (auto* view = matchingView.Get()) {
        view->Activate(false);
    }
    Shown("matching");
}

void GameTeaser::OnGamePreparing(int seconds) {
    if (auto* view = countDownView.Get()) {
        view->Activate(seconds);
    }
    Shown("countdown " + std::to_string(seconds) + " s");
    foundation::ExtensionMethods::DelayActionWithId(
        *this, GameViewTimer, foundation::Action([this] {
            // A game update may have shown the ranking before the seconds ran out; the check then
            // leaves it as it is.
            if (auto* view = gameView.Get(); view && !view->IsActive()) {
                ShowGameView();
            }
        }),
        seconds);
}

void GameTeaser::OnGameUpdated() {
    auto* service = CurrentService();
    // Without a fixed round end an update neither shows nor refreshes the ranking, so the
    // countdown stays up until an end is known or the timer fires.
    if (!service || !service->FixedRoundEndTime()) {
        return;
    }
    auto* view = gameView.Get();
    if (!view) {
        return;
    }
    if (view->IsActive()) {
        view->Refresh();
    } else {
        ShowGameView();
    }
    RaisePlace();
}

void GameTeaser::OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward) {
    auto* view = pendingView.Get();
    // A repeated pending status stops here. For a result without a reward, another Activate would
    // send the collect command again.
    if (!view || view->IsActive()) {
        return;
    }
    view->Activate(reward);
    // A missing reward is reported as "pending place 0 | 0 trophies".
    const std::string place = reward ? reward->Place : std::string("0");
    const auto trophies = reward ? foundation::ExtensionMethods::ToInt(reward->Reward) : 0;
    Shown("pending place " + place + " | " + std::to_string(trophies) + " trophies");
}

void GameTeaser::ShowGameView() {
    auto* service = CurrentService();
    auto* view = gameView.Get();
    if (!service || !view) {
        return;
    }
    view->Activate(*service);
    Shown("ranking");
    RaisePlace();
}

void GameTeaser::Shown(const std::string& view) {
    if (auto* event = Event::Instance()) {
        event->ViewShown.Raise(view);
    }
}

void GameTeaser::RaisePlace() {
    auto* event = Event::Instance();
    auto* service = CurrentService();
    if (!event || !service) {
        return;
    }
    // Raises the user's place with the number of players: third of five gives (3, 5). If the user
    // is not among the players, nothing is raised.
    for (const auto& player : service->Players()) {
        if (player->IsUser()) {
            event->PlaceChanged.Raise(player->Place, static_cast<int>(service->Players().size()));
            return;
        }
    }
}

void GameTeaser::OnDestroy() {
    if (auto* service = CurrentService()) {
        service->Reset();
        service->Close();
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::competitions::SpinCup
