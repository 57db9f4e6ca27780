#pragma once
// ShopScene: the shop overlay "shop/v2/scenes/shopv2" (namespace features::shop::ShopV2): one
// horizontal card list, for each category (hot deals, chips, jokers, spins) a divider and its
// cards in the backend's order, Small cards stacked in holders, plus the payment bar, the side
// menu (ShopSideMenu, with the voucher button), the sale banner (SaleInfo) and the video-ad
// button. The scene parameter "goto" (a ShopCategory) names the start category; without it the
// shop starts on hot deals.
//
// Side menu. A tap on a category button scrolls its divider to the view's middle-left and
// animates the cards in view; as the player scrolls (by more than 0.01), the category with the
// most fully visible cards is selected, a tie going to the one whose first visible card comes
// first. After the hot deals are built, those of a running chips or joker sale are marked (the
// two sale flags below), with a badge when showBadgeOnHotDeals is on.
//
// Building. An open shop is built once, from the first answer it sees; later answers only
// reach the feature until a purchase-result popup clears the build, asks for the payment box's
// and the shop's data again, and the next answer rebuilds the list. A package is left out when
// it is not shown to this player (CardKind.h), has no card kind, or its category has no
// template of its size, sub-type and kind; an empty category gets no divider. Offers stay
// blocked for 20 s after a build and are unblocked when the shop closes. 0.2 s after a build
// the list shows the start category (after a purchase, the one it showed).
//
// Data. Opening asks the feature for fresh data and shows what it holds at once. Every shop
// load whose payment bar is enabled shows and sets the bar. The first load (since opening, or
// since the reload after a purchase-result popup) whose bar lists earned rewards opens the
// payment-bar bonus popup with them; later loads, such as those that follow each collect,
// only refresh the bar.
//
// The statics are what the shop's parts read of the open scene: ShowHotDealBadges is true only
// while a live shop scene has showBadgeOnHotDeals on; the two sale flags keep the last marking
// of the hot deals, also after the scene has closed.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "core/scenes/SceneController.h"
#include "features/shop/shopv2/CardKind.h"
#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::shop::ShopV2 {

class AnimationsController;
class SaleInfo;
class ShopCard;
class ShopPaymentBar;
class ShopSideMenu;
class ShopSideMenuButton;
class SmallTilesHolder;

// One card template of a category: what it is found by, and what it builds.
struct CardTemplate {
    core::network::ShopInitDataResponse::PackData::ShopCardSize size{};
    core::network::ShopInitDataResponse::PackData::ShopSubType subType{};
    CardKind kind = CardKind::Regular;
    platform::engine::TemplateBuilder builder;
};

// The templates of one category, searched in their order.
struct ShopCategoryAssets {
    ShopCategory category = ShopCategory::None;
    std::vector<CardTemplate> cards;
};

struct BuiltCard {
    platform::engine::Ref<ShopCard> card;
    CardKind kind = CardKind::Regular;
};

// A built category: its divider and its cards in build order.
struct BuiltCategory {
    platform::engine::Object* divider = nullptr;
    std::vector<BuiltCard> cards;
};

// The kind of a collected daily shop bonus.
enum class BonusType { Chips = 0, Jokers = 1, Spins = 2 };

class ShopScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    bool showBadgeOnHotDeals = true;
    platform::engine::Ref<ShopPaymentBar> paymentBar;
    platform::engine::Ref<ShopSideMenu> sideMenu;
    platform::engine::Ref<SaleInfo> saleInfo;
    bool fallbackToDefaultTileBg = true;
    std::vector<ShopCategoryAssets> shopAssets;
    platform::engine::TemplateBuilder cardsHolderPrefab;
    platform::engine::TemplateBuilder dividerPrefab;
    platform::engine::Ref<platform::ui::ScrollRect> cardsScroll;
    // The list's content, which holds dividers, holders and cards.
    platform::engine::Ref<platform::engine::Object> cardsContent;
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<AnimationsController> animationsController;
    // Shown only where video ads are allowed; opens the rewarded-video information.
    platform::engine::Ref<platform::ui::Button> videoAdButton;
    float buyBtnAnimationDelay = 0.25f;
    float animationDelay = 0.08f;
    float animationSpeed = 0.3f;
    platform::tween::Ease animationEase = platform::tween::Ease::OutBack;

    static constexpr float OfferBlockSeconds = 20.0f;
    static constexpr double RevealDelay = 0.2;
    // Where a category's divider stands, right of the view's middle-left.
    static constexpr double CategoryOffset = 30;
    static constexpr double LayoutShift = 30;

    static bool ShowHotDealBadges();
    static inline bool HotDealHasChipsSale = false;
    static inline bool HotDealHasJokerSale = false;

    ShopCategory StartCategory() const { return _startCategory; }
    bool IsGenerated() const { return _isGenerated; }
    const std::map<ShopCategory, BuiltCategory>& AllCategories() const { return _allCategories; }
    // Raised after each build of the list.
    static inline platform::engine::Event<ShopScene&> Built;
    void OnTapVideoButton();
    // Scrolls to the category, then animates the cards in view.
    void SelectCategory(ShopCategory category);
    void AnimateCategory(ShopCategory category, double startDelay);
    void AnimateCardBadges(const ShopSideMenuButton& button);
    // The list moved to the content's horizontal position x.
    void OnScroll(double x);
    // The cards of the last entrance animation.
    const std::vector<platform::engine::Ref<ShopCard>>& LastAnimatedCategory() const {
        return _lastAnimatedCategory;
    }
    // A collected daily bonus flies from its card.
    void CollectShopBonus(BonusType type, std::int64_t amount, platform::ui::RectTransform& card);
    void OnShopDataLoaded(const core::network::ShopInitDataResponse* data);
    // After a purchase-result popup: the bar's rest view and fresh data.
    void ReloadShop();
    // After the subscription popup: fresh data, and the shop closes.
    void SubscriptionPurchased();
    // The payment bar expanded or collapsed: the list's content moves up by LayoutShift or back.
    void AnimateShopLayout(bool expanded, double speed, platform::tween::Ease ease);
    // Puts a built category's divider at the view's middle-left, then runs done; nothing for
    // another one.
    void ScrollToCategory(ShopCategory category, std::function<void()> done = {});

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void InitializeVideoButton();
    void InitializeSideMenu();
    void Reveal();
    void MarkHotDealsOnSale();
    void RefreshPaymentBar(const core::network::ShopInitDataResponse& data);
    void BuildCategories(const core::network::ShopInitDataResponse& data);
    // Packages of every list travel as spins packs, so that spins cards keep their meta.
    void BuildCategory(std::vector<core::network::ShopInitDataResponse::SpinsPack> items,
                       ShopCategory category);
    void BuildCard(const core::network::ShopInitDataResponse::SpinsPack& item,
                   ShopCategory category, CardKind kind);
    const CardTemplate* FindTemplate(const core::network::ShopInitDataResponse::PackData& item,
                                     ShopCategory category, CardKind kind) const;
    void ClearScene();
    void Unbind();

    static inline platform::engine::Ref<ShopScene> _instance;
    ShopCategory _startCategory = ShopCategory::HotDeals;
    bool _bonusShown = false;
    bool _isGenerated = false;
    std::map<ShopCategory, BuiltCategory> _allCategories;
    std::vector<platform::engine::Ref<ShopCard>> _allCards;
    platform::engine::Ref<SmallTilesHolder> _currentHolder;
    platform::engine::Subscription _shopDataLoaded;
    platform::engine::Subscription _purchasedLayerDisplayed;
    platform::engine::Subscription _bonusCollected;
    platform::engine::Subscription _selectCategory;
    platform::engine::Subscription _buttonSelected;
    platform::engine::Subscription _scrolled;
    platform::engine::Subscription _subscriptionPurchased;
    platform::engine::Subscription _barToggled;
    platform::tween::TweenHandle _layoutTween;
    std::vector<platform::engine::Ref<ShopCard>> _lastAnimatedCategory;
    double _lastContentPos = 0;
};

}  // namespace features::shop::ShopV2
