/*
 * Passes amounts and the current index on to the entries of one column, matching them by position.
 * Init writes the amounts, and SetCurrent then picks which label an entry shows.
 */
#include "features/leagues/chipolymp/LadderColumn.h"

#include "features/leagues/chipolymp/LadderEntry.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::leagues::ChipOlymp::Scenes {

void LadderColumn::Init(const std::vector<std::int64_t>& amounts, bool fillNextLabels) {
    // Stops at the shorter list: with 10 entries and 8 amounts, the last two entries are left
    // untouched.
    for (std::size_t i = 0; i < entries.size() && i < amounts.size(); ++i) {
        if (auto* entry = entries[i].Get()) {
            entry->Init(amounts[i], fillNextLabels);
        }
    }
}

// For current 2 of 5 entries, 0 and 1 become next, 2 current, 3 and 4 previous. An index past the
// end makes them all next.
void LadderColumn::SetCurrent(std::size_t current) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* entry = entries[i].Get();
        if (!entry) {
            continue;
        }
        if (i < current) {
            entry->SetNext();
        } else if (i > current) {
            entry->SetPrevious();
        } else {
            entry->SetCurrent();
        }
    }
}

platform::ui::CanvasGroup& LadderColumn::Group() {
    // Adding the group when none is found lets the method return a reference.
    if (!_group) {
        auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        _group = group ? group : &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    return *_group;
}

platform::ui::RectTransform& LadderColumn::Rect() {
    return platform::ui::EnsureRect(GetObject());
}

}  // namespace features::leagues::ChipOlymp::Scenes
