#pragma once
// TrophyShopItem: one card of the trophy shop (namespace features::progression::TrophyShop),
// with a front (reward, price, stock or bought mark), an information side and a buy side.
//
//   card.Initialize(balance, info);
//   card.BuyConfirmationScreenActivated.Subscribe([&](TrophyShopItem& c) { ... });
//   card.OnBuyItem.Subscribe([&](const BuyItemResponse& r) { ... });
//
// A turn takes 0.5 s of engine time: the sides swap after 0.25 s (the show step), the card is
// interactable again after 0.5 s. While it turns, the card ignores its buttons. A purchase
// answer runs the bought-item handling (OnBuyItem) in the show step of its turn.
//
// Rules: main thread only; the turn's steps end with the card.

#include <cstdint>
#include <functional>
#include <string>

#include "features/progression/trophyshop/TrophyShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}
namespace platform::engine {
class Object;
}

namespace features::progression::TrophyShop {

class TrophyShopItem : public platform::engine::Component {
public:
    enum class Side { Front, Info, Buy };
    static constexpr double TurnHalfSeconds = 0.25;

    // --- Set in the content
    platform::engine::Object* front = nullptr;
    platform::engine::Object* backInfo = nullptr;
    platform::engine::Object* backBuy = nullptr;
    ui::DefaultButton* frontButton = nullptr;
    foundation::SkinableText* rewardText = nullptr;
    foundation::SkinableText* availablePrice = nullptr;
    foundation::SkinableText* unavailablePrice = nullptr;
    foundation::SkinableText* itemAmount = nullptr;
    platform::engine::Object* lock = nullptr;
    platform::engine::Object* boughtMark = nullptr;
    foundation::SkinableText* description = nullptr;
    foundation::SkinableText* buyPrice = nullptr;

    platform::engine::Event<const BuyItemResponse&> OnBuyItem;
    platform::engine::Event<TrophyShopItem&> BuyConfirmationScreenActivated;

    void Initialize(std::int64_t balance, const Info& info);
    // Refreshes what the front shows after a purchase of this or another card.
    void Refresh(std::int64_t balance, const Info& info, bool isBoughtItem);

    // --- Bound to the sides' buttons
    void TapFront();
    void TapInfo();
    void CloseInfo();
    void CancelBuy();
    void ConfirmBuy();

    std::int32_t ItemId() const { return _info.Id; }
    const std::string& ItemSlug() const { return _itemSlug; }
    Side ShownSide() const { return _side; }
    bool IsInteractable() const { return _interactable; }
    const Info& ItemInfo() const { return _info; }

private:
    void Init(std::int64_t balance);
    void SetAvailability(std::int64_t balance);
    void SetPrice(std::int64_t balance, foundation::SkinableText* available,
                  foundation::SkinableText* unavailable, bool front);
    void Show(Side side);
    // Turns to `side`; `show` runs as the sides swap, `complete` at the end.
    void Rotate(Side side, std::function<void()> show = {}, std::function<void()> complete = {});
    void ApplyPurchase(const BuyItemResponse& response);

    Info _info;
    std::string _itemSlug = "read-only!";
    std::int64_t _balance = 0;
    Side _side = Side::Front;
    bool _interactable = false;
    bool _wired = false;
};

}  // namespace features::progression::TrophyShop
