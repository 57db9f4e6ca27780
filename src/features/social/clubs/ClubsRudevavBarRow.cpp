/*
 * Keeps a lobby row's amount in step with the player's club rudevav. A newly set rudevav, a bet
 * change and a clubs update all end in OnDataUpdated, which writes the club amount unless the
 * rudevav is missing or blocked. Summary turns the last amount into plain text, and a tap opens
 * the clubs overlay.
 */
#include "features/social/clubs/ClubsRudevavBarRow.h"

#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/SceneParameter.h"
#include "platform/ui/RichText.h"

namespace features::social::Clubs {

void ClubsRudevavBarRow::Awake() {
    RudevavBarRow::Awake();
    if (auto* feature = Feature::Instance()) {
        // The handler captures the raw this, so OnDestroy has to drop the subscription before the
        // row is gone. Without a feature at wake, the row follows no clubs updates.
        _clubsUpdated = feature->Updated.SubscribeScoped([this](Feature&) { OnDataUpdated(); });
    }
}

void ClubsRudevavBarRow::OnDestroy() {
    RudevavBarRow::OnDestroy();
    _clubsUpdated.Reset();
}

void ClubsRudevavBarRow::SetRudevav(const std::string& gameSlug, int index,
                                    std::int64_t userDefinedBet) {
    RudevavBarRow::SetRudevav(gameSlug, index, userDefinedBet);
    // Runs after the base call, so that the club amount is the last one written here.
    OnDataUpdated();
}

void ClubsRudevavBarRow::OnGameRoundBetUpdate(std::int64_t bet) {
    RudevavBarRow::OnGameRoundBetUpdate(bet);
    OnDataUpdated();
}

void ClubsRudevavBarRow::OnDataUpdated() {
    const auto* feature = Feature::Instance();
    const auto& rudevav = feature ? feature->ClubRudevav() : nullptr;
    if (rudevav && !ViewRules::IsRudevavBlocked(*rudevav, Feature::ServerTimeSeconds())) {
        UpdateChips(rudevav->amount);
    }
}

std::string ClubsRudevavBarRow::Summary() const {
    const auto rudevav = GetRudevav();
    if (!rudevav || IsLocked()) {
        return RudevavBarRow::Summary();
    }
    return rudevav->Slug() + " " +
           platform::ui::RichText::Strip(
               core::l10n::CoreExtensionMethods::ToChipString(LastAmount()));
}

void ClubsRudevavBarRow::OnTap() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Feature::MainSceneAddress),
                                 foundation::SceneParameter("goto", std::string("rudevav")), {},
                                 true);
    }
}

}  // namespace features::social::Clubs
