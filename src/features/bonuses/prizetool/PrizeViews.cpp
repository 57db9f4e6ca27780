/*
 * Writes a prize into the texts and pictures of the popup's pages, and collects its chips. Widgets
 * not set in the scene are skipped. WonChips keeps the prize id from Initialize for the request
 * that Collect sends later, so Initialize has to run first.
 */
#include "features/bonuses/prizetool/PrizeViews.h"

#include <memory>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/prizetool/PrizeToolRequests.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::bonuses::PrizeTool {

namespace {

void Show(foundation::SkinableText* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// A prize without a picture in the content keeps the view's placeholder.
void ShowImage(foundation::SkinableImage* image, const OpenPrize& prize) {
    if (image && foundation::AssetManager::DoesAddressableExist(prize.ImageAddress())) {
        image->SetAddress(prize.ImageAddress());
    }
}

std::string Chips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount);
}

}  // namespace

void WonChips::Initialize(const OpenPrize& prize) {
    Show(chipsAmount, Chips(prize.AltChips));
    _id = prize.Id;
    Show(prizeTitle, prize.Title);
}

void WonChips::Collect() {
    // The callback captures nothing of the view, so the wallet is still updated if the popup has
    // closed before the answer arrives.
    std::make_shared<ChipsRequest>(_id)->Request([](const auto& response) {
        auto* data = core::data::DataManager::Running();
        // The balance from the backend replaces the shown one instead of being added to it;
        // without a success or a balance the wallet stays as it was.
        if (response && response->Success && response->WalletChips && data) {
            data->User().SetWalletChips(*response->WalletChips);
        }
    });
}

void SelectMask::Initialize(const OpenPrize& prize) {
    ShowImage(prizeImage, prize);
    Show(prizeTitle, prize.Title);
    Show(chipsAmount, Chips(prize.AltChips));
}

void WonPrize::Initialize(const OpenPrize& prize) {
    ShowImage(prizeImage, prize);
    Show(prizeTitle, prize.Title);
}

}  // namespace features::bonuses::PrizeTool
