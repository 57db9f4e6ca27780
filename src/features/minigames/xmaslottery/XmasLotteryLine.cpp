#include "features/minigames/xmaslottery/XmasLotteryLine.h"

#include <string>
#include <vector>

#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/minigames/xmaslottery/LoseScene.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::XmasLottery {

namespace {

namespace UserActions = bonuses::UserActions;

std::string Describe() {
    if (ui::player::RunningScene(LoseScene::EquipCosmeticsAddress)) {
        return "Xmas lottery: equip the collected items?";
    }
    if (ui::player::RunningScene(UserActions::Event::WinSceneAddress)) {
        return "Xmas lottery: win";
    }
    if (ui::player::RunningScene(UserActions::Event::LoseSceneAddress)) {
        std::string groups;
        const auto* actions = UserActions::Event::Instance();
        const auto& response = actions ? actions->GetActionResponse() : std::nullopt;
        if (response && response->SelectableRewards) {
            for (const auto& group : *response->SelectableRewards) {
                groups += " " + std::to_string(group.Id);
            }
        }
        return "Xmas lottery: lose | groups" + (groups.empty() ? std::string(" none") : groups);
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
        _last.Clear();
        return;
    }
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::minigames::XmasLottery
