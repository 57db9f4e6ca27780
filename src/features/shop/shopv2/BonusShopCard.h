#pragma once
// BonusShopCard: the card of the free daily shop bonus of chips, jokers or spins (namespace
// features::shop::ShopV2). No price: while the bonus is due the collect button shows, else the
// greyed button, the "next" texts and a countdown to the next bonus, once a second, that turns
// the card collectable again at 0. A collection that the backend answers raises
// BonusCollected, on which the shop plays the flight of the goods; the user data update that
// follows switches the card to its countdown.
//
// The kind comes from the ItemSlug ("regular-shop-bonus-chips", "-jokers", "-spins"); any
// other slug logs an error and counts as chips.
//
// Rules: main thread only.

#include <cstdint>

#include "features/shop/shopv2/ShopCard.h"

namespace core::data::Data {
class UserData;
struct ShopBonus;
}  // namespace core::data::Data
namespace ui {
class DefaultButton;
}
namespace platform::ui {
class RectTransform;
}

namespace features::shop::ShopV2 {

enum class BonusType;

class BonusShopCard : public ShopCard {
public:
    static constexpr std::string_view TickerId = "bonusTicker";

    // (the bonus kind, its amount, the card's rectangle) after a successful collection.
    static inline platform::engine::Event<BonusType, std::int64_t, platform::ui::RectTransform&>
        BonusCollected;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> collectImage;
    platform::engine::Ref<ui::DefaultButton> collectBtn;
    platform::engine::Ref<platform::engine::Object> next;
    platform::engine::Ref<foundation::SkinableText> collectLabel;
    platform::engine::Ref<foundation::SkinableText> nextBonusTxt;
    platform::engine::Ref<foundation::SkinableText> remainingBonusTimeTxt;
    platform::engine::Ref<foundation::SkinableText> amountTypeTxt;
    platform::engine::Ref<ui::RemoteImage> slotIcon;

    ui::Clock* BuyButtonFxClock() override;
    foundation::SkinableImage* CardButtonImage() override;
    void Initialize(const CardInitData& init) override;

    static BonusType IdentifyBonusType(const PackData& data);
    BonusType Type() const { return _bonusType; }
    // Waiting for the next bonus (the countdown runs).
    bool IsCollected() const { return _collected; }
    void UpdateUi(core::data::Data::UserData& user);
    void Collect();

protected:
    void OnDestroy() override;

private:
    void SetUncollected();
    void SetCollected();
    core::data::Data::ShopBonus& BonusOf(core::data::Data::UserData& user) const;

    BonusType _bonusType{};
    bool _collected = false;
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::shop::ShopV2
