#pragma once
// DinoDigger::ShopItem: one slot of the digging shop: "<amount>x <name>" (the name translated
// from "dinodigger.shovel(s)" for the type "dino-digger-shovel", else "dinodigger.detector(s)",
// plural above 1), the price in jokers, the icon "dinodigger/Images/buylayer/<type>". Its buy
// button raises the class-wide OnBuyItem with the offer.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}

namespace features::minigames::DinoDigger {

class ShopItem : public platform::engine::Component {
public:
    static constexpr std::string_view IconAddressPrefix = "dinodigger/Images/buylayer";

    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> itemName;
    platform::engine::Ref<platform::ui::Text> itemPrice;

    static platform::engine::Event<const ShopData&>& OnBuyItem();

    // Nothing without an offer.
    void Initialize(const std::optional<ShopData>& offer);
    void OnTapBuy();

    static std::string GetShovelName(int amount);
    static std::string GetDetectorName(int amount);
    // "<amount>x <name>" of the offer.
    static std::string ItemName(const ShopData& offer);

    const std::optional<ShopData>& Offer() const { return _offer; }
    const std::string& IconAddress() const { return _iconAddress; }

private:
    std::optional<ShopData> _offer;
    std::string _iconAddress;
};

}  // namespace features::minigames::DinoDigger
