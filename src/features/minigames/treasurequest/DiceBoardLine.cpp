/*
 * Polls the dice event and writes a text line when something the player sees has changed. Update
 * compares the event's data, its roll counter and the open reward popup with what it remembered
 * from the last call. The two static builders only format the data they are given. Nothing is
 * written until the event has data.
 */
#include "features/minigames/treasurequest/DiceBoardLine.h"

#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/treasurequest/RewardLayer.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::TreasureQuest {

namespace {

std::string RewardText(const core::data::RewardHelper::Reward& reward) {
    // An amount of 1 or less shows the key alone, so a single item reads "booster-xp" and not "1
    // booster-xp".
    if (reward.Amount() > 1) {
        return platform::device::NumberFormatter::FormatInteger(
                   reward.Amount(), core::l10n::CoreExtensionMethods::EmptyNfi()) +
               " " + reward.Key();
    }
    return reward.Key();
}

const RewardLayer* OpenRewardLayer() {
    auto* scene = ui::player::RunningScene(Event::RewardLayerAddress);
    const auto found =
        scene ? scene->FindComponents<RewardLayer>(true) : std::vector<RewardLayer*>{};
    return found.empty() ? nullptr : found.front();
}

}  // namespace

std::string DiceBoardLine::StateText(const DataResponse& data) {
    // The cast drops the fraction without rounding, so a progress of 12.9 is written as 12%.
    return "Dice board: stage " + std::to_string(data.Stage()) + " | field " +
           std::to_string(data.FieldPosition) + " | " + std::to_string(data.AmountThrows) +
           " throws | " + std::to_string(static_cast<long long>(data.Progress)) + "%";
}

std::string DiceBoardLine::RollText(const DataResponse& data) {
    const auto number = [&](bool first) {
        const auto& dice = data.RolledDices;
        // Missing dice and a missing single die both end up as an empty optional, which prints
        // "-". The conditional makes a temporary, and the const reference keeps it alive.
        const auto& die = dice ? (first ? dice->dice1 : dice->dice2) : std::nullopt;
        return die ? std::to_string(die->number) : std::string("-");
    };
    std::string path;
    for (const auto& step : data.Movement) {
        // Each step brings its own leading space, so fields 4 and 5 give "path 4 5"; no steps give
        // "path none".
        path += " " + std::to_string(step.newFieldPosition);
    }
    return "Dice board: rolled " + number(true) + " + " + number(false) + " | path" +
           (path.empty() ? std::string(" none") : path);
}

void DiceBoardLine::Update() {
    const auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    if (_state.Changed(StateText(data))) {
        WriteLine(_state.Last());
    }
    // Comparing the counter catches two equal throws in a row, which the text alone would not
    // show. If it rose by more than one since the last call, one line is written, for the current
    // data.
    if (event->RollCount() != _rolls) {
        _rolls = event->RollCount();
        WriteLine(RollText(data));
    }
    const auto* popup = OpenRewardLayer();
    if (popup && popup != _rewardPopup && !popup->Rewards().empty()) {
        std::string list;
        for (const auto& reward : popup->Rewards()) {
            list += (list.empty() ? "" : ", ") + RewardText(reward);
        }
        WriteLine("Dice board: rewards " + std::string(ToString(popup->Type())) + " | " + list);
    }
    // A popup whose rewards are still empty is not remembered, so it is looked at again on the
    // next call and written once they are there. With no popup open the pointer returns to null.
    // It is only compared, never dereferenced.
    if (!popup || !popup->Rewards().empty()) {
        _rewardPopup = popup;
    }
}

}  // namespace features::minigames::TreasureQuest
