// Feeds arbitrary answers and pushes to the dice board: the seven calls, answered with HTTP
// 200 and applied by a live event, and its "_user_board-game2" push. Besides crashes it checks
// what the board relies on: a state is held only from an answer with "Data" or a push object;
// its stage lies within 0 to 3; the rewards of a throw, the jump kinds of its path and the
// player lines read no entry past their lists.
//
// Input: [kind][body...]; kinds 0 to 6 are the calls (get, run, roll, buy, dice rewards, field
// reward, final rewards), 7 the push (the body is the message).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "FuzzFixture.h"
#include "features/minigames/treasurequest/DiceBoardLine.h"
#include "features/minigames/treasurequest/FieldsController.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

namespace TreasureQuest = features::minigames::TreasureQuest;

namespace {

// The event as the heartbeat activates it, so that its push is heard.
class FuzzedEvent : public TreasureQuest::Event {
public:
    using TreasureQuest::Event::Activate;
};

void SendKind(std::uint8_t kind, TreasureQuest::Event& event) {
    switch (kind % 7) {
        case 0:
            event.SendGetGameInfoRequest();
            break;
        case 1:
            event.SendRunPendingGameRequest();
            break;
        case 2:
            event.SendDiceRollRequest();
            break;
        case 3:
            event.SendDiceBuyRequest();
            break;
        case 4:
            event.SendCollectDiceRewardsRequest();
            break;
        case 5:
            event.SendCollectFieldRewardRequest();
            break;
        default:
            event.SendCollectFinalRewardRequest();
            break;
    }
}

void CheckState(const TreasureQuest::Event& event) {
    const auto& data = event.Data();
    if (!data) {
        return;
    }
    if (data->Stage() < 0 || data->Stage() > TreasureQuest::DataResponse::LastStage ||
        data->StageValue != data->Stage()) {
        std::abort();  // the stage is read and kept within 0 to 3
    }
    const auto info = TreasureQuest::GameScene::GetRewardsInfo(*data);
    bool anyDie = false;
    for (const auto& reward : data->DiceRewards) {
        anyDie = anyDie || reward.has_value();
    }
    const std::size_t listed =
        (anyDie ? data->DiceRewards.size() : 0) + (data->FieldReward ? 1 : 0);
    const std::size_t shown = info.rewards ? info.rewards->size() : 0;
    if (shown != listed || (info.type == TreasureQuest::RewardType::None) != (listed == 0)) {
        std::abort();  // the popup's list is the dice rewards and the field reward, no more
    }
    for (std::size_t i = 0; i <= data->Movement.size(); ++i) {
        (void)TreasureQuest::FieldsController::CalculateJumpType(data->Movement, i);
    }
    (void)TreasureQuest::DiceBoardLine::StateText(*data);
    (void)TreasureQuest::DiceBoardLine::RollText(*data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto answer = fuzzsupport::OkAnswer({reinterpret_cast<const char*>(data + 1), size - 1});
    fuzzsupport::FuzzInput input;
    auto& backend = input.Backend();
    auto& event = input.Add<FuzzedEvent>("TreasureQuest");
    event.Activate(false);
    backend.AnswerEveryExchange(answer, 6);
    if (data[0] % 8 == 7) {
        try {
            event.ParseMessage(foundation::json::Value::Parse(answer.body));
        } catch (const std::exception&) {
            return 0;
        }
    } else {
        SendKind(data[0], event);
        backend.AnswerEveryExchange(answer, 6);
    }
    input.Loop().RunFrames(2);
    CheckState(event);
    return 0;
}
