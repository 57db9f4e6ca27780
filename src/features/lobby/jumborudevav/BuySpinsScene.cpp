/*
 * Takes the jumbo record handed to the popup, shows its package size and passes the same record to
 * the feature when the player buys. The record is stored only after a successful read, so an empty
 * one also blocks buying.
 */
#include "features/lobby/jumborudevav/BuySpinsScene.h"

#include <string>

#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::lobby::JumboRudevav {

namespace {

constexpr std::string_view LogTag = features::lobby::JumboRudevav::LogChannelName;

}  // namespace

void BuySpinsScene::Initialize(const core::scenes::SceneParameter& parameter) {
    core::network::RudevavConfig::JumboData data;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "jumboData", data)) {
        foundation::Log::Error(
            "'jumboData' parameter wasn't provided to BuySpinsScene (Jumbo Rudevav)", LogTag);
        // Returning right after closing leaves _jumboData empty, so a tap during the closing
        // cannot buy.
        CloseScene();
        return;
    }
    _jumboData = std::move(data);
    if (buySpinsText) {
        // A record without Config shows 0 spins.
        buySpinsText->SetReplacements(
            "amount", std::to_string(_jumboData->Config ? _jumboData->Config->Spins : 0), "", "");
    }
}

void BuySpinsScene::BuySpins() {
    // One cart per popup: taps while it closes buy nothing more.
    if (_jumboData && !_bought) {
        // Set before the purchase starts and never cleared here, so a second tap only closes.
        _bought = true;
        if (auto* feature = Feature::Instance()) {
            feature->BuySpinsAsync(*_jumboData).Forget(LogTag);
        } else {
            foundation::Log::Warning(
                "No jumbo rudevav feature to buy spins for " + _jumboData->GameSlug, LogTag);
        }
    }
    // Closes in every case, including when no feature was there to buy.
    CloseScene();
}

}  // namespace features::lobby::JumboRudevav
