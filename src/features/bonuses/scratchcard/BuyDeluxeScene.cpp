/*
 * Fills the two offers of the deluxe shop from one request and turns a tap into a purchase.
 * Initialize asks for the offers and Fill keeps the answer in _data, which OnOptionButtonClicked
 * then indexes by button number. The tapped offer is copied into _selectedOption, the only thing
 * ConfirmBuy reads, so the order is answer, tap, confirm. A step reached too early returns without
 * effect.
 */
#include "features/bonuses/scratchcard/BuyDeluxeScene.h"

#include <memory>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/bonuses/scratchcard/ScratchCardRequests.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

using core::l10n::CoreExtensionMethods;

// Falls back to the bare amount when no localization manager runs, so a price or limit still shows
// as a number.
std::string Translated(const char* slug, const std::string& amount) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, core::l10n::TextReplacement("amount", amount))
                : amount;
}

}  // namespace

void BuyDeluxeScene::Initialize(const core::scenes::SceneParameter&) {
    if (confirmPopup) {
        confirmPopup->SetActive(false);
    }
    // The answer may arrive after the scene is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this.
    const platform::engine::Ref<BuyDeluxeScene> self(this);
    std::make_shared<GetOptionsRequest>(true)->Request([self](const auto& response) {
        auto* scene = self.Get();
        if (scene && response && response->Data) {
            scene->Fill(*response->Data);
        }
    });
}

void BuyDeluxeScene::Fill(const Response::Data& data) {
    _data = data;
    // Stops at the shorter list: with two buttons and one offer, only button 0 is written and
    // button 1 keeps its earlier text.
    for (std::size_t k = 0; k < optionsButtons.size() && k < data.Options.size(); ++k) {
        const auto& option = data.Options[k];
        const auto& button = optionsButtons[k];
        if (button.maxChipsAmount) {
            button.maxChipsAmount->SetText(
                Translated("threeluckysymbolsdeluxe.max_chips",
                           CoreExtensionMethods::ToChipString(option.MaxChips, false, true)));
        }
        // MaxJokers is optional; without it the label is left untouched, while a present 0 is
        // still written.
        if (option.MaxJokers && button.maxJokerAmount) {
            button.maxJokerAmount->SetText(Translated("threeluckysymbolsdeluxe.max_jokers",
                                                      std::to_string(*option.MaxJokers)));
        }
        if (button.chipsPrice) {
            button.chipsPrice->SetText(
                CoreExtensionMethods::ToChipString(option.ChipsPrice, true, true));
        }
    }
}

void BuyDeluxeScene::OnOptionButtonClicked(std::int32_t id) {
    // Rejects taps before the answer has arrived as well as ids outside the offers. The sign test
    // comes first because a negative id cast to size_t would become huge.
    if (!_data || id < 0 || static_cast<std::size_t>(id) >= _data->Options.size()) {
        return;
    }
    _selectedOption = _data->Options[static_cast<std::size_t>(id)];
    if (confirmationDescription) {
        confirmationDescription->SetText(
            CoreExtensionMethods::ToChipString(_selectedOption->ChipsPrice) + "\n" +
            Translated("threeluckysymbolsdeluxe.confirm", ""));
    }
    if (confirmPopup) {
        confirmPopup->SetActive(true);
    }
}

void BuyDeluxeScene::ConfirmBuy() {
    if (!_selectedOption) {
        return;
    }
    // Captures nothing from the scene, so the card is fetched and the overlay closed through the
    // running singletons even if this scene is already gone.
    std::make_shared<BuyRequest>(_selectedOption->Id, true)->Request([](const auto&) {
        if (auto* feature = Feature::Instance()) {
            feature->Init();
        }
        if (auto* scenes = core::scenes::ScenesManager::Running()) {
            scenes->CloseCurrentOverlayScene(true);
        }
    });
}

}  // namespace features::bonuses::ThreeLuckySymbols
