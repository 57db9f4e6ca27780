/*
 * Passes the service's player callbacks on to the race track and the header. Initialize sets up
 * both parts before it takes the callback slots, so the first player meets a track whose gems are
 * already numbered. Without a live service it sets up nothing.
 */
#include "features/competitions/diamondbash/PlayView.h"

#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/RaceTrack.h"
#include "features/competitions/diamondbash/TeaserHeader.h"

namespace features::competitions::DiamondBash {

void PlayView::Initialize() {
    auto* service = LiveService();
    if (!service) {
        return;
    }
    if (auto* track = raceTrack.Get()) {
        track->Initialize(*service);
    }
    if (auto* top = header.Get()) {
        top->Initialize();
    }
    const platform::engine::Ref<PlayView> self(this);
    // The callback holds a Ref and looks the view up on each call, so one that arrives after the
    // view is gone does nothing.
    service->NewPlayerAdded = [self](const Competition2Shared::PlayerPtr& player) {
        if (auto* view = self.Get()) {
            view->AddPlayer(player);
        }
    };
    service->PlayerUpdated = [self](const Competition2Shared::PlayerPtr& player) {
        if (auto* view = self.Get()) {
            view->UpdatePlayer(player);
        }
    };
}

void PlayView::AddPlayer(const Competition2Shared::PlayerPtr& player) {
    if (auto* track = raceTrack.Get()) {
        track->AddPlayer(player);
    }
    UserGems(player);
}

void PlayView::UpdatePlayer(const Competition2Shared::PlayerPtr& player) {
    if (auto* track = raceTrack.Get()) {
        track->UpdatePlayer(player);
    }
    UserGems(player);
}

void PlayView::UserGems(const Competition2Shared::PlayerPtr& player) {
    if (auto* top = header.Get(); top && player && player->IsUser()) {
        top->UpdateTotalGems(player->Coins);
    }
}

// The callback slots stay taken: a player update after this finds no racer on the track and adds
// one again.
void PlayView::ClearRace() {
    if (auto* track = raceTrack.Get()) {
        track->ClearRace();
    }
    if (auto* top = header.Get()) {
        top->StopTime();
    }
}

void PlayView::OnDestroy() {
    if (auto* service = LiveService()) {
        service->NewPlayerAdded = {};
        service->PlayerUpdated = {};
    }
    SwitchViewController::OnDestroy();
}

}  // namespace features::competitions::DiamondBash
