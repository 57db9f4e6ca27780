/*
 * Drives the game view of the race: it connects the event's service and turns each of the
 * service's callbacks into a view switch. The handlers all go through ShowView, which activates a
 * view by name and then publishes a description of it through the event's ViewShown. Play and
 * reward views are looked up on demand and cached. A missing manager, view or service makes the
 * step concerned do nothing, so the teaser also works half built.
 */
#include "features/competitions/diamondbash/GameTeaser.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/PlayView.h"
#include "features/competitions/diamondbash/RaceTrack.h"
#include "features/competitions/diamondbash/RewardView.h"
#include "features/competitions/diamondbash/StartView.h"
#include "features/competitions/diamondbash/TeaserHeader.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;

}  // namespace

// These names are lookup keys for the view manager as well as text in the published description,
// so they must equal the names given when the views are built.
std::string GameTeaser::ViewName(TeaserView view) {
    switch (view) {
        case TeaserView::Prepare:
            return "Prepare";
        case TeaserView::Queued:
            return "Queued";
        case TeaserView::Start:
            return "Start";
        case TeaserView::Play:
            return "Play";
        case TeaserView::Reward:
            return "Reward";
    }
    return {};
}

platform::ui::Camera* GameTeaser::LayerCamera() {
    auto* teaser = _instance.Get();
    if (!teaser) {
        return nullptr;
    }
    if (!teaser->_layerCameraLooked) {
        // Set before the lookup, so a failed search is not repeated: the camera then stays null
        // for this teaser's life.
        teaser->_layerCameraLooked = true;
        if (auto* controller = core::l10n::CoreExtensionMethods::GetSceneController(
                teaser->GetObject().GetScene())) {
            teaser->_layerCamera = controller->Camera();
        }
    }
    return teaser->_layerCamera.Get();
}

// Views are initialized before the service is connected, so that they are ready when its callbacks
// start to switch them.
void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    _instance = this;
    InitializeTeaser();
    ConnectService();
}

void GameTeaser::InitializeTeaser() {
    if (auto* play = Play()) {
        play->Initialize();
        if (auto* header = play->header.Get()) {
            // A second activation would otherwise add another subscription, and each gem change
            // would be described twice.
            _subscriptions.clear();
            _subscriptions.push_back(
                header->GemsShown.SubscribeScoped([this](std::int32_t) { Describe(); }));
        }
    }
    if (auto* reward = Reward()) {
        reward->Initialize();
    }
}

void GameTeaser::ConnectService() {
    auto* service = LiveService();
    if (!service) {
        return;
    }
    service->Connect(false);
    // The service belongs to the event and can outlive this teaser, so the handlers keep a Ref and
    // do nothing once the teaser is gone.
    const Ref<GameTeaser> self(this);
    auto call = [self](void (GameTeaser::*handler)()) {
        return [self, handler] {
            if (auto* teaser = self.Get()) {
                (teaser->*handler)();
            }
        };
    };
    service->GamePreparing = [self](int seconds) {
        if (auto* teaser = self.Get()) {
            teaser->OnGamePreparing(seconds);
        }
    };
    service->GameUpdated = call(&GameTeaser::OnGameUpdated);
    service->GameFinished = call(&GameTeaser::OnGameFinished);
    service->StatusUnknown = call(&GameTeaser::OnStatusUnknown);
    service->StatusPending = [self](const std::optional<Competition2Shared::ClientReward>& reward,
                                    const Competition2Shared::StepRewards&) {
        if (auto* teaser = self.Get()) {
            teaser->OnStatusPending(reward);
        }
    };
    service->StatusRunning = call(&GameTeaser::OnStatusRunning);
    service->StatusMatching = call(&GameTeaser::OnStatusMatching);
}

void GameTeaser::ShowView(TeaserView view) {
    auto* manager = viewsManager.Get();
    const std::string name = ViewName(view);
    // Returning early also leaves _shown alone, so the description keeps naming the view that is
    // really on screen.
    if (!manager || !manager->GetView(name)) {
        return;
    }
    manager->ActivateViewByName(name, false);
    Shown(view);
}

// A null result, from a missing view or one of another class, is not final: the next call searches
// again.
template <class View>
View* GameTeaser::Find(TeaserView view, Ref<View>& cache) {
    if (auto* cached = cache.Get()) {
        return cached;
    }
    auto* manager = viewsManager.Get();
    auto* found = manager ? dynamic_cast<View*>(manager->GetView(ViewName(view))) : nullptr;
    cache = found;
    return found;
}

PlayView* GameTeaser::Play() {
    return Find(TeaserView::Play, _playView);
}

RewardView* GameTeaser::Reward() {
    return Find(TeaserView::Reward, _rewardView);
}

void GameTeaser::OnStatusUnknown() {
    ShowView(TeaserView::Prepare);
}

void GameTeaser::OnStatusMatching() {
    ShowView(TeaserView::Queued);
}

void GameTeaser::OnStatusRunning() {
    ShowView(TeaserView::Play);
}

void GameTeaser::OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward) {
    auto* view = Reward();
    if (!view || !reward) {
        return;
    }
    // The reward must be set first, because showing the view at once publishes its summary.
    // Without a reward the current view stays.
    view->SetReward(*reward);
    ShowView(TeaserView::Reward);
}

void GameTeaser::OnGamePreparing(int seconds) {
    auto* manager = viewsManager.Get();
    if (auto* start = manager
                          ? dynamic_cast<StartView*>(manager->GetView(ViewName(TeaserView::Start)))
                          : nullptr) {
        start->Initialize(seconds);
    }
    ShowView(TeaserView::Start);
}

// Each update switches to the play view, which also ends the start view when a game begins. Gem
// states are applied only if the service has them; the background is animated either way.
void GameTeaser::OnGameUpdated() {
    ShowView(TeaserView::Play);
    auto* service = LiveService();
    auto* play = Play();
    auto* track = play ? play->raceTrack.Get() : nullptr;
    if (track && service && service->CoinStates()) {
        track->UpdateGemStates(*service->CoinStates());
    }
    if (track) {
        track->AnimateBg();
    }
}

// Empties the race but switches no view; that is left to the next status callback.
void GameTeaser::OnGameFinished() {
    if (auto* play = Play()) {
        play->ClearRace();
    }
}

void GameTeaser::Shown(TeaserView view) {
    _shown = view;
    Describe();
}

void GameTeaser::Describe() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    if (_shown == TeaserView::Reward) {
        if (auto* reward = Reward()) {
            event->ViewShown.Raise(reward->Summary());
        }
        return;
    }
    // The play view's header supplies gems and time for every view but the reward one, so even
    // "Prepare" carries them once a header exists. Without a header the text is the bare view
    // name.
    auto* play = Play();
    auto* header = play ? play->header.Get() : nullptr;
    std::string text = ViewName(_shown);
    if (header) {
        text += " | " + std::to_string(header->TotalGems()) + " gems | " + header->RemainingText() +
                " left";
    }
    event->ViewShown.Raise(text);
}

void GameTeaser::OnDestroy() {
    _subscriptions.clear();
    // The event may already be gone at this point, in which case there is no service to reset.
    if (auto* service = LiveService()) {
        service->Reset();
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::competitions::DiamondBash
