/*
 * Turns one prize amount into a label text and a colour that tells how it compares with the
 * largest prize.
 */
#include "features/minigames/ramsesbug/Prize.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"

namespace features::minigames::RamsesBug {

float Prize::Ratio(const std::vector<std::int64_t>& amounts, std::size_t index) {
    // This check also rules out an empty list, so max_element below has an element to point at.
    if (index >= amounts.size()) {
        return 0;
    }
    const auto largest = *std::max_element(amounts.begin(), amounts.end());
    if (largest <= 0) {
        return 0;
    }
    // Dividing as long double keeps the fraction: with amounts 100, 250 and 1000, index 1 gives
    // 0.25, where integer division would give 0. A negative amount is clamped to 0.
    const auto ratio = static_cast<float>(static_cast<long double>(amounts[index]) /
                                          static_cast<long double>(largest));
    return std::clamp(ratio, 0.0f, 1.0f);
}

platform::engine::Color Prize::ColorAt(float ratio) const {
    // Ratio 0.25 with the default colours gives red 0.15 + 0.7 * 0.25 = 0.325.
    const auto mix = [ratio](double low, double high) { return low + (high - low) * ratio; };
    return {mix(lowerEndColor.r, upperEndColor.r), mix(lowerEndColor.g, upperEndColor.g),
            mix(lowerEndColor.b, upperEndColor.b), mix(lowerEndColor.a, upperEndColor.a)};
}

void Prize::SetupField(const std::vector<std::int64_t>& amounts, std::size_t index) {
    auto* label = text.Get();
    if (!label) {
        return;
    }
    if (index >= amounts.size()) {
        label->SetText("");
        return;
    }
    label->SetText(core::l10n::CoreExtensionMethods::ToChipString(amounts[index], false, true));
    label->SetColor(ColorAt(Ratio(amounts, index)));
}

}  // namespace features::minigames::RamsesBug
