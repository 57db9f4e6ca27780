/*
 * Draws one joker rudevav row and turns its taps into scenes. Both SetRudevav and the catalogue's
 * change event end in OnRudevavUpdate, which filters out foreign rudevavs before Draw writes the
 * labels and starts the purchase invitation. Nothing drawn is cached: Summary and the purchase tap
 * ask GetRudevav again, so they work on the current record rather than on the label texts. The
 * subscription lives from Awake to OnDestroy.
 */
#include "features/lobby/jokerrudevav/JokerRudevavBarRow.h"

#include <utility>

#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/jokerrudevav/JokerRudevavLogChannel.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

namespace features::lobby::JokerRudevav {

namespace {

using core::l10n::CoreExtensionMethods;
constexpr std::string_view JokerRudevavBarRowLogTag = features::lobby::JokerRudevav::LogChannelName;

}  // namespace

// Without a catalogue at this moment the row stays unsubscribed, and only SetRudevav draws it.
void JokerRudevavBarRow::Awake() {
    if (auto* games = RudevavCatalogue::Get()) {
        _rudevavSubscription = games->RudevavChanged.SubscribeScoped(
            [this](const RudevavPtr& rudevav) { OnRudevavUpdate(rudevav); });
    }
}

void JokerRudevavBarRow::OnDestroy() {
    // The handler captures a bare this, so the subscription has to end before the row does.
    _rudevavSubscription.Reset();
}

void JokerRudevavBarRow::SetRudevav(const std::string& gameSlug, int index,
                                    std::int64_t userDefinedBet) {
    // The base call comes first because GetRudevav on the next line depends on the slug and index
    // it is given.
    RudevavBarRowBase::SetRudevav(gameSlug, index, userDefinedBet);
    OnRudevavUpdate(GetRudevav());
}

void JokerRudevavBarRow::OnRudevavUpdate(const RudevavPtr& rudevav) {
    // The last test compares handles, not slugs: an event for another game, or for an object this
    // row no longer resolves to, is dropped.
    if (!rudevav || rudevav->Type() != core::data::RudevavType::JokerRudevav ||
        rudevav != GetRudevav()) {
        return;
    }
    Draw(*rudevav);
}

void JokerRudevavBarRow::Draw(const core::data::Data::Rudevav& rudevav) {
    const auto& joker = rudevav.Joker();
    if (spinCountLabel) {
        // With 3 of 20 spins left this reads "3/20"; with 0 left, or without a record, the text is
        // cleared.
        spinCountLabel->SetText(joker && joker->RemainingSpins > 0
                                    ? std::to_string(joker->RemainingSpins) + "/" +
                                          std::to_string(joker->TotalSpins)
                                    : std::string());
    }
    if (joker && joker->RemainingSpins == 0) {
        // Counts draws that find 0 spins, so redrawing the same empty record raises it again, and
        // it rises even when no icon is set.
        ++_purchaseInvitations;
        if (jokerBuyIcon) {
            // Looks on the icon's own object, which is where BuildRow puts the animation.
            if (auto* animation =
                    jokerBuyIcon->GetObject().GetComponent<platform::tween::TweenAnimation>()) {
                animation->Restart();
            }
            foundation::ImgFX::Flash(*jokerBuyIcon, BuyIconFlashSeconds, 1.0F,
                                     platform::tween::Ease::InOutSine);
        }
    }
    if (amountLabel) {
        amountLabel->SetText(CoreExtensionMethods::ToChipString(rudevav.Amount()));
    }
}

std::string JokerRudevavBarRow::Summary() const {
    const RudevavPtr rudevav = GetRudevav();
    if (!rudevav) {
        return {};
    }
    const auto& joker = rudevav->Joker();
    return rudevav->Slug() + " " + std::to_string(rudevav->Amount()) +
           (joker && joker->RemainingSpins > 0 ? " spins " + std::to_string(joker->RemainingSpins) +
                                                     "/" + std::to_string(joker->TotalSpins)
                                               : " no spins");
}

void JokerRudevavBarRow::OnTap() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(
            std::string(InfoSceneAddress),
            foundation::SceneParameter("game", CoreExtensionMethods::ToGame(GameSlug())), {}, true);
    }
}

void JokerRudevavBarRow::OnTapPurchaseButton() {
    const RudevavPtr rudevav = GetRudevav();
    if (!rudevav) {
        return;
    }
    const auto& joker = rudevav->Joker();
    // The popup's price and package size both come from the record, so without one there is
    // nothing to pass on.
    if (!joker) {
        foundation::Log::Warning(
            "Joker rudevav row of " + GameSlug() + ": no joker record yet, no purchase offered",
            JokerRudevavBarRowLogTag);
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    // These three keys are the ones the purchase popup reads; a missing or mistyped one makes it
    // close itself.
    foundation::SceneParameter parameters("jokerAmount", joker->JokerCost);
    parameters.Add("spins", joker->SpinsForJoker);
    parameters.Add("gameSlug", GameSlug());
    scenes->ShowPopupScene(std::string(BuySceneAddress), std::move(parameters));
}

}  // namespace features::lobby::JokerRudevav
