#pragma once
// ShopCard: the tile that presents one package of the shop (namespace features::shop::ShopV2):
// background and icon pictures, title, amount with a struck-through old amount, the sale
// badge with the active multiplier, the corner flag, the extras (secondaries) and the buy
// button, which sells through the payment manager. The card kinds of the shop derive from it
// and override single steps.
//
//   card.Initialize({.Data = pack, .Category = ShopCategory::Chips});   // once, by the scene
//   card.SetProduct(&product);                                          // the store price
//   card.Animate(0.1 * i, 0.3, Ease::OutBack);                          // entry animation
//
// Pictures. The background is "shop-tiles/backgrounds/<slug>/<size>/<slug>[_<language>].png",
// the icon "shop-tiles/icons/<folder>/<slug>[_<language>].png" (the folder is the package's
// ItemSlug for Bonus packages, the slug otherwise). Before each load the card asks whether the
// localised picture exists (ShopCardServices::pictureExists, an HTTP HEAD that the shop's
// registration installs); a failed check only means the plain path. A background that fails
// or is no picture shows the built-in one when FallbackToDefaultBg is set; an icon that fails
// is hidden.
//
// The display title is computed once without touching the package's Type, which other parts
// of the shop compare with the backend's keys afterwards.
//
// Rules: main thread only. Answers that arrive after the card is gone do nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "features/shop/shopv2/ShopCategory.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Camera;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class BuyButton;
class Clock;
class RemoteImage;
}  // namespace ui

namespace features::shop::ShopV2 {

class BonusBadge;
class CardFlag;
class CardSecondaries;
class SmallSecondaries;

// What the shop scene hands each card.
struct CardInitData {
    core::network::ShopInitDataResponse::PackData Data;
    ShopCategory Category = ShopCategory::None;
    // A failed background download shows the built-in background.
    bool FallbackDefaultBg = true;
    // The package as the spins list sends it (the Spins category only).
    std::optional<core::network::ShopInitDataResponse::SpinsPack> Spins = std::nullopt;
};

// What the cards reach of the rest of the client; the shop's registration installs it.
struct ShopCardServices {
    // done(true) when the content address exists on the CDN (a HEAD of its URL that succeeds).
    // Unset: done(false), the plain paths.
    std::function<void(const std::string& address, std::function<void(bool)> done)> pictureExists;

    static void Set(ShopCardServices services);
    static const ShopCardServices& Get();
    std::vector<std::string> Unset() const;
};

class ShopCard : public platform::engine::Component {
public:
    using PackData = core::network::ShopInitDataResponse::PackData;
    using CardSize = PackData::ShopCardSize;
    using SubType = PackData::ShopSubType;
    using Extras = std::vector<core::network::ShopInitDataResponse::ShopPackExtra>;

    static constexpr std::string_view BackgroundAssetsRootPath = "shop-tiles/backgrounds";
    static constexpr std::string_view IconsAssetsRootPath = "shop-tiles/icons";
    static constexpr std::string_view SmallDefaultBgAddress = "shop/v2/images/shop_ui/tile_small";
    static constexpr std::string_view MediumDefaultBgAddress = "shop/v2/images/shop_ui/tile_mid";
    static constexpr std::string_view BigDefaultBgAddress = "shop/v2/images/shop_ui/tile_big";
    static constexpr std::string_view SmallGreenButtonAddress =
        "shop/v2/images/shop_ui/tile_btn_green";
    static constexpr std::string_view SmallYellowButtonAddress =
        "shop/v2/images/shop_ui/tile_btn_yellow";
    static constexpr std::string_view BigGreenButtonAddress =
        "shop/v2/images/shop_ui/tile_btn_green_big";
    static constexpr std::string_view BigYellowButtonAddress =
        "shop/v2/images/shop_ui/tile_btn_yellow_big";
    static constexpr double IconDropOnEntry = 50;

    // --- Set in the scene
    CardSize size = CardSize::Medium;
    SubType subType = SubType::Regular;
    platform::engine::Ref<ui::RemoteImage> cardIcon;
    platform::engine::Ref<foundation::SkinableImage> defaultBg;
    platform::engine::Ref<ui::RemoteImage> remoteBg;
    platform::engine::Ref<foundation::SkinableText> amountTxt;
    platform::engine::Ref<foundation::SkinableText> wasAmountTxt;
    platform::engine::Ref<foundation::SkinableText> cardTitleTxt;
    platform::engine::Ref<BonusBadge> bonusBadge;
    platform::engine::Ref<CardFlag> flag;
    platform::engine::Ref<ui::BuyButton> buyButton;
    bool isNativeOfferCard = false;
    platform::engine::Ref<CardSecondaries> cardSecondaries;
    platform::engine::Ref<SmallSecondaries> smallCardSecondaries;

    // --- Virtual steps
    virtual ui::Clock* BuyButtonFxClock();
    virtual foundation::SkinableImage* CardButtonImage();
    virtual void Initialize(const CardInitData& init);
    virtual void InitializeBuyButton();
    virtual void GenerateExtra(bool hideAll);
    virtual void UpdateCardTitle();
    virtual void UpdateCardButton(bool hasMultiplier);

    // --- State
    const PackData& Data() const { return _data; }
    ShopCategory Category() const { return _category; }
    bool IsNativeOfferCard() const { return isNativeOfferCard; }
    bool FallbackToDefaultBg() const { return _fallbackToDefaultBg; }
    bool IsBackgroundLocalized() const { return _isBackgroundLocalized; }
    bool IsIconLocalized() const { return _isIconLocalized; }
    // BestOffer, MostPopular or IsNew set.
    bool HasFlag() const;
    // The extras list is not empty and IsHideSecondaries is not set.
    bool HasExtra() const;
    bool ExtraHasType(const std::string& type) const;
    // The built-in background the card shows, "" for none.
    const std::string& DefaultBackgroundAddress() const { return _defaultBgAddress; }
    // The button picture the card asked for, "" before.
    const std::string& ButtonImageAddress() const { return _buttonAddress; }
    static int InstanceIndex() { return _instanceIndex; }

    // --- The store
    std::string ProductIdentifier() const;
    void SetProduct(platform::device::StoreProduct* product);
    void Purchase();

    // --- Badges and animation
    void UpdateHotDealsBadge(const std::string& multiplier);
    void AnimateSaleBadges();
    void Animate(double delay, double speed, platform::tween::Ease ease);
    void ResetAnimation();
    bool IsVisible(const platform::ui::Camera* camera);
    bool IsPartiallyVisible(const platform::ui::Camera* camera);

    // --- Titles and paths
    std::string FixedCardTitle();
    std::string FixTitle(const std::string& type, const std::string& amount,
                         const std::string& amountText);
    const std::string& RemappedType() const { return _remappedType; }
    static std::string GetBackgroundPath(const std::string& slug, CardSize cardSize,
                                         bool localized);
    std::string GetIconPath(const std::string& slug, bool localized, bool isBonus) const;

protected:
    void OnDestroy() override;
    const Extras* ExtrasList() const;
    // Called by Initialize for every package but Bonus.
    virtual void UpdateCardBackground();
    void SetDefaultBackground();
    void UpdateCardIcon();
    void UpdateCardSale();
    void UpdateBadge(ShopCategory category);
    void UpdateFlags();
    void InitializeSecondaries();

    PackData _data;
    ShopCategory _category = ShopCategory::None;
    bool _fallbackToDefaultBg = true;
    bool _isBackgroundLocalized = false;
    bool _isIconLocalized = false;
    platform::engine::Vector2 _startIconPos{};

private:
    void ShowIcon(bool shown);
    platform::engine::Object* Animated() const;

    std::optional<std::string> _fixedName;
    std::string _remappedType;
    std::string _defaultBgAddress;
    std::string _buttonAddress;
    platform::tween::TweenHandle _iconScaleTweener;
    platform::tween::TweenHandle _bgTweener;
    platform::engine::Subscription _bgFailed;
    platform::engine::Subscription _bgLoaded;
    platform::engine::Subscription _iconFailed;
    platform::engine::Subscription _iconLoaded;
    static inline int _instanceIndex = 0;
};

}  // namespace features::shop::ShopV2
