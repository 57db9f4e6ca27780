/*
 * Turns the journey feature's current state into two lines of text. Each update reads the feature
 * afresh, builds its text and asks its own LastLine whether anything changed, so repeated calls
 * with the same state write nothing. The first line is compared by a separate state string rather
 * than by the text it writes; the second is compared by its task text.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyLine.h"

#include <algorithm>
#include <string>

#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"

namespace features::leagues::RudevavJourney {

namespace {

// Adding half an hour before the division rounds to the nearest hour: 86,398 seconds give 88,198 /
// 3600 = 24, so "1 days 0 hours left" and not "0 days 23 hours left". A negative time counts as
// zero.
std::string Left(std::chrono::seconds left) {
    // The nearest hour: the server's clock and ours differ by a second or so either way, and a
    // journey just started still reads its full length.
    const auto hours = (std::max<std::int64_t>(0, left.count()) + 1800) / 3600;
    return std::to_string(hours / 24) + " days " + std::to_string(hours % 24) + " hours left";
}

std::string TaskText(const TaskData& task) {
    using Enums::TaskStatus;
    switch (task.Status()) {
        case TaskStatus::Achieved:
            return task.taskDescription + " achieved";
        case TaskStatus::Collected:
            return task.taskDescription + " collected";
        default:
            return task.taskDescription + " " + std::to_string(std::clamp(task.progress, 0, 100)) +
                   "%";
    }
}

}  // namespace

void RudevavJourneyLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->HasStatus()) {
        return;
    }
    std::string text = "Journey: " + std::string(Enums::NameOf(feature->Status()));
    if (!feature->CurrentMap().empty()) {
        text += " on " + feature->CurrentMap() + " | " + std::to_string(feature->StarsCollected()) +
                "/" + std::to_string(feature->StarsTotal()) + " stars";
    }
    // The countdown is left out, or every passing hour would count as a change. The node count and
    // the collectable stars are in it although the line doesn't show them, so a change of either
    // writes the line again.
    const std::string state = text + "|" + std::to_string(feature->Nodes().size()) + "|" +
                              std::to_string(feature->StarsCollectable());
    if (!_last.Changed(state)) {
        return;
    }
    WriteLine(feature->CurrentMap().empty() ? text : text + " | " + Left(feature->TimeLeft()));
}

void JourneyTasksLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || feature->ShownTasks().empty()) {
        return;
    }
    std::string text;
    for (const auto& task : feature->ShownTasks()) {
        text += (text.empty() ? "" : ", ") + TaskText(task);
    }
    if (_last.Changed(text)) {
        WriteLine("Journey tasks: " + text);
    }
}

}  // namespace features::leagues::RudevavJourney
