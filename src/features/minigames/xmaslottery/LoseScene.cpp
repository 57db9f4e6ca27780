/*
 * Lets the player pick one of the selectable reward groups and collect it. A click on a group
 * swaps the selection view for the details view, whose collect event leads to RequestCollectGroup.
 * Success closes this scene and opens the equip popup with the collected group; failure is passed
 * to the details view. The two subscriptions are held as members and released in OnDestroy.
 */
#include "features/minigames/xmaslottery/LoseScene.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/minigames/xmaslottery/RewardDetailsView.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "features/minigames/xmaslottery/SelectRewardView.h"
#include "features/minigames/xmaslottery/XmasLotteryLogChannel.h"
#include "foundation/Log.h"

namespace features::minigames::XmasLottery {

namespace {

namespace UserActions = bonuses::UserActions;

}  // namespace

void LoseScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* actions = UserActions::Event::Instance();
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of Initialize.
    const auto& response = actions ? actions->GetActionResponse() : std::nullopt;
    // A missing event, a missing response, a missing list and an empty list all count as no
    // groups.
    const bool noGroups =
        !response || !response->SelectableRewards || response->SelectableRewards->empty();
    // In test mode the scene goes on without groups, which is why the list is tested again before
    // it is used below.
    if (noGroups && !isTestMode) {
        foundation::Log::Error("Cannot open LoseScene because rewardGroups is null or empty",
                               LogChannelName);
        CloseScene();
        return;
    }
    if (auto* view = selectReward.Get()) {
        view->Initialize(false);
        if (!noGroups) {
            view->UpdateView(*response->SelectableRewards);
        }
    }
    // Both handlers hold a Ref and look the scene up when called, so an event after its
    // destruction is ignored.
    const platform::engine::Ref<LoseScene> self(this);
    if (auto* view = rewardDetails.Get()) {
        view->Initialize(true);
        _collect = view->OnCollectGroup.SubscribeScoped([self](RewardsGroup& group) {
            if (auto* scene = self.Get()) {
                scene->RequestCollectGroup(group);
            }
        });
    }
    // OnClick belongs to the class, not to one group, so a single subscription hears the clicks of
    // all groups.
    _groupClicked = RewardsGroup::OnClick.SubscribeScoped([self](RewardsGroup& group) {
        if (auto* scene = self.Get()) {
            scene->GroupSelected(group);
        }
    });
}

void LoseScene::GroupSelected(RewardsGroup& group) {
    if (auto* view = selectReward.Get()) {
        view->FadeOut();
    }
    if (auto* view = rewardDetails.Get()) {
        // The details are filled before they fade in, so the previous group's content does not
        // show.
        view->UpdateView(group);
        view->FadeIn();
    }
}

// The reverse of GroupSelected. The details keep their content, since the next selection fills
// them anew.
void LoseScene::BackToSelectRewardView() {
    if (auto* view = rewardDetails.Get()) {
        view->FadeOut();
    }
    if (auto* view = selectReward.Get()) {
        view->FadeIn();
    }
}

void LoseScene::RequestCollectGroup(RewardsGroup& group) {
    auto* actions = UserActions::Event::Instance();
    // Without data there is no id to send, and without the event nobody to send it, so the call
    // ends with no request.
    if (!group.Data() || !actions) {
        return;
    }
    const auto id = group.Data()->Id;
    foundation::Log::Unicorn("Collecting group: " + std::to_string(id), LogChannelName);
    const platform::engine::Ref<LoseScene> self(this);
    // Copied before sending: the answer comes after this method may have returned, when the group
    // reference can no longer be relied on.
    const CollectedGroup collected = group.Collected();
    actions->SendPerformRequest(
        UserActions::UserActions::Xmas23, id,
        [self, collected](const UserActions::ActionResponse&) {
            // If the scene is gone when the answer comes, the equip popup is not opened either.
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            // This scene closes first, then the popup opens. From here on the handler uses only
            // its own captured copy, not the scene.
            scene->CloseScene();
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->ShowPopupScene(
                    std::string(EquipCosmeticsAddress),
                    core::scenes::SceneParameter(std::string(CollectedParameter), collected));
            }
        },
        [self] {
            // The scene stays open on failure, and the details view is told that the collect did
            // not go through.
            if (auto* scene = self.Get(); scene && scene->rewardDetails) {
                scene->rewardDetails->CollectFailed();
            }
        });
}

void LoseScene::OnDestroy() {
    // Resetting both ends the subscriptions before the base teardown; the static OnClick outlives
    // this scene and would otherwise keep its handler until the members are destroyed.
    _collect.Reset();
    _groupClicked.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::minigames::XmasLottery
