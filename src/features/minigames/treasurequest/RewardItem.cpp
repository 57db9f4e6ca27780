/*
 * Turns a reward into its popup label and, for certain names, an enlarged icon. SetText passes the
 * reward's name to both static helpers, so the scale follows the words in the name, not a reward
 * type.
 */
#include "features/minigames/treasurequest/RewardItem.h"

#include <algorithm>
#include <cctype>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Transform.h"

namespace features::minigames::TreasureQuest {

std::string RewardItem::Label(const std::string& name, const std::string& amountText) {
    const std::string amount =
        amountText.empty() || amountText == "0" ? std::string() : "x" + amountText;
    return name + " " + amount;
}

std::optional<double> RewardItem::IconScale(const std::string& name) {
    std::string lower = name;
    // Lower-casing makes the match ignore case. The lambda takes unsigned char because tolower is
    // undefined for negative char values, which non-ASCII bytes can give.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Tested first, so a name holding both words gets 1.1.
    if (lower.find("booster") != std::string::npos) {
        return 1.1;
    }
    if (lower.find("liga-punkte") != std::string::npos) {
        return 1.5;
    }
    return std::nullopt;
}

void RewardItem::SetText(const RewardData& reward) {
    const std::string name = reward.Name();
    if (auto* text = nameAndAmount.Get()) {
        text->SetText(Label(name, reward.AmountText()));
    }
    // Without a match the icon keeps the scale it already has.
    if (const auto scale = IconScale(name); scale && Icon()) {
        Icon()->GetTransform().SetLocalScale({*scale, *scale, 1});
    }
}

}  // namespace features::minigames::TreasureQuest
