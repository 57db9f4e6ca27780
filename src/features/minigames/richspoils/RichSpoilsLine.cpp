/*
 * Reports the suitcase game by polling: Update compares the event's record, the claim count and
 * the open scene's views with what was last written, and writes a line where something differs.
 * Most lines pass through Write with one LastLine for each kind, while claims are followed by a
 * counter. Collected and claimed lines need only the event; the others also need the open game
 * scene and stop where it is absent.
 */
#include "features/minigames/richspoils/RichSpoilsLine.h"

#include <cstdint>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/richspoils/CollectView.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/GameScene.h"
#include "features/minigames/richspoils/OfferView.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

namespace {

// The text without its rich-text tags.
std::string Plain(const std::string& text) {
    // Text between '<' and '>' is skipped along with the brackets, so "<b>4</b>" gives "4".
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c;
        }
    }
    return plain;
}

// The scene's address serves only as text in a key: after a change to another scene object, the
// same locked suitcase or offer counts as new.
std::string SceneKey(const GameScene& scene) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(&scene)) + "|";
}

}  // namespace

std::string RichSpoilsLine::Amount(std::int64_t chips) {
    return platform::device::NumberFormatter::FormatInteger(
        chips, core::l10n::CoreExtensionMethods::EmptyNfi());
}

// The key decides whether a line is due, the text is only what gets written. A key can hold more
// than the text, so equal texts may follow each other.
void RichSpoilsLine::Write(ui::player::LastLine& last, const std::string& key,
                           const std::string& text) {
    if (last.Changed(key)) {
        WriteLine(text);
    }
}

void RichSpoilsLine::Update() {
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    if (const auto& record = event->Data()) {
        const std::string text = "Suitcase: " + std::to_string(record->Amount) + "/" +
                                 std::to_string(record->Max) + " collected";
        Write(_collected, text, text);
    }
    // A counter instead of a key, so two claims of the same amount still give two lines.
    while (_claimsWritten < event->ClaimsSent()) {
        ++_claimsWritten;
        WriteLine("Suitcase: claimed " + Amount(event->LastClaimChips()) + " chips");
    }
    const auto* scene = GameScene::Instance();
    if (!scene) {
        // With the last view line forgotten, reopening the board in the same round and phase
        // writes it again.
        _view.Clear();
        return;
    }
    const std::string key = SceneKey(*scene);
    const auto* collect = scene->collectableView.Get();
    const auto* board = collect ? collect->manager.Get() : nullptr;
    if (collect && collect->IsOpen() && event->Data()) {
        const auto& record = *event->Data();
        // Without a board, or before the player may choose, the phase is "lock"; with UserChoose()
        // true and Needed 3 it is "pick 3".
        const std::string phase =
            board && board->UserChoose() ? "pick " + std::to_string(record.Needed) : "lock";
        const std::string text =
            "Suitcase: collect view | round " + std::to_string(record.Round) + " | " + phase;
        Write(_view, key + text, text);
    } else {
        _view.Clear();
    }
    if (board && board->LastLocked()) {
        Write(_locked, key + *board->LastLocked(), "Suitcase: locked " + *board->LastLocked());
    }
    if (board && board->LastOpened()) {
        // Keyed by the number opened, so two suitcases with the same text each get their line.
        Write(_opened, key + std::to_string(board->OpenedCount()),
              "Suitcase: opened " + Plain(*board->LastOpened()));
    }
    const auto* offer = scene->offerView.Get();
    if (offer && offer->CountedOffer()) {
        const std::string text = "Suitcase: offer " + Amount(*offer->CountedOffer());
        // Openings() in the key lets a later offer of the same amount be written again.
        Write(_offer, key + std::to_string(offer->Openings()), text);
    }
}

}  // namespace features::minigames::RichSpoils
