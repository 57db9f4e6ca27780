/*
 * Fills the popup from the "roundReward" scene parameter and passes closing on to the event.
 * Initialize splits the reward's items by type: the "LeaguePoints" item goes to the label and the
 * first item of another type to the reward view. Without the parameter nothing is filled, yet
 * closing still collects the win.
 */
#include "features/leagues/myrudevavleague/RoundWinScene.h"

#include <charconv>
#include <string>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/RewardItem.h"

namespace features::leagues::MyRudevavLeague {

namespace {

// Reads leading digits and stops at the first other character: "1500" gives 1500 and "12.5" gives
// 12. Text without a leading number, or a number too large for 64 bits, leaves the result at 0.
std::int64_t AmountOf(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void RoundWinScene::Initialize(const core::scenes::SceneParameter& parameter) {
    Event::RoundReward reward;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "roundReward", reward)) {
        return;
    }
    if (auto* label = amountLabel.Get()) {
        const auto* points = FirstOfType(reward.Items, "LeaguePoints");
        label->SetText(
            (points ? core::l10n::CoreExtensionMethods::ToChipString(AmountOf(points->Amount))
                    : std::string()) +
            foundation::TextIcons::LeaguePoints());
    }
    if (auto* item = rewardItem.Get()) {
        // A reward of league points alone finds nothing here, so the item keeps what the scene
        // gave it.
        if (const auto* proper = FirstNotOfType(reward.Items, "LeaguePoints")) {
            item->SetReward(core::data::RewardHelper::ToReward(*proper));
        }
    }
    if (auto* icon = placeIcon.Get()) {
        icon->SetAddress(std::string(PlaceIconPrefix) + std::to_string(reward.Rank));
    }
}

void RoundWinScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (auto* event = Event::Instance()) {
        event->CollectRoundWin();
    }
}

}  // namespace features::leagues::MyRudevavLeague
