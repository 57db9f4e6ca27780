/*
 * Prepares the overlay for one game, requests its winners and fills the rows when the answer
 * comes. Initialize hides what depends on the answer and sends the request; its callback passes
 * the scores to ShowWinners, which decides what is shown again. Tapping the show-more button only
 * slides the list content and works on its own flag, apart from the loading state.
 */
#include "features/lobby/rudevavinfo/RudevavInfoScene.h"

#include <memory>
#include <string>

#include "core/data/Game.h"
#include "core/network/requests/games/RudevavScoreRequest.h"
#include "features/lobby/rudevavinfo/WinnerRowComponent.h"
#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::lobby::RudevavInfo {

namespace {

constexpr std::string_view LogTag = features::lobby::RudevavWheel::LogChannelName;

}  // namespace

void RudevavInfoScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<core::data::Data::Game> game;
    // An entry that is present but holds a null pointer counts as missing too, because the game is
    // dereferenced below.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game) || !game) {
        foundation::Log::Error("Rudevav info opened without \"game\"", LogTag);
        CloseScene();
        return;
    }
    ui::SetShown(game->HasJokerRudevav() ? rudevavThemeBg : jokerThemeBg, false);
    ui::SetShown(jokerText, false);
    ui::SetShown(lastWinnerRow, false);
    ui::SetShown(showMoreButton, false);
    ui::SetShown(noWinnerLabel, false);
    if (gameIcon) {
        gameIcon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogTag);
    }
    // The answer can come after the overlay has closed; the Ref then gives null and the scores are
    // dropped.
    const platform::engine::Ref<RudevavInfoScene> self(this);
    std::make_shared<core::network::RudevavScoreRequest>(game->Id())
        ->Request([self](const std::shared_ptr<core::network::RudevavScoreResponse>& response) {
            if (auto* scene = self.Get(); scene && response) {
                scene->ShowWinners(response->GameSession.Scores);
            }
        });
}

// Call it once per scene, since rows are added to those already in the list. SetScore reads each
// score during the call and keeps no pointer, so the vector need not outlive it.
void RudevavInfoScene::ShowWinners(const std::vector<core::network::RudevavWinnerScore>& scores) {
    _loaded = true;
    ui::SetShown(loader, false);
    if (scores.empty()) {
        ui::SetShown(lastWinnerRow, false);
        ui::SetShown(winnerList, false);
        ui::SetShown(showMoreButton, false);
        return;
    }
    if (lastWinnerRow) {
        // Initialize switched this row off, and SetScore does not switch a row on.
        lastWinnerRow->GetObject().SetActive(true);
        lastWinnerRow->SetScore(&scores.front());
    }
    ui::SetShown(showMoreButton, true);
    if (!winnerContent || !winnerRowTemplate) {
        return;
    }
    for (const auto& score : scores) {
        // A user "Mia" with a win of 5000 gives "Mia5000".
        const std::string name = score.UserName + std::to_string(score.WinAmount);
        auto& row =
            platform::engine::Instantiate(winnerRowTemplate, name, &winnerContent->GetObject());
        row.SetName(name);
        if (auto* component = row.GetComponent<WinnerRowComponent>()) {
            component->SetScore(&score);
        }
    }
}

// The target is chosen from the flag before it flips: the first tap moves to -8, the second to
// -287.1. Only y changes, and the flag flips even when there is no list content.
void RudevavInfoScene::OnTapExpandButton() {
    if (winnerContent) {
        auto position = winnerContent->LocalPosition();
        position.y = _expanded ? ExpandedY : CollapsedY;
        platform::tween::Move(*winnerContent, position, MoveSeconds)
            .SetEase(platform::tween::Ease::OutBack);
    }
    _expanded = !_expanded;
}

}  // namespace features::lobby::RudevavInfo
