/*
 * Fills the result popup of one stake from the entry passed as scene parameter, and sends the
 * collect call when the button is tapped. Initialize checks the entry, keeps the stake's id for
 * the tap and hands match and stake to UpdateUI. Texts are filled whatever the outcome, and the
 * status then decides which parts are visible.
 */
#include "features/minigames/worldcup/CollectScene.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/worldcup/MatchSides.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "features/minigames/worldcup/WorldcupLogChannel.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::minigames::Worldcup {

namespace {

void SetText(const platform::engine::Ref<foundation::SkinableText>& label,
             const std::string& text) {
    if (auto* shown = label.Get()) {
        shown->SetText(text);
    }
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* shown = object.Get()) {
        shown->SetActive(active);
    }
}

std::string FullChips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, false);
}

}  // namespace

void CollectScene::Initialize(const core::scenes::SceneParameter& parameter) {
    SetText(divider, ":");
    WorldCupData entry;
    // The entry is usable only with both its match and its stake. The checks run left to right, so
    // the optionals are tested only after the lookup succeeded, and both are dereferenced only
    // past this point.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, Event::CollectParameter, entry) ||
        !entry.Config || !entry.WorldCup) {
        CloseScene();
        return;
    }
    // OnTapCollect sends this id, so it has to be stored before the player can tap.
    worldCupId = entry.WorldCup->Id;
    UpdateUI(*entry.Config, *entry.WorldCup);
}

void CollectScene::UpdateUI(const Config& match, const WorldCup& stake) {
    foundation::Log::Print("CollectScene - UpdateUI", LogChannelName);
    _status = stake.Status;
    _reward = stake.Reward_amount;
    const auto* event = Event::Instance();
    const auto sides = MatchSides::Of(match, Event::GetMyCountry());
    if (auto* image = flagLeft.Get()) {
        image->SetAddress(std::string(Event::FlagsFolder) + sides.left);
    }
    if (auto* image = flagRight.Get()) {
        image->SetAddress(std::string(Event::FlagsFolder) + sides.right);
    }
    // Without a running event the short code from MatchSides is shown in place of the long one.
    SetText(countryLeft, event ? event->GetLongCountyCode(sides.left) : sides.left);
    SetText(countryRight, event ? event->GetLongCountyCode(sides.right) : sides.right);
    SetText(goalLeft, std::to_string(sides.leftGoals));
    SetText(goalRight, std::to_string(sides.rightGoals));
    SetText(amount, FullChips(stake.Reward_amount));
    if (auto* info = stakeInfo.Get()) {
        info->AddReplacement("amount", FullChips(stake.Purchase_amount));
    }
    if (auto* info = goalInfo.Get()) {
        info->SetSuffix(" +" + std::to_string(stake.Multiplier * 100) + "%");
        info->AddReplacement("amount", std::to_string(sides.leftGoals));
        info->AddReplacement("country", Event::GetCountryNameById(sides.left));
        // Only exactly one goal takes the singular text; 0 and 2 both take "worldcup.goals_info".
        info->SetTranslationSlug(sides.leftGoals == 1 ? "worldcup.goal_info"
                                                      : "worldcup.goals_info");
    }
    // Two separate flags instead of one and its opposite: a status that is neither leaves both
    // false, so the win parts and the fail parts are all hidden.
    const bool won = stake.Status == "collectable";
    const bool lost = stake.Status == "loose";
    SetActive(scoredLogo, won);
    SetActive(youWinBottom, won);
    // Both info texts were filled above regardless of the outcome; here they are shown for a win
    // only.
    if (auto* info = goalInfo.Get()) {
        info->GetObject().SetActive(won);
    }
    if (auto* info = stakeInfo.Get()) {
        info->GetObject().SetActive(won);
    }
    SetActive(failLogo, lost);
    SetActive(youLostBottom, lost);
    if (auto* label = button.Get()) {
        label->SetTranslationSlug(won ? "worldcup.collect" : "worldcup.ok");
    }
}

// The same call goes out for a won and a lost stake, as the status is not checked here. The popup
// closes without waiting for an answer, and also when no event is running.
void CollectScene::OnTapCollect() {
    if (auto* event = Event::Instance()) {
        event->CollectReward(worldCupId);
    }
    CloseScene();
}

}  // namespace features::minigames::Worldcup
