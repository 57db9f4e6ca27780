/*
 * Fills the card from the package's high-roller price point and picks the background by the
 * player's status. The background takes two steps: a probe asks whether a picture for the player's
 * language exists, and its answer decides which address is loaded. Each of the three overrides
 * tests the price point for itself, so none relies on another having done so.
 */
#include "features/shop/shopv2/HighrollerShopCard.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "features/shop/shopv2/StrokeLine.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::shop::ShopV2 {

namespace {

using core::l10n::CoreExtensionMethods;

// Without a probe installed in ShopCardServices the answer is no, given before this returns, so
// the plain background is used. The callback must therefore cope with running inside the call.
void PictureExists(const std::string& address, std::function<void(bool)> done) {
    if (const auto& exists = ShopCardServices::Get().pictureExists) {
        exists(address, std::move(done));
        return;
    }
    done(false);
}

}  // namespace

// No running data manager counts as not being a high roller, which leads to the info background
// and a visible info button.
bool HighrollerShopCard::IsUserHighroller() {
    const auto* data = core::data::DataManager::Running();
    return data && data->User().IsHighroller();
}

// For a player who is not a high roller, with locale "de", the localized path ends in
// "/highroller/info/highroller-info-med_de.png", and the plain one in "highroller-info-med.png".
// Without a localization manager the suffix is "_en".
std::string HighrollerShopCard::HighrollerBackgroundPath(bool highroller, bool localized) {
    const std::string base =
        highroller ? std::string(BackgroundAssetsRootPath) + "/highroller/highroller-med"
                   : std::string(BackgroundAssetsRootPath) + "/highroller/info/highroller-info-med";
    if (!localized) {
        return base + ".png";
    }
    auto* l10n = core::l10n::LocalizationManager::Running();
    return base + "_" + (l10n ? l10n->Locale() : std::string("en")) + ".png";
}

void HighrollerShopCard::Initialize(const CardInitData& init) {
    ShopCard::Initialize(init);
    if (!_data.Highroller()) {
        foundation::Log::Error(
            "Cannot initialize a Highroller shop card: Highroller PricePoints must be not empty "
            "or null",
            LogChannelName);
        return;
    }
    if (auto* button = infoBtn.Get()) {
        button->Clicked.Subscribe([] {
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->ShowPopupScene(std::string(HighrollerInfoSceneAddress));
            }
        });
        // The status is read once here, so a change while the card is shown does not switch the
        // button.
        button->GetObject().SetActive(!IsUserHighroller());
    }
    if (auto* icon = cardIcon.Get()) {
        icon->GetObject().SetActive(false);
    }
}

void HighrollerShopCard::UpdateCardBackground() {
    if (!_data.Highroller()) {
        ShopCard::UpdateCardBackground();
        return;
    }
    const bool highroller = IsUserHighroller();
    platform::engine::Ref<HighrollerShopCard> self(this);
    // highroller is captured by value, so the address loaded belongs to the same status as the one
    // probed, even if the status changes in between. The card is held by a Ref because the answer
    // may come after it is gone.
    PictureExists(HighrollerBackgroundPath(highroller, true), [self, highroller](bool found) {
        auto* card = self.Get();
        auto* remote = card ? card->remoteBg.Get() : nullptr;
        if (!remote) {
            return;
        }
        card->_isBackgroundLocalized = found;
        if (card->_fallbackToDefaultBg) {
            // Subscribed before LoadUrl, so that a failure during the load finds the handler in
            // place. The subscription is kept in _failed, and a repeated call replaces it.
            card->_failed = remote->OnFailed.SubscribeScoped([self] {
                if (auto* target = self.Get()) {
                    target->SetDefaultBackground();
                }
            });
        }
        remote->GetObject().SetActive(true);
        if (auto* builtIn = card->defaultBg.Get()) {
            builtIn->GetObject().SetActive(false);
        }
        remote->SetLocalized(found);
        remote->LoadUrl(HighrollerBackgroundPath(highroller, found)).Forget(LogChannelName);
    });
}

void HighrollerShopCard::UpdateCardTitle() {
    const auto* point = _data.Highroller();
    if (!point) {
        return;
    }
    const auto& primary = point->Primary;
    if (auto* was = wasAmountTxt.Get()) {
        // shown implies that AmountWas has a value, which makes the dereference below valid.
        const bool shown = primary.AmountWas.has_value() && size != CardSize::Small;
        was->GetObject().SetActive(shown);
        if (shown) {
            was->SetText(CoreExtensionMethods::ToChipString(*primary.AmountWas));
            if (auto* line = was->GetObject().GetComponentInChildren<StrokeLine>()) {
                // The line is fitted to the label, so it has to follow SetText.
                line->UpdateLength(was);
            }
        }
    }
    // A missing amount is shown as 0, not hidden. The title gets the amount twice, as plain digits
    // and as chip text.
    const std::int64_t amount = primary.Amount.value_or(0);
    const std::string amountText = CoreExtensionMethods::ToChipString(amount);
    if (auto* text = amountTxt.Get()) {
        text->SetText(amountText);
    }
    if (auto* title = cardTitleTxt.Get()) {
        title->SetText(FixTitle(primary.Type, std::to_string(amount), amountText));
    }
}

}  // namespace features::shop::ShopV2
