/*
 * Lets the button send at most one roll each time it is attached: AttachRoll enables it and
 * subscribes to its click, and RollDice undoes both before sending. Initialize and Open each
 * attach, ClearPanel drops the subscription, and UpdateView refreshes the count shown from the
 * event's data.
 */
#include "features/minigames/treasurequest/GameBoard.h"

#include <string>
#include <utility>

#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableText.h"
#include "ui/DefaultButton.h"

namespace features::minigames::TreasureQuest {

void GameBoard::AttachRoll() {
    // The old subscription goes first, so repeated calls leave one click handler.
    _rollClick = {};
    if (auto* button = rollBtn.Get()) {
        button->SetInteractable(true);
        const platform::engine::Ref<GameBoard> self(this);
        _rollClick = button->Clicked.SubscribeScoped([self] {
            if (auto* board = self.Get()) {
                board->RollDice();
            }
        });
    }
}

void GameBoard::Initialize() {
    ScenePanel::Initialize();
    AttachRoll();
    if (auto* event = Event::Instance()) {
        UpdateView(*event);
    }
}

// An interactable button is not enough: after ClearPanel it may still be interactable while the
// subscription is gone.
bool GameBoard::RollEnabled() const {
    const auto* button = rollBtn.Get();
    return button && button->Interactable() && _rollClick.Active();
}

void GameBoard::RollDice() {
    auto* event = Event::Instance();
    if (!RollEnabled() || !event) {
        return;
    }
    const auto& data = event->Data();
    if (data && data->Status() == GameStatus::Running) {
        // With 0 throws the popup opens and the button stays attached, so the player can try again
        // without the panel being reopened.
        if (data->AmountThrows < 1) {
            event->OpenNoDiceLayer();
            return;
        }
        rollBtn->SetInteractable(false);
        _rollClick = {};
        event->SendDiceRollRequest();
        return;
    }
    gameNotRunning.Raise();
}

void GameBoard::Open(std::function<void()> completion) {
    AttachRoll();
    ScenePanel::Open(std::move(completion));
}

void GameBoard::OnTapBuyRolls() {
    if (auto* event = Event::Instance()) {
        event->OpenBuyDiceLayer();
    }
}

void GameBoard::UpdateView(Event& event) {
    if (auto* text = rollsAmountTxt.Get()) {
        text->SetText(std::to_string(event.Data() ? event.Data()->AmountThrows : 0));
    }
}

void GameBoard::ClearPanel() {
    _rollClick = {};
}

}  // namespace features::minigames::TreasureQuest
