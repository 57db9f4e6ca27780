#pragma once
// SpinCup::GameTeaser: the spin cup beside the running game (namespace
// features::competitions::SpinCup). Activation connects the event's service and takes its
// callbacks; the views are one switch group:
//
//   UNKNOWN    qualify view (the pending view hidden)
//   MATCHING   matching view
//   PREPARING  countdown view over the seconds; after them the ranking unless shown
//   game       with a known round end: the ranking refreshed when shown, else shown
//   PENDING    pending view with the result, unless shown
//
// Rules: main thread only. Timers are the teaser's; destroying it resets and closes the
// service.

#include <optional>
#include <string>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace ui {
class SwitchViewController;
}

namespace features::competitions::Competition2Shared {
class Service;
}

namespace features::competitions::SpinCup {

class CountDownView;
class GameView;
class MatchingView;
class PendingView;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<MatchingView> matchingView;
    platform::engine::Ref<CountDownView> countDownView;
    platform::engine::Ref<ui::SwitchViewController> qualifyView;
    platform::engine::Ref<GameView> gameView;
    platform::engine::Ref<PendingView> pendingView;

    void Activate() override;

    // --- Bound in the template
    void OnTapInfo();

    // --- The service's callbacks
    void OnStatusUnknown();
    void OnStatusMatching();
    void OnGamePreparing(int seconds);
    void OnGameUpdated();
    void OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward);

protected:
    void OnDestroy() override;

private:
    Competition2Shared::Service* CurrentService() const;
    void ShowGameView();
    void Shown(const std::string& view);
    void RaisePlace();
};

}  // namespace features::competitions::SpinCup
