/*
 * Runs the joker purchase popup and the popup for a new rod. Both read the rod id from the scene
 * parameter and build the title and image address from it. The joker popup also looks the rod up
 * in the game data and keeps a copy, whose price the purchase uses. A bailout function shared by
 * all joker popups gets that price first and can stop the purchase.
 */
#include "features/minigames/fishnchips/RodPopups.h"

#include <utility>

#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::minigames::FishNChips {

namespace {

// The function-local static is built on first use, so SetBailout does not depend on the order of
// static initialisation. It stays empty until one is installed, which Unset reports.
JokerPopUpSceneController::Bailout& InstalledBailout() {
    static JokerPopUpSceneController::Bailout bailout;
    return bailout;
}

int RodIdOf(const core::scenes::SceneParameter& parameter) {
    int rodId = 0;
    foundation::ExtensionMethods::TryGetValueAs(parameter, Event::RodIdParameter, rodId);
    return rodId;
}

void ShowRodName(const platform::engine::Ref<ui::LocalizedText>& label, int rodId) {
    if (auto* text = label.Get()) {
        text->SetReplacements("amount", std::to_string(rodId), "", "");
        text->SetTranslationSlug(Event::Slug("card_title"));
    }
}

void ShowRodImage(const platform::engine::Ref<foundation::SkinableImage>& image, int rodId) {
    if (auto* target = image.Get()) {
        target->SetAddress("fishnchips/images/shop/rod-level-" + std::to_string(rodId));
    }
}

}  // namespace

void JokerPopUpSceneController::SetBailout(Bailout bailout) {
    InstalledBailout() = std::move(bailout);
}

std::vector<std::string> JokerPopUpSceneController::Unset() {
    return InstalledBailout() ? std::vector<std::string>{}
                              : std::vector<std::string>{"FishNChipsServices.bailout"};
}

void JokerPopUpSceneController::Initialize(const core::scenes::SceneParameter& parameter) {
    const int rodId = RodIdOf(parameter);
    const auto* event = Event::Instance();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    const Rod* rod = data ? data->FindRod(rodId) : nullptr;
    if (!rod) {
        return;
    }
    // The copy remains after the game data read here is gone; while it is empty,
    // UpgradeRodWithJokers does nothing.
    _rod = *rod;
    if (auto* text = purchaseText.Get()) {
        text->SetReplacements("amount", rod->PriceJokers ? std::to_string(*rod->PriceJokers) : "",
                              "", "");
        text->SetTranslationSlug(Event::Slug("purchase_now_for_joker"));
    }
    ShowRodName(rodName, rodId);
    if (auto* text = purchaseBtnText.Get(); text && rod->PriceJokers) {
        text->SetText(std::to_string(*rod->PriceJokers));
    }
    ShowRodImage(rodImage, rodId);
}

void JokerPopUpSceneController::UpgradeRodWithJokers() {
    if (!_rod || !_rod->PriceJokers) {
        return;
    }
    const int price = *_rod->PriceJokers;
    // True means the bailout opened, so nothing is sent and this popup stays open. With none
    // installed the request goes out directly.
    if (const auto& bailout = InstalledBailout(); bailout && bailout(price)) {
        return;
    }
    if (auto* event = Event::Instance()) {
        event->Controller().UpgradeRod("jokers", price);
    }
    if (auto* view = GameManager::Instance()) {
        view->Play("RodLevelUp");
    }
    CloseScene();
}

void NewRodPopUpController::Initialize(const core::scenes::SceneParameter& parameter) {
    _rodId = RodIdOf(parameter);
    ShowRodName(rodName, _rodId);
    ShowRodImage(rodImage, _rodId);
}

void NewRodPopUpController::ShowRodShop() {
    if (auto* event = Event::Instance()) {
        // The shop is opened before this popup closes; without an event the popup still closes.
        event->ShowRodScene();
    }
    CloseScene();
}

}  // namespace features::minigames::FishNChips
