/*
 * Writes a one-line summary of the chest for the player view when something other than the
 * remaining time has changed. Update builds the text without the time, compares it with the last
 * one, and on a change writes the same line with the time added. Line and State serve both forms,
 * so the two differ only in the locked state.
 */
#include "features/collection/vovedarochest/VovedaroChestLine.h"

#include <cmath>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarochest/Task.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"

namespace features::collection::VovedaroChest {

namespace {

std::string SkinName(std::int32_t level) {
    switch (static_cast<ChestSkins>(level)) {
        case ChestSkins::RedChest:
            return "red";
        case ChestSkins::GoldChest:
            return "gold";
        // A level other than red or gold reads as normal.
        default:
            return "normal";
    }
}

std::string TaskPart(const Task& task) {
    std::string part = task.TaskType;
    if (const auto* game = dynamic_cast<const GameTask*>(&task);
        game && !game->GameSlug().empty()) {
        part += " " + game->GameSlug();
    }
    if (task.Finished) {
        return part + " done";
    }
    // Progress is a fraction rounded to a whole percent: 0.25 gives "25%". An unfinished 0.996
    // gives "100%", so only "done" tells that a task is finished.
    return part + " " + std::to_string(static_cast<int>(std::lround(task.Progress * 100))) + "%";
}

std::string Line(const Feature& feature, bool withTime) {
    const auto& chest = feature.Chest();
    std::string text = "Task chest: " + std::to_string(chest.CompletedTasksCount()) + "/3";
    for (const auto& task : chest.Tasks) {
        text += " | " + TaskPart(*task);
    }
    return text + " | " + SkinName(chest.IsUpgraded) + " | " +
           VovedaroChestLine::State(feature, withTime);
}

}  // namespace

std::string VovedaroChestLine::State(const Feature& feature, bool withTime) {
    const auto& chest = feature.Chest();
    // An empty task list counts as collecting, whatever Completed() returns.
    if (!chest.Completed() || chest.Tasks.empty()) {
        return "collecting";
    }
    const auto left = chest.CanBeOpenedIn();
    if (left.count() <= 0) {
        return "openable";
    }
    return withTime ? "locked " + core::l10n::CoreExtensionMethods::Formatted(left, true, true)
                    : "locked";
}

std::string VovedaroChestLine::Text(const Feature& feature) {
    return Line(feature, false);
}

void VovedaroChestLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->HasChest()) {
        // The remembered text is dropped with the chest, so the next chest is compared with
        // nothing old.
        _last.Clear();
        return;
    }
    // Comparing the timed line instead would write a new one whenever the cooldown's shown time
    // moved on.
    if (_last.Changed(Text(*feature))) {
        WriteLine(Line(*feature, true));
    }
}

}  // namespace features::collection::VovedaroChest
