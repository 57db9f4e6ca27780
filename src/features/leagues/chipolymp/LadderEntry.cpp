/*
 * Shows one amount in one of three labels. Init writes the texts, and the three setters go through
 * Show, which switches the labels together so that one state replaces another whatever was visible
 * before.
 */
#include "features/leagues/chipolymp/LadderEntry.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::leagues::ChipOlymp::Scenes {

namespace {

void LadderEntrySetActive(const platform::engine::Ref<foundation::SkinableText>& label,
                          bool active) {
    if (auto* text = label.Get()) {
        text->GetObject().SetActive(active);
    }
}

void SetText(const platform::engine::Ref<foundation::SkinableText>& label,
             const std::string& text) {
    if (auto* l = label.Get()) {
        l->SetText(text);
    }
}

}  // namespace

void LadderEntry::Init(std::int64_t amount, bool fillNextLabel) {
    const std::string text = core::l10n::CoreExtensionMethods::ToChipString(amount);
    SetText(currentLabel, text);
    SetText(previousLabel, text);
    // Without this flag the next label keeps its text, so the amount appears once the entry turns
    // current or previous.
    if (fillNextLabel) {
        SetText(nextLabel, text);
    }
    // A fresh entry counts as ahead until the column's SetCurrent assigns its real state.
    SetNext();
}

// Sets all three labels on each call; a missing label is skipped without affecting the others.
void LadderEntry::Show(bool next, bool current, bool previous) {
    LadderEntrySetActive(nextLabel, next);
    LadderEntrySetActive(currentLabel, current);
    LadderEntrySetActive(previousLabel, previous);
}

void LadderEntry::SetNext() {
    Show(true, false, false);
}

void LadderEntry::SetCurrent() {
    Show(false, true, false);
}

void LadderEntry::SetPrevious() {
    Show(false, false, true);
}

}  // namespace features::leagues::ChipOlymp::Scenes
