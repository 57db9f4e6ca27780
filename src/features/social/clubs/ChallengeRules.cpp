/*
 * Turns challenge, task and vault records into values that a view can apply. KeyMarkers picks the
 * key tasks with IsKeyTask, places a marker for each and then sets the states in one of two ways,
 * depending on whether the challenge has expired. VaultView and Panel map statuses to controls and
 * panel content.
 */
#include "features/social/clubs/ChallengeRules.h"

#include <algorithm>
#include <cstddef>

#include "core/data/RewardHelper.h"

namespace features::social::Clubs::ChallengeRules {

namespace {

using FieldState = KeyField::FieldState;
using ChallengeStatus = ClubChallenge::ChallengeStatus;
using VaultStatus = Clubs::Vault::VaultStatus;
using TaskStatus = Task::TaskStatus;

// Positions count the key tasks from 1, and a null vault holds no key.
bool HasKeyAt(const Clubs::Vault* vault, int position) {
    return vault && std::any_of(vault->_keysCollected.begin(), vault->_keysCollected.end(),
                                [position](const Clubs::Vault::Key& key) {
                                    return key.position == position;
                                });
}

}  // namespace

bool IsKeyTask(const Task& task) {
    const auto rewards = task.Rewards();
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const auto& reward) { return reward.Key() == KeyRewardKey; });
}

std::vector<KeyMarker> KeyMarkers(const ClubChallenge& challenge, double holderWidth) {
    std::vector<KeyMarker> markers;
    std::vector<const Task*> keyTasks;
    if (challenge.tasks.empty()) {
        return markers;
    }
    // Each task takes an equal share, and x is the right edge of the current one. With a width of
    // 500 and five tasks the shares are 100 wide, so key tasks in third and fifth place get
    // markers at 300 and 500.
    const double width = holderWidth / static_cast<double>(challenge.tasks.size());
    double x = width;
    for (const auto& task : challenge.tasks) {
        if (task && IsKeyTask(*task)) {
            markers.push_back({x, FieldState::None});
            keyTasks.push_back(task.get());
        }
        // Tasks without a key and null entries still use up their share, which keeps later markers
        // in place.
        x += width;
    }
    const Clubs::Vault* vault = challenge.vault.get();
    // After expiry the vault's counts decide, not the single tasks. With 3 keys in total, 2
    // collected and 4 markers, the states are Achieved, Achieved, Failed and None.
    if (challenge.status == ChallengeStatus::Expired) {
        const int total = vault ? vault->TotalKeys() : 0;
        const int collected = vault ? vault->CollectedKeys() : 0;
        for (int i = 0; i < total && i < static_cast<int>(markers.size()); ++i) {
            markers[static_cast<std::size_t>(i)].state =
                i < collected ? FieldState::Achieved : FieldState::Failed;
        }
        return markers;
    }
    // Both lists grew together, so index k names the same key task in each.
    for (std::size_t k = 0; k < keyTasks.size(); ++k) {
        switch (keyTasks[k]->status) {
            case TaskStatus::Locked:
            case TaskStatus::Running:
            case TaskStatus::Collectable:
                break;
            case TaskStatus::Collected:
                markers[k].state = FieldState::Achieved;
                break;
            case TaskStatus::Expired:
            case TaskStatus::Unauthorized:
                // With these statuses the vault decides whether the key was won. The lookup uses k
                // + 1 because k starts at 0.
                markers[k].state = HasKeyAt(vault, static_cast<int>(k) + 1) ? FieldState::Achieved
                                                                            : FieldState::Failed;
                break;
        }
    }
    return markers;
}

VaultControls VaultView(ChallengeStatus challenge, VaultStatus vault) {
    VaultControls controls;
    if (challenge == ChallengeStatus::Running) {
        controls.progressView = "Running View";
        return controls;
    }
    // Closing and Closed return the defaults: no button and no change of the progress view.
    if (challenge != ChallengeStatus::Expired && challenge != ChallengeStatus::Finished) {
        return controls;
    }
    switch (vault) {
        case VaultStatus::Locked:
            controls.buyKeysButton = true;
            break;
        case VaultStatus::Unlocked:
            controls.openButton = true;
            break;
        case VaultStatus::Collected:
            controls.progressView = "Collected View";
            controls.dashedTimeLeft = true;
            break;
        case VaultStatus::Blocked:
            break;
    }
    return controls;
}

PanelContent Panel(const ClubChallenge& challenge) {
    using Kind = PanelContent::Kind;
    const auto current = challenge.CurrentTask();
    // A reward still to collect keeps the task in the panel after the challenge has expired or
    // finished. Without a current task the summary is chosen.
    const Kind collectableOrSummary =
        current && current->status == TaskStatus::Collectable ? Kind::RunningTask : Kind::Summary;
    switch (challenge.status) {
        case ChallengeStatus::Running:
            return {Kind::RunningTask, "clubs.challenge_task_title_running"};
        case ChallengeStatus::Expired:
            return {collectableOrSummary, "clubs.challenge_task_title_expired"};
        case ChallengeStatus::Closing:
            return {Kind::Summary, "clubs.challenge_task_title_closing"};
        case ChallengeStatus::Finished:
            return {collectableOrSummary, "clubs.challenge_task_title_collected"};
        case ChallengeStatus::Closed:
            break;
    }
    return {Kind::Nothing, std::nullopt};
}

// Clamping first keeps the bar in range: 45 gives 0.45, 130 gives 1 and -5 gives 0.
float TaskFill(int progress) {
    return static_cast<float>(std::clamp(progress, 0, 100)) / 100.0F;
}

}  // namespace features::social::Clubs::ChallengeRules
