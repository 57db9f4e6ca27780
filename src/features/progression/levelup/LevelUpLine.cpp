/*
 * Turns the open level-up popup into one line of text and writes it when the text changes. Update
 * picks the popup and reads its state, Text formats it without touching any scene, and _last
 * remembers the previous line between updates.
 */
#include "features/progression/levelup/LevelUpLine.h"

#include "core/scenes/ScenesManager.h"

namespace features::progression::LevelUp {

namespace {

// Thousands grouped by blanks, without the popup's markup.
std::string Grouped(std::int64_t n) {
    // Works from the right so that earlier insertions do not shift later ones: 1234567 becomes
    // "1234 567", then "1 234 567". Stopping at 0 avoids a leading blank, as in "250 000".
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::string LevelUpLine::Text(int level, const LevelUpScene::Cards& cards,
                              std::optional<float> loyaltyBonus) {
    std::string text = "Level up: " + std::to_string(level) + " | cards: ";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        text += (i == 0 ? "" : ", ") + card.slug;
        // Feature cards carry no amount in the line, just their slug.
        if (card.rewardType == core::data::RewardHelper::RewardType::Reward) {
            text += " " + Grouped(card.amount);
        }
    }
    if (loyaltyBonus) {
        text += " | loyalty" + LevelUpScene::BonusSuffix(*loyaltyBonus);
    }
    return text;
}

void LevelUpLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const LevelUpScene* popup = nullptr;
    for (auto* controller :
         scenes ? scenes->CurrentPopupScenes() : std::vector<core::scenes::SceneController*>()) {
        auto* found = dynamic_cast<const LevelUpScene*>(controller);
        // A popup not yet initialised is skipped because its level and cards are not filled in.
        // With several, the last in the list wins.
        if (found && found->Initialized()) {
            popup = found;
        }
    }
    if (!popup) {
        // Forgetting the line lets a later popup with identical text be written again.
        _last.Clear();
        return;
    }
    const float extra = LevelUpScene::ExtraChips();
    const auto text =
        Text(popup->Level(), popup->Shown(),
             popup->HasChipsCard() && extra > 0 ? std::optional<float>(extra) : std::nullopt);
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::progression::LevelUp
