/*
 * Fills a template slot from the first hidden secondary whose type equals the slot's own. The
 * entry's text is parsed strictly, turned into a percentage and shown with a plus sign.
 */
#include "features/shop/nativeoffers/HiddenSecondary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferTexts.h"
#include "foundation/Log.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Object.h"

namespace features::shop::NativeOffers {

namespace {

double ParseDecimal(const std::string& text) {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // stod stops at the first character it cannot use, so "0.25x" would pass as 0.25 without this
    // check. Text with no leading number makes stod itself throw.
    if (used != text.size()) {
        throw std::invalid_argument("'" + text + "' is no number");
    }
    return value;
}

}  // namespace

void HiddenSecondary::Initialize(const std::vector<SecondariesHidden>& hiddenSecondaries) {
    const auto entry = std::find_if(hiddenSecondaries.begin(), hiddenSecondaries.end(),
                                    [this](const auto& hidden) { return hidden.Type == type; });
    if (entry == hiddenSecondaries.end()) {
        return;
    }
    if (type != WorldCup) {
        foundation::Log::Error("Didn't find type '" + type + "' for a HiddenSecondary!",
                               Feature::LogTag);
        return;
    }
    GetObject().SetActive(true);
    const double percent = ParseDecimal(entry->Data) * 100;
    // Rounding to nine decimals removes binary noise: "0.07" times 100 gives 7.000000000000001,
    // which becomes 7 and shows as "+7".
    SetAmount(lText, "+" + platform::device::NumberFormatter::ToInvariantString(
                               std::round(percent * 1e9) / 1e9));
}

}  // namespace features::shop::NativeOffers
