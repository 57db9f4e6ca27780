/*
 * Draws a jumbo rudevav row and offers a new package when its spins run out. SetRudevav and the
 * feature's change event both lead to UpdateRudevav, which stores a copy of the record beside the
 * drawing. Summary and BuySpins use that copy, so they match the spins on screen.
 */
#include "features/lobby/jumborudevav/JumboRudevavBarRow.h"

#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"

namespace features::lobby::JumboRudevav {

namespace {

constexpr std::string_view JumboRudevavBarRowLogTag = features::lobby::JumboRudevav::LogChannelName;

// The package size serves as the total after the slash; without Config it is 0.
std::int32_t SpinsPerPackage(const JumboRudevavBarRow::JumboData& data) {
    return data.Config ? data.Config->Spins : 0;
}

}  // namespace

void JumboRudevavBarRow::Awake() {
    // A feature that is not there yet is not looked for again, so such a row follows no changes.
    if (auto* feature = Feature::Instance()) {
        _changed = feature->JumboRudevavChanged.SubscribeScoped(
            [this](const JumboData& data) { OnJumboRudevavChanged(data); });
    }
}

void JumboRudevavBarRow::OnDestroy() {
    _changed.Reset();
}

void JumboRudevavBarRow::SetRudevav(const std::string& gameSlug, int index,
                                    std::int64_t userDefinedBet) {
    RudevavBarRowBase::SetRudevav(gameSlug, index, userDefinedBet);
    if (const auto rudevav = GetRudevav()) {
        UpdateRudevav(*rudevav);
    }
}

void JumboRudevavBarRow::OnJumboRudevavChanged(const JumboData& data) {
    // Only the row's own game: a record of another game must not take over the row.
    if (data.GameSlug != GameSlug()) {
        return;
    }
    // The event's data only selects the row; the values drawn are those the row's rudevav holds
    // now.
    if (const auto rudevav = GetRudevav()) {
        UpdateRudevav(*rudevav);
    }
}

void JumboRudevavBarRow::UpdateRudevav(const core::data::Data::Rudevav& rudevav) {
    // Assigned even when empty, so a record from an earlier game cannot linger and be sold.
    _jumboData = rudevav.Jumbo();
    if (buySpinsButton) {
        // With 5 spins left the button hides, with 0 it shows, and without a record it hides.
        buySpinsButton->SetHidden(!_jumboData || _jumboData->RemainingSpins > 0);
    }
    if (amountLabel) {
        amountLabel->SetText(core::l10n::CoreExtensionMethods::ToChipString(rudevav.Amount()));
    }
    if (spinsLeftLabel) {
        // Unlike the joker row, this keeps a count at zero: "0/20" for a used-up package of 20.
        spinsLeftLabel->SetText(_jumboData ? std::to_string(_jumboData->RemainingSpins) + "/" +
                                                 std::to_string(SpinsPerPackage(*_jumboData))
                                           : std::string());
    }
}

std::string JumboRudevavBarRow::Summary() const {
    const RudevavPtr rudevav = GetRudevav();
    if (!rudevav) {
        return {};
    }
    // The amount is read fresh while the spins come from the last drawing.
    return rudevav->Slug() + " " + std::to_string(rudevav->Amount()) +
           (_jumboData ? " jumbo " + std::to_string(_jumboData->RemainingSpins) + "/" +
                             std::to_string(SpinsPerPackage(*_jumboData))
                       : " no jumbo record");
}

void JumboRudevavBarRow::BuySpins() {
    // Checked although the button is hidden without a record, because this method is public and
    // dereferences the record below.
    if (!_jumboData) {
        foundation::Log::Warning(
            "Jumbo rudevav row of " + GameSlug() + ": no jumbo record, no purchase offered",
            JumboRudevavBarRowLogTag);
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->ShowBuySpinsScene(*_jumboData);
    }
}

}  // namespace features::lobby::JumboRudevav
