/*
 * Takes the duel's state once, when the scene is initialized, and chooses blocks, buttons and
 * texts from it. An open duel gets its window times filled in, while a closed one starts a
 * repeating countdown. The result is then announced to the player view as a summary. The state is
 * not read again, so a scene left open over the window's start keeps its closed look.
 */
#include "features/competitions/highrollerduel/InfoScene.h"

#include <any>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/DuelCountdown.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::competitions::HighrollerDuel {

void InfoScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const std::any* stored = parameter.Find("isGame");
    // The pointer form of any_cast gives null instead of throwing, so a missing key or a value
    // that is no bool reads as outside a game.
    const bool* isGame = stored ? std::any_cast<bool>(stored) : nullptr;
    _isGame = isGame && *isGame;
    auto* event = Event::Instance();
    _active = event && event->IsActive();
    ui::SetShown(activeBlock.Get(), _active);
    ui::SetShown(inactiveBlock.Get(), !_active);
    if (auto* text = remainingTime.Get()) {
        text->GetObject().SetActive(!_active);
    }
    // Exactly one of the three buttons is meant to show: coming soon when closed, OK when open in
    // a game, play when open elsewhere.
    ui::SetShown(comingSoonButton.Get(), !_active);
    ui::SetShown(okButton.Get(), _active && _isGame);
    ui::SetShown(playButton.Get(), _active && !_isGame);
    if (auto* button = playButton.Get()) {
        const platform::engine::Ref<InfoScene> self(*this);
        button->Clicked.Subscribe([self] {
            // The reference is resolved at the click, so a click that arrives after the scene is
            // gone does nothing.
            if (auto* scene = self.Get()) {
                scene->OnPlay();
            }
        });
    }
    if (_active) {
        using core::l10n::CoreExtensionMethods;
        if (auto* line = informationLine.Get();
            line && event->StartEventTime() && event->EndEventTime()) {
            line->SetReplacements("startTime",
                                  CoreExtensionMethods::TimeFormatted(
                                      {*event->StartEventTime(), foundation::DateTimeKind::Local}),
                                  "endTime",
                                  CoreExtensionMethods::TimeFormatted(
                                      {*event->EndEventTime(), foundation::DateTimeKind::Local}));
        }
    } else {
        _translation = DuelCountdown::Translation();
        foundation::ExtensionMethods::DelayActionWithId(
            *this, CountdownId, [this] { UpdateCountdown(); }, 1, -1, true);
    }
    if (event) {
        event->ViewShown.Raise("Info " + Summary());
    }
}

void InfoScene::UpdateCountdown() {
    // Kept as a member because Summary reads it too, even when the scene has no countdown text.
    _remaining = DuelCountdown::UntilStart();
    if (auto* text = remainingTime.Get()) {
        text->SetText(_translation + " " + _remaining);
    }
}

std::string InfoScene::Summary() const {
    if (!_active) {
        return "closed | " + _remaining;
    }
    return _isGame ? "open | ok" : "open | play";
}

void InfoScene::OnPlay() {
    // The steps after closing use only the data manager and its games, no member of the scene.
    CloseScene();
    auto* data = core::data::DataManager::Running();
    if (!data) {
        return;
    }
    auto& games = data->Games();
    auto game = games.LastPlayedGame();
    // With no last played game and an empty catalogue, play just closes the scene.
    if (!game && !games.Games().empty()) {
        game = games.Games().front();
    }
    if (game) {
        games.PlayGame(game);
    }
}

void InfoScene::OnDestroy() {
    // Cleared before the base teardown, since the countdown action captures this.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

}  // namespace features::competitions::HighrollerDuel
