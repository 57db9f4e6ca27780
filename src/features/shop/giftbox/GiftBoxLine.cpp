/*
 * Polls the gift box popup and writes a player line when the text built from its prize changes. A
 * missing popup and one without a prize both clear the remembered line.
 */
#include "features/shop/giftbox/GiftBoxLine.h"

#include <string>
#include <vector>

#include "features/shop/giftbox/GiftBoxFeature.h"
#include "features/shop/giftbox/GiftBoxScene.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "ui/player/RunningScene.h"

namespace features::shop::GiftBox {

void GiftBoxLine::Update() {
    auto* scene = ui::player::RunningScene(Feature::GiftBoxScenePath);
    const auto popups =
        scene ? scene->FindComponents<GiftBoxScene>(true) : std::vector<GiftBoxScene*>{};
    const auto* popup = popups.empty() ? nullptr : popups.front();
    if (!popup || !popup->Prize()) {
        _last.Clear();
        return;
    }
    // HandleChoose sets prize and number in one call on the main thread, so a prize is not seen
    // here before its box number.
    const auto& prize = *popup->Prize();
    const std::string text = "Gift box: picked " + std::to_string(popup->PickedNumber()) + " | " +
                             platform::ui::RichText::Strip(prize.AmountText() + " " + prize.Name());
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::shop::GiftBox
