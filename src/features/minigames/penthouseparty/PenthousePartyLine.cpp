/*
 * Reports the challenge by polling: each Update reads the running event's record, the live game
 * teasers and the shaft's descent count, compares them with what it last wrote, and writes a line
 * only when something differs. The two LastLine members and the descent counter are that memory.
 */
#include "features/minigames/penthouseparty/PenthousePartyLine.h"

#include <cstdint>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/penthouseparty/Elevator.h"
#include "features/minigames/penthouseparty/Elevators.h"
#include "features/minigames/penthouseparty/GameTeaser.h"
#include "features/minigames/penthouseparty/LevelCompleted.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Object.h"

namespace features::minigames::PenthouseParty {

namespace {

std::string Grouped(std::int64_t chips) {
    return platform::device::NumberFormatter::FormatInteger(
        chips, core::l10n::CoreExtensionMethods::EmptyNfi());
}

}  // namespace

std::string PenthousePartyLine::StateText(const EventData& data) {
    if (data.MaxAttempts <= 0) {
        return {};
    }
    // 10 granted and 3 used spins read as "7 spins to go". The subtraction runs in 64 bits so that
    // far-apart counts cannot overflow an int.
    return "Penthouse: floor " + Elevator::LevelText(data.Level) + " | " +
           std::to_string(static_cast<std::int64_t>(data.MaxAttempts) - data.Attempts) +
           " spins to go | " + Grouped(data.AbsoluteChipsWonOverAllAttempts) + " / " +
           Grouped(data.Target);
}

void PenthousePartyLine::Update() {
    if (const auto* event = Event::Instance()) {
        const auto text = StateText(event->Data());
        if (text.empty()) {
            // Forgetting the last text lets the same record be written again once a floor is
            // known.
            _state.Clear();
        } else if (_state.Changed(text)) {
            WriteLine(text);
        }
    }
    bool completed = false;
    for (auto* teaser : GameTeaser::Live()) {
        // A live teaser may be hidden, so only buttons active within an active teaser count as a
        // completed level.
        if (!teaser->GetObject().ActiveInHierarchy()) {
            continue;
        }
        const auto* buttons = teaser->levelCompleted.Get();
        completed = completed || (buttons && buttons->GetObject().ActiveInHierarchy());
    }
    // Descents of earlier views are not this line's to report.
    if (!_descentsSeen) {
        _descentsSeen = true;
        _descents = Elevators::DescentCount();
    }
    // Several descents between two updates give one line, with the label of the last.
    if (Elevators::DescentCount() != _descents) {
        _descents = Elevators::DescentCount();
        WriteLine("Penthouse: down to " + Elevators::LastDescentLabel());
    }
    if (!completed) {
        // Cleared while no buttons show, so that the next completed level is written again.
        _completed.Clear();
    } else if (_completed.Changed("completed")) {
        WriteLine("Penthouse: level completed");
    }
}

}  // namespace features::minigames::PenthouseParty
