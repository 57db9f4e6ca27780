/*
 * Builds the flag ladder overlay in two stages. Initialize hides the content and asks the live
 * event for the ladder; OnDataLoaded then swaps the loader for the content and fills it. Whether
 * some level is done decides between removing the hint and placing its pointer.
 */
#include "features/competitions/slotrace/FlagBonusScene.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/slotrace/ListEntry.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace features::competitions::SlotRace {

void FlagBonusScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    if (auto* shown = content.Get()) {
        shown->SetActive(false);
    }
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // The answer can come after the scene is gone, so the callback holds a Ref and looks the scene
    // up again instead of keeping this.
    const platform::engine::Ref<FlagBonusScene> self(this);
    event->RequestLevelRewards([self](const Event::Ladder& ladder) {
        if (auto* scene = self.Get()) {
            scene->OnDataLoaded(ladder);
        }
    });
}

void FlagBonusScene::OnDataLoaded(const Event::Ladder& ladder) {
    if (auto* spinner = loader.Get()) {
        platform::engine::Object::Destroy(*spinner);
    }
    if (auto* shown = content.Get()) {
        shown->SetActive(true);
    }
    if (auto* amount = amountLabel.Get()) {
        amount->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(Event::GetFlagCountFromInventory()));
    }
    // The ladder is passed in as const, so a copy is sorted.
    auto levels = ladder;
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a.Level > b.Level; });
    bool anyDone = false;
    auto* parent = list.Get();
    for (const auto& level : levels) {
        // Worked out before the prefab check, so the choice about the hint is made even when no
        // entries can be created.
        const bool done = level.IsCollectable() || level.IsCollected();
        anyDone = anyDone || done;
        if (!parent || !entryPrefab) {
            continue;
        }
        auto& object = platform::engine::Instantiate(entryPrefab, "Entry", parent);
        if (auto* entry = object.GetComponent<ListEntry>()) {
            entry->Set(level, done);
        }
    }
    if (anyDone) {
        if (auto* info = noPointsInfo.Get()) {
            platform::engine::Object::Destroy(*info);
        }
        return;
    }
    if (auto* marker = pointer.Get()) {
        // Without a list the count is 0, which gives PointerFew; two children give it too, three
        // give PointerMany.
        const auto children = parent ? parent->ChildCount() : 0;
        platform::ui::EnsureRect(*marker).SetAnchoredPosition(children < 3 ? PointerFew
                                                                           : PointerMany);
    }
}

}  // namespace features::competitions::SlotRace
