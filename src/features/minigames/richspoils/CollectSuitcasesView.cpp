/*
 * Keeps the collection display in step with the event's record. Enabling and updating both pass
 * through Initialize, which does nothing until a record exists, so set-up can still happen on a
 * later call. _amount holds the count last drawn, and UpdateView compares it with the record to
 * decide whether the rack needs rebuilding. Any status but Running goes to OnCollectableStatus,
 * which leaves _amount alone.
 */
#include "features/minigames/richspoils/CollectSuitcasesView.h"

#include <algorithm>

#include "features/minigames/richspoils/CollectedNotificationPrefab.h"
#include "features/minigames/richspoils/Door.h"
#include "features/minigames/richspoils/GameProgression.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SuitcasesHandler.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

namespace {

const DataResponse* Record() {
    const auto* event = Event::Instance();
    return event && event->Data() ? &*event->Data() : nullptr;
}

}  // namespace

void CollectSuitcasesView::OnEnable() {
    ui::SwitchViewController::OnEnable();
    Initialize();
    UpdateView();
}

void CollectSuitcasesView::Initialize() {
    const auto* record = Record();
    if (_isInitialized || !record) {
        return;
    }
    _isInitialized = true;
    if (auto* rack = suitcasesHandler.Get()) {
        rack->Initialize();
    }
    if (auto* shut = door.Get()) {
        shut->Initialize();
    }
    // Stored before UpdateView compares, so the first drawing has no fall and the UpdateView that
    // follows in OnEnable finds no change.
    _amount = record->Amount;
    UpdateSuitcases(false);
}

// Switches the text's parent, so everything else under that parent appears and hides with it.
void CollectSuitcasesView::ShowAmountText(bool shown) {
    auto* text = amountTxt.Get();
    auto* parent = text ? text->GetObject().Parent() : nullptr;
    if (parent) {
        parent->SetActive(shown);
    }
}

void CollectSuitcasesView::UpdateView() {
    Initialize();
    const auto* record = Record();
    if (!record || !_isInitialized) {
        return;
    }
    if (record->Status() != GameStatus::Running) {
        OnCollectableStatus();
        return;
    }
    ShowAmountText(true);
    if (auto* shut = door.Get()) {
        shut->Close();
    }
    if (auto* progress = progression.Get()) {
        progress->UpdateProgression(*record);
    }
    if (auto* text = amountTxt.Get()) {
        text->SetText(CollectedCountText(record->Amount, record->Max));
    }
    if (record->Amount == _amount) {
        return;
    }
    _amount = record->Amount;
    if (auto* rack = suitcasesHandler.Get()) {
        // The rack is emptied of its old state before all positions are shown again. Going from 3
        // to 5 shows positions 0 to 4, and only position 4 falls.
        rack->Restart();
    }
    UpdateSuitcases(true);
}

void CollectSuitcasesView::OnCollectableStatus() {
    const auto* record = Record();
    if (auto* progress = progression.Get(); progress && record) {
        progress->UpdateProgression(*record);
    }
    if (auto* rack = suitcasesHandler.Get()) {
        rack->SetVisibility(false);
    }
    ShowAmountText(false);
    if (auto* open = door.Get()) {
        open->Open();
    }
}

void CollectSuitcasesView::UpdateSuitcases(bool lastFalls) {
    auto* rack = suitcasesHandler.Get();
    if (!rack) {
        return;
    }
    // Never more places than the rack holds, whatever the record's count.
    const int shown = std::min<int>(_amount, static_cast<int>(rack->suitcases.size()) + 1);
    // The effect plays only if the falling suitcase has a place in the rack. With 10 suitcases, an
    // _amount of 4 makes position 3 fall and sets this; an _amount of 11 makes position 10 the
    // falling one, which is past the last suitcase, so no effect plays.
    bool fell = false;
    for (int position = 0; position < shown; ++position) {
        const bool falls = lastFalls && position == _amount - 1;
        if (falls && static_cast<std::size_t>(position) < rack->suitcases.size()) {
            fell = true;
        }
        rack->Show(position, falls);
    }
    if (fell) {
        if (auto* progress = progression.Get()) {
            progress->PlayFx();
        }
    }
}

}  // namespace features::minigames::RichSpoils
