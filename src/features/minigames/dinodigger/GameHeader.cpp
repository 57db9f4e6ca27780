/*
 * Draws the counts from two records that arrive independently. The shovel record drives the icons,
 * the progress bar and the spin part of the total; the user record drives the other part and the
 * detectors. Each part is kept in a field, so the sum can be redrawn when only one record changes.
 */
#include "features/minigames/dinodigger/GameHeader.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::minigames::DinoDigger {

void ShovelProgressBar::SetFillAmount(int percent) {
    _visible = true;
    _fill = static_cast<double>(percent) / 100.0;
}

void ShovelProgressBar::Hide() {
    _visible = false;
    _fill = 0;
}

void GameHeader::Awake() {
    // Takes effect because _visible starts as true; with false the early return in SetVisible
    // would leave the object active.
    SetVisible(false);
    _spinShovels = 0;
    _jokerShovels = 0;
    _currentBar = nullptr;
    for (const auto& bar : shovelsProgress) {
        if (auto* b = bar.Get()) {
            b->Hide();
        }
    }
}

void GameHeader::SetVisible(bool visible) {
    if (visible == _visible) {
        return;
    }
    _visible = visible;
    GetObject().SetActive(visible);
}

void GameHeader::ShowSpinShovels(int count) {
    for (std::size_t i = 0; i < shovels.size(); ++i) {
        if (auto* icon = shovels[i].Get()) {
            icon->SetActive(static_cast<int>(i) < count);
        }
    }
}

void GameHeader::UpdateView(const std::optional<ShovelData>& data) {
    if (!data) {
        return;
    }
    ShowSpinShovels(data->Amount);
    _spinShovels = data->Amount;
    ShowShovelCount();
    // The number held is also the index of the next slot: with 2 of 5 held, icons 0 and 1 are on
    // and bar 2 shows the progress. A negative amount would wrap to a huge index, hence the
    // separate check for >= 0.
    const auto index = static_cast<std::size_t>(data->Amount);
    if (data->Amount >= 0 && data->Amount < data->Max && index < shovelsProgress.size()) {
        auto* next = shovelsProgress[index].Get();
        // While the same slot is filling, its bar is only refilled, not hidden first.
        if (auto* previous = _currentBar.Get(); previous && previous != next) {
            previous->Hide();
        }
        _currentBar = next;
        if (next) {
            next->SetFillAmount(data->Progress);
        }
        return;
    }
    if (auto* previous = _currentBar.Get()) {
        previous->Hide();
    }
    _currentBar = nullptr;
}

void GameHeader::UpdateView(const std::optional<UserData>& data) {
    if (!data) {
        return;
    }
    _jokerShovels = data->ShovelAmount;
    ShowShovelCount();
    if (auto* text = detectorsAmount.Get()) {
        text->SetText(std::to_string(data->DetectorAmount));
    }
}

void GameHeader::ShowShovelCount() {
    if (auto* text = shovelsAmount.Get()) {
        text->SetText(std::to_string(_spinShovels + _jokerShovels));
    }
}

}  // namespace features::minigames::DinoDigger
