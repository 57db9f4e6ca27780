/*
 * Keeps the digging game's tab in step with the event's data. Initialize subscribes to the event's
 * updates and draws the current state once. When there is data, UpdateTabTeaser first hides both
 * text holders and then lets the game status decide on badge and texts. Without an event the tab
 * gets just its base set-up.
 */
#include "features/minigames/dinodigger/TabTeaser.h"

#include <string>

#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::minigames::DinoDigger {

namespace {

// The holder is the parent of the text's object, so hiding it also hides whatever else sits
// beneath it.
platform::engine::Object* Holder(const platform::engine::Ref<platform::ui::Text>& text) {
    auto* shown = text.Get();
    return shown ? shown->GetObject().Parent() : nullptr;
}

void ShowHolder(const platform::engine::Ref<platform::ui::Text>& text, bool visible) {
    if (auto* holder = Holder(text)) {
        holder->SetActive(visible);
    }
}

void SetText(const platform::engine::Ref<platform::ui::Text>& text, std::string value) {
    if (auto* shown = text.Get()) {
        shown->SetText(std::move(value));
    }
}

}  // namespace

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // The callback holds a Ref and not the bare pointer, so an update that comes after the tab is
    // gone finds null and does nothing.
    const platform::engine::Ref<TabTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->UpdateTabTeaser(updated);
        }
    });
    UpdateTabTeaser(*event);
}

bool TabTeaser::HasReward(const Event& event) {
    const auto& data = event.Data();
    return data && data->LastGameData && !data->LastGameData->Rewards.empty();
}

void TabTeaser::UpdateTabTeaser(Event& event) {
    const auto& data = event.Data();
    if (!data) {
        SetBadgeVisibility(false);
        return;
    }
    ShowHolder(shovelsCount, false);
    ShowHolder(stages, false);
    switch (data->Status) {
        case GameStatus::Inactive:
            SetBadgeVisibility(false);
            break;
        case GameStatus::Pending:
            SetBadgeVisibility(true);
            break;
        case GameStatus::Playing: {
            SetBadgeVisibility(true);
            ShowHolder(shovelsCount, true);
            ShowHolder(stages, true);
            const auto* stage =
                data->GameData && data->GameData->Stages ? &*data->GameData->Stages : nullptr;
            // Stage 2 of 5 reads "2/5"; without stage data just the slash remains.
            SetText(stages, (stage ? std::to_string(stage->Current) : std::string()) + "/" +
                                (stage ? std::to_string(stage->Total) : std::string()));
            // Both amounts are needed: 3 from ShovelData and 4 from UserData show "7", while one
            // missing part blanks the text.
            SetText(shovelsCount,
                    data->ShovelData && data->UserData
                        ? std::to_string(data->ShovelData->Amount + data->UserData->ShovelAmount)
                        : std::string());
            break;
        }
        case GameStatus::GameQuit:
        case GameStatus::RewardOpen:
            SetBadgeVisibility(HasReward(event));
            break;
        // The badge keeps its former state here; just the holders were hidden above.
        case GameStatus::RewardCollected:
            break;
    }
}

void TabTeaser::OnDestroy() {
    DefaultProgressTeaser::OnDestroy();
    _updated = {};
}

}  // namespace features::minigames::DinoDigger
