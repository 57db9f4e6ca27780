/*
 * Keeps one row per placed horse and moves the rows as places change. Activate stores the track,
 * OnActivated starts a repeating refresh, and each refresh either aligns the existing rows or
 * rebuilds the list. OnDeactivated stops the timer before it destroys the rows, so _entries holds
 * rows only between a refresh and the next Clear.
 */
#include "features/competitions/derby/LeaderBoardView.h"

#include <string>

#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/LeaderBoardEntry.h"
#include "features/competitions/derby/RaceTrack.h"
#include "features/competitions/derby/Racer.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace features::competitions::Derby {

namespace {
constexpr const char* RefreshTimer = "derby-leaderboard";
}

// The track is stored before the base activation, because the first refresh started by OnActivated
// returns early without one.
void LeaderBoardView::Activate(RaceTrack& raceTrack) {
    _raceTrack = &raceTrack;
    SwitchViewController::Activate(false);
}

void LeaderBoardView::OnActivated(bool /*wasInstant*/) {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RefreshTimer, foundation::Action([this] { Refresh(); }), ListRefreshRate, -1, true);
}

void LeaderBoardView::OnDeactivated(bool /*wasInstant*/) {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RefreshTimer);
    Clear();
}

void LeaderBoardView::Refresh() {
    auto* track = _raceTrack.Get();
    if (!track) {
        return;
    }
    // Compares counts only. A horse skipped for having no place yet keeps the counts apart, so the
    // list is rebuilt on the next refresh, until that horse gets its row.
    if (track->Racers().size() == _entries.size()) {
        AlignPositions(false);
        return;
    }
    CreateList();
    AlignPositions(true);
}

// Places count from 1 and the vector from 0: place 4 is index 3. Place 0 and places beyond the
// vector give null.
platform::engine::Object* LeaderBoardView::SlotOf(int place) const {
    if (place < 1 || place > static_cast<int>(places.size())) {
        return nullptr;
    }
    return places[static_cast<std::size_t>(place - 1)].Get();
}

void LeaderBoardView::CreateList() {
    Clear();
    auto* track = _raceTrack.Get();
    if (!track) {
        return;
    }
    const auto& racers = track->Racers();
    if (racers.size() > MaxPlaces) {
        foundation::Log::Error("Derby seems to be running with more than 4 players (" +
                                   std::to_string(racers.size()) + " players)",
                               Event::LogTag);
    }
    for (auto* racer : racers) {
        // Stops at the first horse beyond the last place instead of skipping it, so horses after
        // it in the track's order get no row either.
        if (racer->Place() > MaxPlaces) {
            break;
        }
        auto* slot = SlotOf(racer->Place());
        const bool isUser = racer->Player() && racer->Player()->IsUser();
        const auto& prefab = isUser ? listEntryUser : listEntryDefault;
        if (!slot || !prefab) {
            continue;
        }
        auto& object = platform::engine::Instantiate(prefab, "Entry", slot);
        if (auto* entry = object.GetComponent<LeaderBoardEntry>()) {
            entry->Initialize(*racer);
            _entries.push_back(entry);
        }
    }
}

// Reparents first and animates afterwards. A row going from place 3 to 1 is moved under the first
// slot at its old screen position, then glides to that slot's origin. With reset every row counts
// as moved, whatever its last place.
void LeaderBoardView::AlignPositions(bool reset) {
    std::vector<LeaderBoardEntry*> moved;
    for (auto* entry : _entries) {
        const auto* racer = entry->GetRacer();
        const int place = racer ? racer->Place() : 0;
        if (reset || entry->LastPlace() != place) {
            entry->SetLastPlace(place);
            if (auto* slot = SlotOf(place)) {
                entry->GetObject().SetParent(slot, true);
            }
            moved.push_back(entry);
        }
    }
    for (auto* entry : moved) {
        auto& transform = entry->GetObject().GetTransform();
        // Ends a glide still under way, so that two tweens don't pull on the same transform.
        platform::tween::Tweens::Kill(transform);
        platform::tween::Move(transform, {0, 0, 0}, MoveSeconds);
    }
}

void LeaderBoardView::Clear() {
    for (auto* entry : _entries) {
        // The tween has to end before its object is destroyed, as it works on that object's
        // transform.
        platform::tween::Tweens::Kill(entry->GetObject().GetTransform());
        platform::engine::Object::Destroy(entry->GetObject());
    }
    _entries.clear();
}

}  // namespace features::competitions::Derby
