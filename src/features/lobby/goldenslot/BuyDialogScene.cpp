/*
 * Decides once, when the scene is initialized, whether the dialog offers a free unlock or a
 * purchase, and sets buttons, texts and days to match. The purchase path also asks the store for a
 * price, through callbacks that may come back after the dialog has gone. Buy and UnlockFree hand
 * the stored game to the feature and close the scene without waiting for the result.
 */
#include "features/lobby/goldenslot/BuyDialogScene.h"

#include <string>

#include "core/data/Game.h"
#include "core/l10n/TextReplacement.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/goldenslot/GoldenSlotLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/ConfirmButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GoldenSlot {

namespace {

constexpr std::string_view LogTag = features::lobby::GoldenSlot::LogChannelName;

// Scene references may be unset, so a null component is skipped.
void SetShown(platform::engine::Component* component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

}  // namespace

void BuyDialogScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<core::data::Data::Game> game;
    // A parameter that is present but null counts as missing: _game then stays null, which Buy and
    // UnlockFree check.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game) || !game) {
        foundation::Log::Error("'game' parameter missing in GoldenSlot BuyDialogScene.", LogTag);
        CloseScene();
        return;
    }
    _game = std::move(game);
    if (gameIcon) {
        gameIcon->LoadUrl(_game->RoundThumbnailUrl()).Forget(LogTag);
    }
    auto* feature = Feature::Instance();
    // Without the feature this is false, so the purchase layout appears with 0 days.
    const bool free = feature && feature->HasFreeUnlock();
    std::int32_t days = 0;
    if (free) {
        days = feature->FreeUnlockDays();
        SetShown(buyButton, false);
        SetShown(freeAdditionText, true);
        if (freeAdditionText) {
            freeAdditionText->SetReplacements(
                core::l10n::TextReplacement("amount", std::to_string(days)));
        }
    } else {
        days = feature ? feature->UnlockedDays() : 0;
        SetShown(freeButton, false);
        SetShown(freeAdditionText, false);
        LoadPrice();
    }
    _shownDays = days;
    if (description1) {
        // 1 day takes the singular text; 0 and 7 both take the plural.
        description1->SetTranslationSlug(std::string(days == 1 ? SingularSlug : PluralSlug));
        description1->SetReplacements(core::l10n::TextReplacement("amount", std::to_string(days)));
    }
}

void BuyDialogScene::LoadPrice() {
    auto* feature = Feature::Instance();
    const auto& load = Feature::GetServices().loadProduct;
    if (!feature || !load) {
        return;
    }
    // The store may answer after the dialog is destroyed; the Ref then yields null, where a
    // captured this would dangle.
    const platform::engine::Ref<BuyDialogScene> self(this);
    load(
        feature->MobilePrice(), true,
        [self](const std::string& priceText) {
            if (auto* dialog = self.Get(); dialog && dialog->priceTag) {
                dialog->priceTag->SetText(priceText);
            }
        },
        [self] {
            if (auto* dialog = self.Get()) {
                // Repeats the whole request, so the feature and the service are looked up again,
                // and the retries end if either is gone by then.
                foundation::ExtensionMethods::DelayActionWithId(
                    *dialog, "golden-slot-price", [dialog] { dialog->LoadPrice(); },
                    PriceRetrySeconds);
            }
        });
}

void BuyDialogScene::Buy() {
    if (auto* feature = Feature::Instance(); feature && _game) {
        feature->BuyGoldenSlotAsync(_game).Forget(LogTag);
    }
    // Runs even without a feature or a game, so the button closes the dialog in every case.
    CloseScene();
}

void BuyDialogScene::UnlockFree() {
    if (auto* feature = Feature::Instance(); feature && _game) {
        feature->UnlockGoldenSlotAsync(_game).Forget(LogTag);
    }
    CloseScene();
}

void BuyDialogScene::ShowInfo() {
    Feature::ShowInfoScene();
}

}  // namespace features::lobby::GoldenSlot
