/*
 * Polls the event and the round's scene and writes a line when one of three remembered texts
 * changes. The status line needs only the event with a record, while the ball and collect lines
 * also need an open scene. Counts and amounts come from the event; the entered ball, the missed
 * numbers and the bingo lines come from the scene.
 */
#include "features/minigames/blitzbingo/BlitzBingoLine.h"

#include <cstdint>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/blitzbingo/BingoScene.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "platform/device/locale/NumberFormatter.h"

namespace features::minigames::BlitzBingo {

// Pending leaves the switch and shares the final return with any value outside the enumeration.
std::string BlitzBingoLine::StatusName(BingoStatus status) {
    switch (status) {
        case BingoStatus::Running:
            return "running";
        case BingoStatus::Playable:
            return "playable";
        case BingoStatus::Collectable:
            return "collectable";
        case BingoStatus::Started:
            return "started";
        case BingoStatus::Pending:
            break;
    }
    return "pending";
}

std::string BlitzBingoLine::Amount(std::int64_t chips) {
    return platform::device::NumberFormatter::FormatInteger(
        chips, core::l10n::CoreExtensionMethods::EmptyNfi());
}

void BlitzBingoLine::Update() {
    const auto* event = BlitzBingoEvent::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const std::string status = "Bingo: " + StatusName(event->Status()) + " " +
                               std::to_string(event->CollectedBalls()) + "/" +
                               std::to_string(event->TotalCollectableBalls());
    if (_status.Changed(status)) {
        WriteLine(status);
    }
    const auto* scene = BingoScene::Instance();
    // Forgetting both texts when the scene closes lets the next round report its first ball and
    // its collect layer afresh.
    if (!scene) {
        _ball.Clear();
        _collect.Clear();
        return;
    }
    // The scene's address is part of the key, so a different scene object with the same ball count
    // still counts as a change.
    const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(scene)) + "|";
    // Keyed on how many balls have entered, not on the number shown.
    if (scene->EnteredBalls() > 0 && _ball.Changed(key + std::to_string(scene->EnteredBalls()))) {
        WriteLine("Bingo: ball " + std::to_string(scene->LastEnteredBall()) + " | hits " +
                  std::to_string(event->HitCount()) + " | missed " +
                  std::to_string(scene->MissedCount()));
    }
    if (scene->CollectLayerShown() && _collect.Changed(key)) {
        // Joins the lines with a comma before each but the first: "row 2" and "row 4" become "row
        // 2, row 4".
        std::string lines;
        for (const auto& line : scene->BingoLines()) {
            lines += (lines.empty() ? "" : ", ") + line;
        }
        WriteLine("Bingo: " + (lines.empty() ? std::string("no bingo") : "bingo " + lines) +
                  " | collect " + Amount(event->TotalCollectAmount()));
    }
}

}  // namespace features::minigames::BlitzBingo
