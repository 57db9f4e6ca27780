#pragma once
// TrophyShopScene: the overlay "premiumshop/TrophyShop" (namespace
// features::progression::TrophyShop): the trophy balance, the countdown to the next selection
// and one card per item in display order.
//
// Opening asks for the balances and "premiumshop/items"; the answer builds the cards, hides
// the loader and, with a "goto" parameter, remembers the lower-cased item to go to. The
// balance shown is the one known at launch, then the one of each purchase. The countdown
// refreshes every second until the scene closes. Opening a card's buy side turns every other
// open buy side back to its front.
//
// Rules: main thread only; the countdown and the cards end with the scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/progression/trophyshop/TrophyShopData.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::progression::TrophyShop {

class TrophyShopItem;

class TrophyShopScene : public core::scenes::SceneController {
public:
    using CardBuilder = std::function<TrophyShopItem&(platform::engine::Object& list, int index)>;

    // --- Set in the content
    CardBuilder cardTemplate;
    platform::engine::Object* list = nullptr;
    foundation::SkinableText* userTrophyAmount = nullptr;
    foundation::SkinableText* remainingTimeText = nullptr;
    platform::engine::Object* loader = nullptr;

    // The countdown text for that many seconds left: "premiumshop.shop_refresh" with
    // "timeleft" = the day part, then " hh:mm:ss".
    static std::string CountdownText(std::int64_t secondsLeft);
    // The seconds from the server time to the end of the selection (Unix ms).
    static std::int64_t SecondsLeft(std::int64_t compositionEndMs);

    const std::vector<TrophyShopItem*>& Cards() const { return _cards; }
    const std::optional<GetItemsResponse>& Items() const { return _items; }
    // The item that the "goto" parameter asked for, lower-cased; empty without one.
    const std::string& GoToItem() const { return _goTo; }
    // The card of the first item with that reward key, logged when there is none.
    TrophyShopItem* GoTo(const std::string& slug);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void Launch(GetItemsResponse items);
    void RefreshCountdown();
    platform::engine::Routine Countdown();
    void OnBuyConfirmationScreenActivated(TrophyShopItem& opened);
    void OnBuyItem(const BuyItemResponse& response);

    std::vector<TrophyShopItem*> _cards;
    std::optional<GetItemsResponse> _items;
    std::string _goTo;
};

}  // namespace features::progression::TrophyShop
