/*
 * Turns changes of the event's record into panel, button and elevator animations. Activate
 * subscribes, OnEventDataUpdated picks the reaction, and the floor-changing ones run as a chain:
 * the doors close, the shaft moves if needed, then InitializeActiveCar opens the car on the
 * record. Each link starts the next from its completion handler and looks up the view and the
 * record again, since either may have changed or gone in the meantime. Views also register
 * themselves in a shared list for as long as they exist.
 */
#include "features/minigames/penthouseparty/GameTeaser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "features/minigames/penthouseparty/Elevator.h"
#include "features/minigames/penthouseparty/Elevators.h"
#include "features/minigames/penthouseparty/LevelCompleted.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthousePartyLogChannel.h"
#include "features/minigames/penthouseparty/Progress.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "ui/Jukebox.h"

namespace features::minigames::PenthouseParty {

namespace {

using platform::engine::Ref;

const EventData* Record() {
    // Null without an event; callers fetch the record when they need it and do not keep the
    // pointer across an animation.
    const auto* event = Event::Instance();
    return event ? &event->Data() : nullptr;
}

// The pointers do not own; the constructor adds and the destructor removes, so no entry outlives
// its teaser.
std::vector<GameTeaser*>& LiveTeasers() {
    static std::vector<GameTeaser*> live;
    return live;
}

}  // namespace

GameTeaser::GameTeaser() {
    LiveTeasers().push_back(this);
}

GameTeaser::~GameTeaser() {
    auto& live = LiveTeasers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<GameTeaser*>& GameTeaser::Live() {
    return LiveTeasers();
}

void GameTeaser::Activate() {
    if (auto* event = Event::Instance()) {
        const Ref<GameTeaser> self(this);
        // Subscribed before the base activation, so an update raised during it is already
        // received; the reference keeps a late call from reaching a destroyed view.
        _updated = event->Updated.SubscribeScoped([self](Event& updated) {
            if (auto* view = self.Get()) {
                view->OnEventDataUpdated(updated);
            }
        });
    }
    DefaultGameTeaser::Activate();
}

void GameTeaser::Close() {
    // Assigning an empty subscription ends the old one before the base class closes.
    _updated = {};
    DefaultGameTeaser::Close();
}

void GameTeaser::OnEntryAnimationFinished() {
    if (auto* event = Event::Instance()) {
        event->SendInitRequest();
    }
}

void GameTeaser::OnHelpClicked() {
    Event::ShowInfoLayer();
}

void GameTeaser::Play(std::string_view track) {
    if (auto* box = jukebox.Get(); box && box->GetTrack(track)) {
        box->PlayTrack(track);
    }
}

void GameTeaser::InitializeActiveCar() {
    const auto* data = Record();
    auto* shaft = elevators.Get();
    // Looked up at call time, so after a move this is the car that arrived.
    auto* car = shaft ? shaft->ActiveElevator() : nullptr;
    if (data && car) {
        car->Initialize(data->Target, data->TargetReward, data->NextTargetReward, data->Level);
    }
}

void GameTeaser::OnEventDataUpdated(Event& event) {
    const auto& data = event.Data();
    auto* panel = progress.Get();
    auto* buttons = levelCompleted.Get();
    auto* shaft = elevators.Get();
    auto* car = shaft ? shaft->ActiveElevator() : nullptr;
    switch (data.ModifiedBy) {
        case ModifiedBy::Init:
            if (data.Status == ModifiedBy::Progress) {
                if (panel) {
                    panel->Show(true);
                    panel->Refresh();
                }
                InitializeActiveCar();
                return;
            }
            if (data.Status == ModifiedBy::LevelSuccess) {
                if (panel) {
                    panel->Hide(true);
                }
                if (buttons) {
                    buttons->Show(true);
                }
                InitializeActiveCar();
                // Has to follow InitializeActiveCar, which hides the level-completed panel again.
                if (car) {
                    car->ShowLevelCompleted();
                }
                return;
            }
            // Init with any other status goes on to the error line below; the handled cases
            // return.
            break;
        case ModifiedBy::Progress:
            if (panel) {
                panel->Show(true);
                panel->Refresh();
            }
            return;
        case ModifiedBy::LevelSuccess:
            Play(WinSfxPath);
            if (panel) {
                panel->Hide(false);
            }
            if (buttons) {
                buttons->Show(false);
            }
            if (car) {
                car->ShowLevelCompleted();
            }
            return;
        case ModifiedBy::LevelFailed:
            Play(FailSfxPath);
            FailureSequence();
            return;
        case ModifiedBy::Proceed:
            LeaveFloorSequence(true);
            return;
        case ModifiedBy::Collect:
            LeaveFloorSequence(false);
            return;
    }
    foundation::Log::Error("Penthouse view: update out of range (modified by " +
                               std::to_string(static_cast<int>(data.ModifiedBy)) + ", status " +
                               std::to_string(static_cast<int>(data.Status)) + ")",
                           LogTag);
}

void GameTeaser::FailureSequence() {
    auto* shaft = elevators.Get();
    auto* car = shaft ? shaft->ActiveElevator() : nullptr;
    // Without a car there are no doors to wait for, and the rest of the chain, the panel refresh
    // included, does not run.
    if (!car) {
        return;
    }
    const Ref<GameTeaser> self(this);
    auto close = car->GetCloseDoorsSequence();
    close.OnComplete([self] {
        auto* view = self.Get();
        // Read once the doors are shut, so an update that came during the close is the one shown.
        const auto* data = Record();
        if (!view || !data) {
            return;
        }
        auto* refreshed = view->progress.Get();
        auto* descending = view->elevators.Get();
        // A failure below floor 1 has no floors to descend, so the same car opens again at once
        // with refreshed figures.
        if (data->FailedAtLevel < 1 || !descending) {
            if (refreshed) {
                refreshed->Refresh();
            }
            view->InitializeActiveCar();
            return;
        }
        auto down = descending->GetMoveDownTween(data->FailedAtLevel);
        // The panel keeps its old figures while the doors close and changes as the descent begins.
        down.OnStart([self] {
            auto* live = self.Get();
            if (auto* panel = live ? live->progress.Get() : nullptr) {
                panel->Refresh();
            }
        });
        down.OnComplete([self] {
            if (auto* live = self.Get()) {
                live->InitializeActiveCar();
            }
        });
        down.Play();
    });
    close.Play();
}

void GameTeaser::LeaveFloorSequence(bool playOn) {
    auto* shaft = elevators.Get();
    auto* car = shaft ? shaft->ActiveElevator() : nullptr;
    if (car) {
        const Ref<GameTeaser> self(this);
        car->HideLevelCompleted();
        auto close = car->GetCloseDoorsSequence();
        close.OnComplete([self, playOn] {
            auto* view = self.Get();
            const auto* data = Record();
            auto* moving = view ? view->elevators.Get() : nullptr;
            if (!moving || !data) {
                return;
            }
            // Only a collect can skip the move; playing on goes up one floor whatever
            // CollectedAtLevel holds.
            if (!playOn && data->CollectedAtLevel < 1) {
                view->InitializeActiveCar();
                return;
            }
            // The record already holds the new floor, so going up starts one below: Level 5 gives
            // a move from 4 and an incoming car labelled 5.
            auto move = playOn ? moving->GetMoveUpTween(data->Level - 1)
                               : moving->GetMoveDownTween(data->CollectedAtLevel);
            move.OnComplete([self] {
                if (auto* live = self.Get()) {
                    live->InitializeActiveCar();
                }
            });
            move.Play();
        });
        close.Play();
    }
    // Not part of the chain: the panel and buttons change while the doors close, and also when
    // there is no car.
    PanelInButtonsOut();
}

void GameTeaser::PanelInButtonsOut() {
    if (auto* panel = progress.Get()) {
        // Switched on before the in tween plays, so that the entry can be seen.
        panel->GetObject().SetActive(true);
        panel->Refresh();
        panel->GetInTween().Play();
    }
    if (auto* buttons = levelCompleted.Get()) {
        // The buttons are switched off only when their out tween ends, so the exit stays visible;
        // the handler holds the object by reference in case it is destroyed first.
        const Ref<platform::engine::Object> object(&buttons->GetObject());
        auto out = buttons->GetOutTween();
        out.OnComplete([object] {
            if (auto* live = object.Get()) {
                live->SetActive(false);
            }
        });
        out.Play();
    }
}

}  // namespace features::minigames::PenthouseParty
