/*
 * Shows the season's result from the feature's state and lets the player collect the reward.
 * SetupUI derives one Outcome and uses it to choose the headline, its material, the colours, the
 * division pair and the description. It then either shows the OK button or starts DisplayReward,
 * which reveals the win step by step. Collect sends the request and closes the scene without
 * waiting for the answer.
 */
#include "features/leagues/league/SeasonFinaleScene.h"

#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/MapiResponse.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueLogChannel.h"
#include "features/leagues/league/LeagueRequests.h"
#include "features/leagues/league/LeagueScene.h"
#include "foundation/Log.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace features::leagues::League {

namespace {

using core::l10n::CoreExtensionMethods;
using platform::engine::WaitForSeconds;

constexpr double RewardDelay = 1.0;
constexpr float CountSeconds = 2.0F;
constexpr double CollectDelay = 2.0;

// Division 3 gives "league/icons/division_3".
std::string IconOf(std::int32_t division) {
    return "league/icons/division_" + std::to_string(division);
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

void SetText(const platform::engine::Ref<foundation::SkinableText>& label, std::string text) {
    if (auto* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

void SetIcon(const platform::engine::Ref<foundation::SkinableImage>& image, std::int32_t division) {
    if (auto* i = image.Get()) {
        i->SetAddress(IconOf(division));
    }
}

}  // namespace

// A lower number is the better division: from 5 to 4 is Promoted, from 4 to 5 is Relegated. A
// previous division of 0 means there is none; without that test, a first season in division 5
// would count as Relegated, since 5 is greater than 0.
SeasonFinaleScene::Outcome SeasonFinaleScene::OutcomeOf(const Feature& feature) {
    if (feature.PreviousDivision() != 0 && feature.Division() < feature.PreviousDivision()) {
        return Outcome::Promoted;
    }
    if (feature.PreviousDivision() != 0 && feature.Division() > feature.PreviousDivision()) {
        return Outcome::Relegated;
    }
    return Outcome::Held;
}

// Puts the word for the league on a first line at 70 percent size and the division's name below it
// at full size. While no texts are loaded, the slug itself shows between ### marks.
std::string SeasonFinaleScene::DivisionText(std::int32_t division) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    const std::string league =
        l10n ? l10n->GetTranslatedText("league.league") : std::string("###league.league###");
    return "<size=70%>" + league + "<size=100%>\n" + Feature::TranslatedDivisionName(division);
}

void SeasonFinaleScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    if (const auto* feature = Feature::Instance()) {
        SetupUI(*feature);
    }
}

void SeasonFinaleScene::SetupUI(const Feature& feature) {
    const Outcome outcome = OutcomeOf(feature);
    const bool moved = outcome != Outcome::Held;
    if (auto* headline = headlineText.Get()) {
        headline->SetMaterialAddress(outcome == Outcome::Promoted    ? promotionMaterial
                                     : outcome == Outcome::Relegated ? relegationMaterial
                                                                     : maintainMaterial);
        CoreExtensionMethods::SetSlug(
            headline, outcome == Outcome::Promoted    ? "league.result_title_promote"
                      : outcome == Outcome::Relegated ? "league.result_title_relegate"
                                                      : "league.result_title_hold");
    }
    // Only a move shows two divisions, with the arrows between them tinted by its direction.
    if (moved) {
        const auto color = outcome == Outcome::Promoted ? LeagueScene::PromotionColor
                                                        : LeagueScene::RelegationColor;
        for (const auto& arrow : directionArrows) {
            if (auto* image = arrow.Get()) {
                image->SetColor(color);
            }
        }
        SetIcon(newDivisionImage, feature.Division());
        SetIcon(previousDivisionImage, feature.PreviousDivision());
        SetText(newDivisionText, DivisionText(feature.Division()));
        SetText(previousDivisionText, DivisionText(feature.PreviousDivision()));
    } else {
        // When held, the slot of the previous division carries the current one, because the new
        // division's image and the direction indicator are hidden. PreviousDivision() is not used
        // here, as it can be 0.
        SetIcon(previousDivisionImage, feature.Division());
        SetActive(directionIndicator, false);
        if (auto* image = newDivisionImage.Get()) {
            image->GetObject().SetActive(false);
        }
        SetText(previousDivisionText, DivisionText(feature.Division()));
        SetText(newDivisionText, std::string());
    }
    CoreExtensionMethods::SetSlug(description.Get(),
                                  outcome == Outcome::Promoted    ? "league.result_text_promote"
                                  : outcome == Outcome::Relegated ? "league.result_text_relegate"
                                                                  : "league.result_text_hold");
    SetText(currentDivisionText, feature.UserDivisionTranslated());
    SetText(currentRankText, std::to_string(feature.Rank()));
    SetText(currentPointsText, std::to_string(feature.LeaguePoints()));
    if (auto* headline = headlineText.Get()) {
        headline->GetObject().SetActive(true);
    }
    // A reward below 1 has nothing to count up, so the OK button shows at once. Otherwise only
    // DisplayReward brings up a button, the collect button at its end.
    if (feature.RankingReward() < 1) {
        SetActive(okButton, true);
    } else {
        StartRoutine(DisplayReward(feature.RankingReward()));
    }
}

platform::engine::Routine SeasonFinaleScene::DisplayReward(std::int64_t amount) {
    co_await WaitForSeconds{RewardDelay};
    SetActive(winObjects, true);
    // The count-up holds its own Ref to the label, so it needs no pointer to the scene and skips a
    // label that is gone.
    const platform::engine::Ref<foundation::SkinableText> label = chipAmountText;
    _count = foundation::GelvUtils::NumberStreamEffect(
        0, amount, CountSeconds, [label](std::int64_t value) {
            if (auto* text = label.Get()) {
                text->SetText(CoreExtensionMethods::ToChipString(value, true));
            }
        });
    // The count-up is started but not awaited, so this wait has to cover its 2 seconds as well as
    // the 2 seconds of pause after it: 4 in all.
    co_await WaitForSeconds{CountSeconds + CollectDelay};
    SetActive(collectButton, true);
}

void SeasonFinaleScene::Collect() {
    const auto* feature = Feature::Instance();
    // Only a feature that reports the reward as collected stops the request; with no feature
    // instance it is still sent.
    if (feature && feature->RewardCollected()) {
        foundation::Log::Warning(
            "SeasonFinalScene.Collect() -> RewardCollected is true (already collected)",
            LogChannelName);
    } else {
        std::make_shared<SeasonRewardCollectRequest>()->Request(
            {}, [](const core::network::RequestError& error) {
                foundation::Log::Error("Could not collect League Final Reward.\n" + error.Message,
                                       LogChannelName);
            });
    }
    CloseScene();
}

// With a reward below 1 the count-up never started, hence the check. A running one is stopped
// before the base class tears the scene down.
void SeasonFinaleScene::OnDestroy() {
    if (_count.IsActive()) {
        _count.Kill();
    }
    SceneController::OnDestroy();
}

}  // namespace features::leagues::League
