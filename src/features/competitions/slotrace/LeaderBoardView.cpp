/*
 * Keeps a list of rows in step with the racers of a track. Activate stores the track before the
 * view is shown, since the repeating timer started on activation reads it in Refresh. Refresh
 * compares the number of rows with the number of racers and either rebuilds the list or moves the
 * rows whose place changed. _entries holds plain pointers to the rows, so Clear destroys the rows
 * and forgets the pointers together.
 */
#include "features/competitions/slotrace/LeaderBoardView.h"

#include <algorithm>

#include "features/competitions/slotrace/LeaderBoardEntry.h"
#include "features/competitions/slotrace/RaceTrack.h"
#include "features/competitions/slotrace/Racer.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace features::competitions::SlotRace {

namespace {
constexpr const char* RefreshTimer = "slotrace-leaderboard";
}

void LeaderBoardView::Activate(RaceTrack& raceTrack) {
    _raceTrack = &raceTrack;
    SwitchViewController::Activate(false);
}

void LeaderBoardView::OnActivated(bool /*wasInstant*/) {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RefreshTimer, foundation::Action([this] { Refresh(); }), ListRefreshRate, -1, true);
}

void LeaderBoardView::OnDeactivated(bool /*wasInstant*/) {
    // The timer stops first, so no later refresh fills the list that Clear empties.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RefreshTimer);
    Clear();
}

void LeaderBoardView::Refresh() {
    auto* track = _raceTrack.Get();
    if (!track) {
        return;
    }
    if (track->Racers().size() == _entries.size()) {
        AlignPositions(false);
        return;
    }
    CreateList();
    AlignPositions(true);
}

void LeaderBoardView::CreateList() {
    Clear();
    ++_rebuilds;
    auto* track = _raceTrack.Get();
    auto* parent = container.Get();
    if (!track || !parent) {
        return;
    }
    for (auto* racer : track->Racers()) {
        const bool isUser = racer == track->UserRacer();
        const auto& prefab = isUser ? listEntryUser : listEntryDefault;
        if (!prefab) {
            continue;
        }
        auto& object = platform::engine::Instantiate(prefab, "Entry", parent);
        if (auto* entry = object.GetComponent<LeaderBoardEntry>()) {
            entry->Initialize(*racer);
            _entries.push_back(entry);
        }
    }
}

void LeaderBoardView::AlignPositions(bool reset) {
    // Changed rows are collected before the sort but placed after it, because CalcEntryOffsetY
    // reads the sorted order of _entries. LastPlace is updated first since it is the sort key.
    std::vector<LeaderBoardEntry*> moved;
    for (auto* entry : _entries) {
        const auto* racer = entry->GetRacer();
        const int place = racer ? racer->Place() : 0;
        if (reset || entry->LastPlace() != place) {
            entry->SetLastPlace(place);
            moved.push_back(entry);
        }
    }
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const auto* a, const auto* b) { return a->LastPlace() < b->LastPlace(); });
    for (auto* entry : moved) {
        auto& transform = entry->GetObject().GetTransform();
        // Rows run downward in negative y: with three rows of height 60, the third has offset 120
        // and goes to y -120.
        const platform::engine::Vector3 target{0, -CalcEntryOffsetY(*entry), 0};
        if (reset) {
            transform.SetLocalPosition(target);
            continue;
        }
        // The row may still be moving to an earlier target; that tween ends here so that two do
        // not write the same position.
        platform::tween::Tweens::Kill(transform);
        platform::tween::Tweens::To<platform::engine::Vector3>(
            [&transform] { return transform.LocalPosition(); },
            [&transform](platform::engine::Vector3 at) { transform.SetLocalPosition(at); }, target,
            MoveSeconds)
            .SetTarget(transform);
    }
}

double LeaderBoardView::CalcEntryOffsetY(const LeaderBoardEntry& entry) const {
    double offset = 0;
    for (const auto* other : _entries) {
        if (other == &entry) {
            break;
        }
        offset += other->height;
    }
    return offset;
}

void LeaderBoardView::Clear() {
    for (auto* entry : _entries) {
        // The tween's lambdas hold a reference to the transform, so the tween is killed before the
        // object is destroyed.
        platform::tween::Tweens::Kill(entry->GetObject().GetTransform());
        platform::engine::Object::Destroy(entry->GetObject());
    }
    _entries.clear();
}

}  // namespace features::competitions::SlotRace
