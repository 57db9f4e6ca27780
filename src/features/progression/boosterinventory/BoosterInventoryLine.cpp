/*
 * Turns what the live booster display and the open inventory show into one text each, and writes a
 * player line when a text has changed. Update runs the two halves independently, and each rebuilds
 * its whole text from the scene objects on every call, so nothing here subscribes to events. An
 * empty text means there is nothing to report: it clears the remembered line and writes none.
 */
#include "features/progression/boosterinventory/BoosterInventoryLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "features/progression/boosterinventory/BoosterDisplay.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoostersCategory.h"
#include "features/progression/boosterinventory/CategoriesController.h"
#include "features/progression/boosterinventory/SpecialBoosterCategory.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/player/FirstInScenes.h"
#include "ui/player/RunningScene.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

std::string DisplayText() {
    const auto* display =
        ui::player::FirstInScenes(BoosterDisplay::Live(), [](const auto&) { return true; });
    if (!display) {
        return {};
    }
    // The sale is tested before the booster, so a display showing a sale reports "sale" whatever
    // booster it holds.
    if (display->ShowsSale()) {
        return "sale";
    }
    const auto& booster = display->DisplayedBooster();
    if (!booster) {
        return "none";
    }
    // A missing spin count is written as 0 here, whereas ItemsText leaves the number out.
    return booster->Type + " x" + booster->Multiplier + ", " +
           std::to_string(booster->SpinCount.value_or(0)) + " spins";
}

std::string StatusText(BoosterStatus status) {
    switch (status) {
        case BoosterStatus::Open:
            return "open";
        case BoosterStatus::Active:
            return "active";
        case BoosterStatus::None:
            break;
    }
    return "none";
}

// "<type>: x2 active 10, x5 none" of the items, grouped by type in their order.
std::string ItemsText(const std::vector<BoosterItemV2*>& items) {
    std::string text;
    // Type of the last item written. A group continues only while neighbours share it, and a type
    // met again after another one starts a new group. Two xp-booster items, x2 active with 10
    // spins and x5 none, give "xp-booster: x2 active 10, x5 none".
    std::string type;
    for (const auto* item : items) {
        if (!item->Data) {
            continue;
        }
        const auto& booster = *item->Data;
        text += booster.Type == type ? ", " : (text.empty() ? "" : " | ") + booster.Type + ": ";
        type = booster.Type;
        text += "x" + booster.Multiplier + " " + StatusText(booster.Status());
        if (booster.Status() != BoosterStatus::None && booster.SpinCount) {
            text += " " + std::to_string(*booster.SpinCount);
        }
    }
    return text;
}

std::string InventoryText() {
    auto* scene = ui::player::RunningScene(Feature::InventoryScenePath);
    const auto controllers = scene ? scene->FindComponents<CategoriesController>(true)
                                   : std::vector<CategoriesController*>{};
    // Rows that are not built yet count as no inventory, so no half-filled line is written.
    if (controllers.empty() || !controllers.front()->IsBuilt()) {
        return {};
    }
    const auto* controller = controllers.front();
    std::string text;
    std::vector<BoostersCategory*> rows;
    for (const auto& [key, row] : controller->Categories()) {
        rows.push_back(row);
    }
    // Sorted by sibling index, so the text follows the order of the row objects and not that of
    // the Categories() container.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->GetObject().SiblingIndex() < b->GetObject().SiblingIndex();
    });
    for (const auto* row : rows) {
        text += " | " + ItemsText(row->Boosters);
    }
    if (controller->specialCategory && !controller->specialCategory->Boosters.empty()) {
        text += " | " + ItemsText(controller->specialCategory->Boosters);
    }
    return text;
}

}  // namespace

void BoosterInventoryLine::Update() {
    UpdateDisplay();
    UpdateInventory();
}

void BoosterInventoryLine::UpdateDisplay() {
    const std::string text = DisplayText();
    if (text.empty()) {
        _lastDisplay.Clear();
        return;
    }
    if (_lastDisplay.Changed(text)) {
        WriteLine("Booster display: " + text);
    }
}

void BoosterInventoryLine::UpdateInventory() {
    const std::string text = InventoryText();
    if (text.empty()) {
        _lastInventory.Clear();
        return;
    }
    if (_lastInventory.Changed(text)) {
        // No space after the word, because a non-empty inventory text already begins with " | ".
        WriteLine("Booster inventory" + text);
    }
}

}  // namespace features::progression::BoosterInventoryV2
