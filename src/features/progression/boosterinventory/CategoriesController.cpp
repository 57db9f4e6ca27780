/*
 * Builds the inventory column once and afterwards routes updates and scroll requests to its rows.
 * Initialize hides the column, sends special categories to the one shared special row and gives
 * each other enabled, non-empty category an instantiated row, then fades the column in, starts the
 * rows and scrolls to the start category. The key-to-row list filled there is what UpdateView and
 * ScrollToCategory search later, so before Initialize they find no regular row.
 */
#include "features/progression/boosterinventory/CategoriesController.h"

#include <stdexcept>
#include <utility>

#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoostersCategory.h"
#include "features/progression/boosterinventory/SpecialBoosterCategory.h"
#include "foundation/ExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "ui/Jukebox.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

// Types listed here get a row of their own; whatever is not listed, an unknown type included,
// counts as special.
const std::set<std::string, std::less<>>& NotSpecialBoosters() {
    static const std::set<std::string, std::less<>> types{"xp-booster", "personal-rudevav-booster",
                                                          "rudevav-booster"};
    return types;
}

constexpr std::string_view IntroTrack = "boosterinventoryv2/Audio/intro";

}  // namespace

bool CategoriesController::IsSpecial(const std::string& type) {
    return !NotSpecialBoosters().contains(type);
}

// Keys are those of DataByType. Callers must accept null, since a category that was disabled or
// empty at build time has no row.
BoostersCategory* CategoriesController::Row(const std::string& key) const {
    for (const auto& [rowKey, row] : _categories) {
        if (rowKey == key) {
            return row;
        }
    }
    return nullptr;
}

void CategoriesController::Initialize(const DataResponse& inventory,
                                      const std::string& startCategory, ui::Jukebox* jukebox) {
    if (_built) {
        return;
    }
    // Set before the building starts, so even a build that ends in the exception below is not
    // tried again.
    _built = true;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    if (specialCategory) {
        specialCategory->Initialize(nestedScrollRect);
    }
    BoostersCategory* smallest = nullptr;
    if (inventory.DataByType) {
        for (const auto& [key, category] : *inventory.DataByType) {
            if (!category->Enabled || category->Boosters.empty()) {
                continue;
            }
            if (IsSpecial(category->Type)) {
                if (specialCategory) {
                    specialCategory->GenerateCategory(*category);
                }
                continue;
            }
            auto* object = platform::engine::Instantiate(categoryPrefab, content);
            auto* row = object ? object->GetComponent<BoostersCategory>() : nullptr;
            if (!row) {
                throw std::runtime_error("no booster row template at " + categoryPrefab);
            }
            row->Initialize(category, nestedScrollRect);
            // Rows come highest id first: each new one on top leaves them ascending from the top.
            object->SetAsFirstSibling();
            // Strictly smaller, so a tie keeps the earlier row: sizes 4, 2, 2 in map order pick
            // the second. Only the row picked here triggers the intro sound.
            if (!smallest || category->Boosters.size() < smallest->Data->Boosters.size()) {
                smallest = row;
            }
            _categories.emplace_back(key, row);
        }
    }
    if (smallest && jukebox) {
        const platform::engine::Ref<ui::Jukebox> sound(*jukebox);
        smallest->OnItemEnter.Subscribe([sound](BoosterItemV2&) {
            auto* live = sound.Get();
            if (live && live->GetTrack(IntroTrack)) {
                live->PlayTrack(IntroTrack);
            }
        });
    }
    if (headMessage) {
        headMessage->SetAsLastSibling();
    }
    // Done after the loop because each new row put itself first; moved any earlier, the special
    // row would end up below the regular ones.
    if (specialCategory) {
        specialCategory->GetObject().SetAsFirstSibling();
    }
    if (loader) {
        platform::engine::Object::Destroy(*loader);
        loader = nullptr;
    }
    if (canvasGroup) {
        auto* group = canvasGroup;
        platform::tween::Tweens::Float(0, 1, 0.5, [group](double a) {
            group->SetAlpha(a);
        }).SetTarget(*group);
    }
    // Generate runs after the sound handler is subscribed, so an item that enters during it still
    // reaches the handler.
    for (const auto& [key, row] : _categories) {
        row->Generate(true);
    }
    if (specialCategory) {
        specialCategory->PlayBoostersEnteringAnim();
    }
    ScrollToCategory(startCategory);
}

void CategoriesController::UpdateView(const CategoryMap& categories, ModifiedBy reason) {
    for (const auto& [key, category] : categories) {
        // The special test below reads the first booster's type, so entries without a first
        // booster are skipped and their rows keep what they show.
        if (!category || category->Boosters.empty() || !category->Boosters.front()) {
            continue;
        }
        if (IsSpecial(category->Boosters.front()->Type)) {
            if (specialCategory) {
                specialCategory->UpdateView(*category, reason);
            }
        } else if (auto* row = Row(key)) {
            row->UpdateView(*category, reason);
        }
    }
}

void CategoriesController::ScrollToCategory(const std::string& type,
                                            std::function<void()> onComplete) {
    StartRoutine(ScrollRoutine(type, std::move(onComplete)));
}

// Both arguments are taken by value because the routine goes on after the caller has returned;
// references could dangle past the wait.
platform::engine::Routine CategoriesController::ScrollRoutine(std::string type,
                                                              std::function<void()> onComplete) {
    if (content) {
        if (auto* fitter = content->GetComponent<platform::ui::ContentSizeFitter>()) {
            fitter->SetEnabled(true);
        }
    }
    if (nestedScrollRect) {
        nestedScrollRect->SetNormalizedPosition({1, 1});
    }
    const bool special = IsSpecial(type);
    co_await platform::engine::WaitForEndOfFrame{};
    // End-of-frame routines run before the frame's layout pass: the new rows are laid out
    // here, or every row would still sit where the empty column put it.
    if (content) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
            platform::ui::EnsureRect(*content));
    }
    BoostersCategory* target = special ? specialCategory : Row(type);
    // onComplete is handed on only here: with no matching row or no scroll rect it is dropped
    // without a call.
    if (target && nestedScrollRect) {
        foundation::ExtensionMethods::ScrollToChild(
            *nestedScrollRect, &platform::ui::EnsureRect(target->GetObject()), 0.75,
            platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleCenter,
            std::move(onComplete));
    }
}

}  // namespace features::progression::BoosterInventoryV2
