/*
 * Writes one text line whenever the feature's count of shown rewards has grown since the last
 * Update. It has to be polled, and several showings between two calls give a single line with the
 * current rewards.
 */
#include "features/collection/vovedarochest/ChestOpenedLine.h"

#include "features/collection/vovedarochest/VovedaroChestFeature.h"

namespace features::collection::VovedaroChest {

namespace {

// Inserts from the right, so positions still to come do not shift: 1234567 becomes "1234 567",
// then "1 234 567". Negative amounts print as 0.
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? 0 : n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return digits;
}

// Any key containing "joker" or "Joker" becomes "jokers"; others are printed as they are.
std::string Kind(const std::string& key) {
    if (key.find("joker") != std::string::npos || key.find("Joker") != std::string::npos) {
        return "jokers";
    }
    return key;
}

}  // namespace

std::string ChestOpenedLine::Text(const std::vector<core::data::RewardHelper::Reward>& rewards) {
    std::string text = "Task chest opened: ";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Grouped(rewards[i].Amount()) + " " + Kind(rewards[i].Key());
    }
    return text;
}

void ChestOpenedLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // A new feature only sets the baseline, so rewards shown before are not reported.
    if (feature != _feature) {
        _feature = feature;
        _written = feature->RewardsShownCount();
    }
    if (feature->RewardsShownCount() > _written) {
        _written = feature->RewardsShownCount();
        WriteLine(Text(feature->Rewards()));
    }
}

}  // namespace features::collection::VovedaroChest
