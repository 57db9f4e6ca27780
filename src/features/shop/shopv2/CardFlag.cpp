/*
 * Picks one flag text for a package and writes it to the label as two coloured spans. UpdateLabel
 * can hide the flag but doesn't show it again; that takes a call of SetVisibility.
 */
#include "features/shop/shopv2/CardFlag.h"

#include "core/l10n/LocalizationManager.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

bool IsSet(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

}  // namespace

void CardFlag::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

void CardFlag::UpdateLabel(const core::network::ShopInitDataResponse::PackData& data) {
    // The order is the precedence: a package both most popular and new gets the most-popular text.
    // An unset flag counts as false.
    const char* slug = IsSet(data.BestOffer)     ? BestOfferSlug
                       : IsSet(data.MostPopular) ? MostPopularSlug
                       : IsSet(data.IsNew)       ? NewSlug
                                                 : "";
    auto* l10n = core::l10n::LocalizationManager::Running();
    const std::string label = l10n && *slug ? l10n->GetTranslatedText(slug) : std::string();
    if (label.empty()) {
        foundation::Log::Warning("Flag label is null or empty!", LogChannelName);
        SetVisibility(false);
        return;
    }
    // "Best Offer Now" splits into "Best" and "Offer Now". A single word has no blank, so it all
    // goes into the first span and the second stays empty.
    const auto blank = label.find(' ');
    const std::string first = label.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : label.substr(blank + 1);
    if (auto* text = flagLabel.Get()) {
        text->SetText("<color=" + topColor + ">" + first + "</color> <color=" + bottomColor + ">" +
                      rest + "</color>");
    }
}

}  // namespace features::shop::ShopV2
