/*
 * Fills the summary in two stages. Initialize sets what belongs to the player and hooks up the
 * button; UpdateView later stores the finished game and shows its figures. A tap on the button
 * takes the rewards from that stored copy, so it opens nothing before the first UpdateView.
 */
#include "features/minigames/dinodigger/GameRewardView.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/BaseSocket.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace features::minigames::DinoDigger {

namespace {

void Show(const platform::engine::Ref<platform::ui::Text>& text, int value) {
    if (auto* shown = text.Get()) {
        shown->SetText(std::to_string(value));
    }
}

// Copies the data layer's avatar into the type the UI widget takes; of the league only the
// division is carried over.
ui::Avatar::AvatarData ToView(const core::data::Avatar::AvatarData& data) {
    ui::Avatar::AvatarData view;
    view.Id = data.Id;
    view.Cosmetics = data.Cosmetics;
    view.AvatarUrl = data.AvatarUrl;
    view.Name = data.Name;
    view.League.Division = data.League.Division;
    return view;
}

}  // namespace

void GameRewardView::Initialize() {
    if (auto* button = rewardBtn.Get()) {
        // The handler holds a weak reference instead of this, so a click that arrives after the
        // view is gone does nothing.
        const platform::engine::Ref<GameRewardView> self(this);
        _clicked = button->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapCollectReward();
            }
        });
    }
    if (const auto* data = core::data::DataManager::Running()) {
        if (auto* name = playerNameTxt.Get()) {
            name->SetText(data->User().UserName());
        }
    }
    // Captures the avatar widget, not the view: the answer may come after both are gone. A null
    // result leaves the avatar as it was.
    const platform::engine::Ref<ui::Avatar> avatar(playerAvatar);
    Event::GetAvatar(core::network::BaseSocket::CurrentUserId(),
                     [avatar](const core::data::AvatarDataCache::AvatarPtr& loaded) {
                         if (auto* shown = avatar.Get(); shown && loaded) {
                             shown->SetFromAvatarData(ToView(*loaded));
                         }
                     });
}

void GameRewardView::UpdateView(const LastGameData& lastGame) {
    // Kept as a copy because the tap comes long after the caller's record may have been replaced.
    _lastGame = lastGame;
    if (auto* button = rewardBtn.Get()) {
        button->GetObject().SetActive(!lastGame.Rewards.empty());
    }
    Show(dugUpTxt, lastGame.Stats.DigUps);
    Show(discoveredTxt, lastGame.Stats.DigUpHits);
    Show(missedOutTxt, lastGame.Stats.DigUpFail);
}

void GameRewardView::OnTapCollectReward() {
    // Played on every tap, even when there is no event or stored game to open the popup with.
    SoundController::Play(SfxList::open_collect_layer);
    auto* event = Event::Instance();
    if (event && _lastGame) {
        event->OpenRewardLayer(_lastGame->Rewards);
    }
}

}  // namespace features::minigames::DinoDigger
