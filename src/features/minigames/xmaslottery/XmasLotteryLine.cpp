/*
 * Turns the lottery scene that is currently open into one line of text and writes it when it
 * differs from the last one. Update asks Describe for the text on each call; an empty text means
 * there is nothing to report.
 */
#include "features/minigames/xmaslottery/XmasLotteryLine.h"

#include <string>
#include <vector>

#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/minigames/xmaslottery/LoseScene.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "features/minigames/xmaslottery/SelectRewardView.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::XmasLottery {

namespace {

namespace UserActions = bonuses::UserActions;

std::string Describe() {
    // The first match wins. The popup and the result scenes are tested before the main scene, so
    // they are still reported if the main scene is running too.
    if (ui::player::RunningScene(LoseScene::EquipCosmeticsAddress)) {
        return "Xmas lottery: equip the collected items?";
    }
    if (ui::player::RunningScene(UserActions::Event::WinSceneAddress)) {
        return "Xmas lottery: win";
    }
    if (auto* scene = ui::player::RunningScene(UserActions::Event::LoseSceneAddress)) {
        const auto loses = scene->FindComponents<LoseScene>(true);
        const auto* select = loses.empty() ? nullptr : loses.front()->selectReward.Get();
        std::string groups;
        if (select) {
            for (const auto* group :
                 {select->group1.Get(), select->group2.Get(), select->group3.Get()}) {
                if (group && group->Data()) {
                    // Each id brings its own leading space: ids 1 and 3 with the second view
                    // unfilled give "groups 1 3".
                    groups += " " + std::to_string(group->Data()->Id);
                }
            }
        }
        // Nothing until the scene has filled its groups.
        return groups.empty() ? std::string() : "Xmas lottery: lose | groups" + groups;
    }
    const auto* event = Event::Instance();
    if (event && ui::player::RunningScene(Event::MainSceneAddress)) {
        return "Xmas lottery: " + std::to_string(event->Amount()) + " raffle items";
    }
    return {};
}

}  // namespace

void XmasLotteryLine::Update() {
    const std::string text = Describe();
    if (text.empty()) {
        // Forgets the last text, so the same line can be written again when the scene reopens.
        _last.Clear();
        return;
    }
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::minigames::XmasLottery
