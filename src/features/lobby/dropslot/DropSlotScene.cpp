/*
 * Runs the drop popup as a chain of timed steps that a tap can cut short. Initialize keeps the
 * drop, prepares the views and starts the delays; SwitchToReward swaps the bag for the reward and
 * starts the last delay; CollectReward sends the collect through the event, whose callback closes
 * the scene. SwitchToReward and CollectReward first stop the running routines, so a timer from an
 * earlier step cannot fire into a later one.
 */
#include "features/lobby/dropslot/DropSlotScene.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/lobby/dropslot/BagView.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotLogChannel.h"
#include "features/lobby/dropslot/RewardView.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonMapping.h"
#include "ui/DefaultButton.h"

namespace features::lobby::DropSlot {

namespace {
using foundation::Log;
constexpr std::string_view DropSlotSceneLogTag = features::lobby::DropSlot::LogChannelName;
}  // namespace

void DropSlotScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<DropData> drop;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "dropData", drop) || !drop ||
        drop->Id.empty()) {
        Log::Warning("Drop popup without a drop, it closes", DropSlotSceneLogTag);
        CloseScene();
        return;
    }
    _dropData = std::move(drop);
    if (!_dropData->Reward) {
        Log::Breadcrumb("DropSlot scene without reward",
                        foundation::BreadcrumbMetadata{
                            {"dropData", foundation::json::Write(*_dropData).Dump()}});
        Log::Error("DropSlot scene error: _dropData.Reward is null", DropSlotSceneLogTag);
        CollectReward();
        CloseScene();
        return;
    }
    if (auto* bag = bagView.Get()) {
        bag->Prepare();
    }
    if (auto* reward = rewardView.Get()) {
        const platform::engine::Ref<DropSlotScene> self(this);
        _collect = reward->Collect.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->CollectReward();
            }
        });
        reward->Prepare(core::data::RewardHelper::ToReward(*_dropData->Reward));
    }
    // Both delays count from here. With the defaults the bag shows at 0.3 s, the reward at 2.5 s
    // and the collect goes out at 5 s. A startDelay longer than switchDelay would mean the bag
    // never shows, because SwitchToReward stops its routine.
    StartRoutine(ShowBagLater());
    StartRoutine(SwitchLater());
}

platform::engine::Routine DropSlotScene::ShowBagLater() {
    co_await platform::engine::WaitForSeconds{startDelay};
    if (auto* bag = bagView.Get()) {
        bag->Show();
    }
}

platform::engine::Routine DropSlotScene::SwitchLater() {
    co_await platform::engine::WaitForSeconds{switchDelay};
    SwitchToReward();
}

platform::engine::Routine DropSlotScene::CollectLater() {
    co_await platform::engine::WaitForSeconds{switchDelay};
    CollectReward();
}

void DropSlotScene::SwitchToReward() {
    StopAllRoutines();
    if (auto* bag = bagView.Get()) {
        bag->Hide();
    }
    if (auto* reward = rewardView.Get()) {
        reward->Show();
    }
    StartRoutine(CollectLater());
}

void DropSlotScene::CollectReward() {
    StopAllRoutines();
    // Turns away a repeated tap while the call is out. The flag is never cleared, since the scene
    // closes whether the collect succeeds or fails.
    if (_collecting) {
        return;
    }
    if (!_dropData) {
        Log::Error("CollectReward() > Cannot collect null drop", DropSlotSceneLogTag);
        CloseScene();
        return;
    }
    auto* event = Event::Instance();
    if (!event) {
        Log::Warning("Drop popup without the event, it closes without collecting",
                     DropSlotSceneLogTag);
        CloseScene();
        return;
    }
    if (auto* reward = rewardView.Get()) {
        if (auto* button = reward->collectBtn.Get()) {
            button->SetInteractable(false);
        }
    }
    _collecting = true;
    // The scene may be gone before the collect is over, so the callback checks the Ref before
    // closing it.
    const platform::engine::Ref<DropSlotScene> self(this);
    event->SendCollectRequest(_dropData->Id, [self] {
        if (auto* scene = self.Get()) {
            scene->CloseScene();
        }
    });
}

}  // namespace features::lobby::DropSlot
