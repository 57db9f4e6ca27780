/*
 * Shows the state of the club challenge: a running task, a collectable reward or the summary
 * between challenges. While enabled, the panel listens to the clubs feature for challenge data and
 * to the booster inventory for remaining spins, and each event redraws its own part.
 * ChallengeRules::Panel picks the kind of content, and OnDataUpdated routes it to ShowRunningTask
 * or ShowSummary. The button methods read the challenge again from the feature and keep no copy of
 * it.
 */
#include "features/social/clubs/TaskPanel.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/social/clubs/BestContributorPrefab.h"
#include "features/social/clubs/ChallengeRules.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/RewardSpawner.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

namespace Boosters = features::progression::BoosterInventoryV2;
using TaskStatus = Task::TaskStatus;

void Show(ui::SwitchViewManager* views, const char* name) {
    if (views) {
        views->ActivateViewByName(name);
    }
}

void SetText(platform::ui::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::shared_ptr<ClubChallenge> TaskPanelCurrentChallenge() {
    const auto* feature = Feature::Instance();
    return feature ? feature->Challenge() : nullptr;
}

// The bonus as a plain decimal number: "0.5", "2".
std::string PlainDecimal(float value) {
    // Default stream output drops trailing zeros, where std::to_string would turn 0.5 into
    // "0.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void TaskPanel::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        // This callback and the booster one below capture the bare pointer, so they rely on
        // OnDisable resetting both subscriptions.
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { OnDataUpdated(); });
    }
    if (auto* boosters = Boosters::Feature::Instance()) {
        _spinsDecreased = boosters->OnBoosterSpinsDecreased.SubscribeScoped(
            [this](const Boosters::BoosterList& list) {
                // The first booster of the panel's category settles the display. A list without
                // one falls out of the loop and switches the view to inactive.
                for (const auto& booster : list) {
                    if (booster && booster->Type == BoosterCategory) {
                        SetBoosterSpins(booster->SpinCount.value_or(0));
                        return;
                    }
                }
                Show(boosterViewManager.Get(), "Inactive");
            });
    }
    // Events only bring later changes, so both parts are filled once from the current state.
    SetUpBooster();
    OnDataUpdated();
}

void TaskPanel::OnDisable() {
    _updated.Reset();
    _spinsDecreased.Reset();
}

void TaskPanel::SetUpBooster() {
    const auto* boosters = Boosters::Feature::Instance();
    const auto active =
        boosters ? boosters->GetActiveBoosterFromCategory(BoosterCategory) : nullptr;
    // A booster in any other status is treated like having none.
    if (active && (active->Status() == Boosters::BoosterStatus::Open ||
                   active->Status() == Boosters::BoosterStatus::Active)) {
        Show(boosterViewManager.Get(), "Active");
        SetBoosterSpins(active->SpinCount.value_or(0));
        return;
    }
    Show(boosterViewManager.Get(), "Inactive");
}

void TaskPanel::SetBoosterSpins(int spins) {
    if (auto* text = boosterSpinsLeft.Get()) {
        // The trailing space separates the number from the text that follows: 5 spins give the
        // prefix "5 ".
        text->SetPrefix(std::to_string(spins) + " ");
    }
}

void TaskPanel::OnDataUpdated() {
    const auto challenge = TaskPanelCurrentChallenge();
    if (!challenge) {
        return;
    }
    const auto content = ChallengeRules::Panel(*challenge);
    // Without a title from the rules the previous one stays.
    if (content.title) {
        if (auto* text = title.Get()) {
            text->SetTranslationSlug(*content.title);
        }
    }
    switch (content.kind) {
        case ChallengeRules::PanelContent::Kind::RunningTask:
            ShowRunningTask(*challenge);
            break;
        case ChallengeRules::PanelContent::Kind::Summary:
            ShowSummary(*challenge);
            break;
        case ChallengeRules::PanelContent::Kind::Nothing:
            break;
    }
}

void TaskPanel::ShowRunningTask(const ClubChallenge& challenge) {
    Show(topArea.Get(), "Task View");
    const auto task = challenge.CurrentTask();
    if (auto* icon = goldenSlotIcon.Get()) {
        const auto* golden = features::lobby::GoldenSlot::Feature::Instance();
        // The icon needs both sides to agree: the task must allow a golden slot and the player
        // must have one.
        icon->SetActive(task && task->isGoldenSlotUsable && golden && golden->HasGoldenSlot());
    }
    // Collectable and running tasks exclude each other in the bottom area: the reward view hides
    // the play button, and running brings it back. Any other status leaves both as they were.
    if (task && task->status == TaskStatus::Collectable) {
        if (auto* button = playSlotButton.Get()) {
            button->GetObject().SetActive(false);
        }
        Show(bottomArea.Get(), "Reward View");
        if (auto* spawner = rewardSpawner.Get()) {
            // This runs again on each update while the task is collectable, so the old rewards are
            // removed first; otherwise they would pile up.
            spawner->DestroyRewards();
            spawner->SpawnRewards(task->Rewards());
        }
    } else if (task && task->status == TaskStatus::Running) {
        if (auto* button = playSlotButton.Get()) {
            button->GetObject().SetActive(true);
        }
        ManageBestContributors(challenge);
    }
    if (challenge.activeBonus > 0) {
        Show(progressViewManager.Get(), "Boosted Progress");
        if (auto* text = memberBoost.Get()) {
            text->SetReplacements("amount", PlainDecimal(challenge.activeBonus), "", "");
        }
    } else {
        Show(progressViewManager.Get(), "Normal Progress");
    }
    // The views above cope with a missing task, but everything below dereferences it. The task
    // list goes into the log as a breadcrumb first, to show which state led here.
    if (!task) {
        foundation::Log::Breadcrumb(foundation::json::Write(challenge.tasks).Dump());
        foundation::Log::Trace("Clubs error: taskpanel",
                               "Init ui without current task - ui may broken here", LogChannelName);
        return;
    }
    const auto game = task->Game();
    if (auto* space = slotSpace.Get()) {
        // A task need not be tied to a game; then the slot area is hidden and no thumbnail is
        // loaded.
        space->SetActive(game != nullptr);
    }
    if (auto* icon = slotIcon.Get(); icon && game) {
        // The load is not awaited, so the texts and bars below are filled at once.
        icon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
    }
    SetText(challengeDescription.Get(), task->Description());
    const float fill = ChallengeRules::TaskFill(task->progress);
    // Both bars get the same fill, so the value is right whichever progress view the bonus
    // selected above.
    for (auto* bar : {progressBarNormal.Get(), progressBarBoosted.Get()}) {
        if (bar) {
            bar->SetProgress(fill);
        }
    }
}

void TaskPanel::ShowSummary(const ClubChallenge& challenge) {
    Show(topArea.Get(), "Expired View");
    Show(bottomArea.Get(), "Expired View");
    SetText(tasksCompleted.Get(), std::to_string(challenge.taskFinished));
    // Every task not finished counts as failed here: 10 in total with 7 finished shows 3.
    SetText(tasksFailed.Get(), std::to_string(challenge.taskTotal - challenge.taskFinished));
    SetText(hintsFound.Get(),
            std::to_string(challenge.vault ? challenge.vault->CollectedKeys() : 0));
    if (auto* text = newChallengeIn.Get()) {
        text->SetReplacements(
            "time",
            core::l10n::CoreExtensionMethods::Readable(
                std::chrono::seconds(challenge.NextChallengeIn()), false, false, true, 4),
            "", "");
    }
}

void TaskPanel::ManageBestContributors(const ClubChallenge& challenge) {
    const auto* feature = Feature::Instance();
    std::vector<std::shared_ptr<Member>> members;
    for (const auto& id : challenge.bestContributors) {
        // Unknown ids are kept as null entries, so the list stays in the order of the ids and has
        // the same length.
        members.push_back(feature ? feature->GetClubMember(id) : nullptr);
    }
    const bool anyKnown = std::any_of(members.begin(), members.end(),
                                      [](const auto& member) { return member != nullptr; });
    if (!anyKnown) {
        Show(bottomArea.Get(), "No Best Contributors");
        return;
    }
    Show(bottomArea.Get(), "Best Contributors");
    auto* holder = bestContributorsHolder.Get();
    if (!holder) {
        return;
    }
    const auto rows = holder->Children();
    // With matching counts the existing rows are refilled in order, which saves destroying and
    // creating objects on each update. The count includes unknown ids.
    if (rows.size() == members.size()) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (auto* row = rows[j]->GetComponent<BestContributorPrefab>()) {
                row->SetMemberData(members[j]);
            }
        }
        return;
    }
    // With a different count the rows are rebuilt from nothing: 3 rows for 5 ids are all
    // destroyed, then one is created for each known member.
    for (auto* row : rows) {
        platform::engine::Object::Destroy(*row);
    }
    if (!bestContributorPrefab) {
        return;
    }
    for (const auto& member : members) {
        if (!member) {
            continue;
        }
        auto& object =
            platform::engine::Instantiate(bestContributorPrefab, "BestContributor", holder);
        if (auto* row = object.GetComponent<BestContributorPrefab>()) {
            row->SetMemberData(member);
        }
    }
}

void TaskPanel::StartTask() {
    const auto challenge = TaskPanelCurrentChallenge();
    const auto task = challenge ? challenge->CurrentTask() : nullptr;
    // Without a challenge, a current task or a game for it, the press has no effect.
    if (const auto game = task ? task->Game() : nullptr) {
        game->Play();
    }
}

void TaskPanel::CollectRewards() {
    const auto challenge = TaskPanelCurrentChallenge();
    const auto task = challenge ? challenge->CurrentTask() : nullptr;
    if (!task) {
        return;
    }
    // The status is checked at the press because the challenge may have moved on since the reward
    // view was drawn; nothing is sent for a task in another status.
    if (task->status != TaskStatus::Collectable) {
        foundation::Log::Error(
            "The CurrentTask is not collectable! Task ID: " + std::to_string(task->taskId),
            LogChannelName);
        return;
    }
    // Only sends the request. The panel itself is redrawn by a later update of the feature.
    std::make_shared<CollectTaskRewardRequest>(task->taskId)->Request();
}

void TaskPanel::ActivateBooster() {
    if (auto* boosters = Boosters::Feature::Instance()) {
        boosters->OpenInventoryScene(BoosterCategory);
    }
}

}  // namespace features::social::Clubs
