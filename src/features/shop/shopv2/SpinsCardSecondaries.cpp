/*
 * Fills the texts and thumbnails of a spins card from its pack. Set first picks the translation
 * identifier, which then forms the slugs of the bet, headline and long texts, while the title
 * bypasses translation and comes from the pack's SpinsMeta. Targets that are not set in the scene
 * are skipped one by one.
 */
#include "features/shop/shopv2/SpinsCardSecondaries.h"

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::shop::ShopV2 {

namespace {

using core::l10n::CoreExtensionMethods;

}  // namespace

// The first call takes the SkinableText beside the short description, then destroys the
// LocalizedText and clears its Ref, so shortDescription is null from then on. Later calls return
// the kept title.
foundation::SkinableText* SpinsCardSecondaries::GameTitleTxt() {
    if (!_titleTxt.Get()) {
        if (auto* description = shortDescription.Get()) {
            auto& object = description->GetObject();
            if (auto* title = object.GetComponent<foundation::SkinableText>()) {
                _titleTxt = title;
            }
            platform::engine::Component::Destroy(*description);
            shortDescription = nullptr;
        }
    }
    return _titleTxt.Get();
}

void SpinsCardSecondaries::Set(const core::network::ShopInitDataResponse::SpinsPack& pack) {
    _isSpecialSpins = pack.IconSlug == SpecialSpinsSlug;
    _translationIdentifier = _isSpecialSpins ? "specialspins" : "freespins";
    // When no game is found for the pack, both icons keep the picture they have.
    if (const auto game = Feature::SpinsPackGame(pack)) {
        for (auto* icon : {collapsedSlotIcon.Get(), expandedSlotIcon.Get()}) {
            if (icon) {
                icon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
            }
        }
    }
    if (auto* title = GameTitleTxt()) {
        title->SetText(pack.SpinsMeta ? pack.SpinsMeta->TargetTitle : "");
    }
    // A pack without SpinsMeta, or with no BetAmount in it, is shown with a bet of 0.
    const std::int64_t bet = pack.SpinsMeta ? pack.SpinsMeta->BetAmount.value_or(0) : 0;
    const std::string betText = CoreExtensionMethods::ToChipString(bet, false, true);
    if (auto* text = betSizeTxt.Get()) {
        // For a pack with the icon slug "special-spins" this gives
        // "shop.specialspins_first_line_2", for others "shop.freespins_first_line_2".
        text->translationSlug = "shop." + _translationIdentifier + "_first_line_2";
        text->SetReplacements("amount", betText, "", "");
    }
    if (auto* text = headlineTxt.Get()) {
        text->SetTranslationSlug("shop." + _translationIdentifier + "_second_title");
    }
    if (auto* text = longDescription.Get()) {
        // The long text takes two values: "amount" is the number from the pack, "betsize" the same
        // bet text as above.
        text->translationSlug = "shop." + _translationIdentifier + "_second_desc";
        text->SetReplacements("amount", CoreExtensionMethods::ToChipString(pack.Amount), "betsize",
                              betText);
    }
}

}  // namespace features::shop::ShopV2
