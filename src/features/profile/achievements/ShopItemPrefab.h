#pragma once
// ShopItemPrefab: one card of the gem shop (namespace features::profile::Achievements): the
// item's first reward, its price in achievement gems, the number still available, and faces
// for the purchase confirmation, the description and the rank lock.
//
//   card.SetShopItemData(item);      // first time: Main face, reward, listeners; then updates
//   card.ShowPurchaseOverlay();      // only with enough gems, a valid rank, not sold out
//   card.BuyReward();                // one purchase until the answer for this item
//
// States: rank too low puts the card into InvalidRank at once; reaching the rank flips it back
// to Main. A purchase answer for the card's item plays the purchased face for 3 seconds.
// From its first item on it follows the controller's ShopDataItemUpdate and ShopPurchasedItem
// and the trophy shop's Updated (the gem balance).
//
// Rules: main thread only. A failed purchase keeps the card waiting until the popup is
// opened again.

#include <optional>

#include "features/profile/achievements/AchievementsModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace ui {
class ImageFX;
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::profile::Achievements {

class ShopItemPrefab : public platform::engine::Component {
public:
    enum class ViewState {
        Main = 0,
        Purchase = 1,
        PurchasedEffect = 2,
        Info = 3,
        InvalidRank = 4,
        InvalidRankInfo = 5
    };
    static constexpr double FlipSeconds = 0.25;
    static constexpr double PurchasedSeconds = 3;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> contentView;
    platform::engine::Ref<ui::ImageFX> cardBackground;
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<ui::RewardItem> rewardIcon;
    platform::engine::Ref<platform::engine::Object> infoButton;
    platform::engine::Ref<platform::engine::Object> glowEffect;
    platform::engine::Ref<platform::engine::Object> topLeftLimitGameObj;
    platform::engine::Ref<foundation::SkinableText> limitAmountText;
    platform::engine::Ref<platform::engine::Object> priceBottomBar;
    platform::engine::Ref<platform::engine::Object> gemPriceGameObj;
    platform::engine::Ref<foundation::SkinableText> gemPriceText;
    platform::engine::Ref<platform::engine::Object> gemPriceNotBuyAbleGameObj;
    platform::engine::Ref<foundation::SkinableText> gemPriceNotBuyAbleText;
    platform::engine::Ref<platform::engine::Object> soldOutGameObj;
    platform::engine::Ref<platform::engine::Object> rankLockOverlay;
    platform::engine::Ref<platform::engine::Object> rankMainOverlay;
    platform::engine::Ref<platform::engine::Object> rankInfoOverlay;
    platform::engine::Ref<foundation::SkinableImage> miniRankIcon;
    platform::engine::Ref<foundation::SkinableImage> bigRankIcon;
    platform::engine::Ref<ui::LocalizedText> rankInfoText;
    platform::engine::Ref<platform::engine::Object> infoOverlay;
    platform::engine::Ref<foundation::SkinableText> infoText;
    platform::engine::Ref<platform::engine::Object> purchaseOverlay;
    platform::engine::Ref<foundation::SkinableText> rewardAmountText;
    platform::engine::Ref<platform::engine::Object> rewardInfoBar;

    const std::optional<ShopItem>& ShopItemData() const { return _shopItemData; }
    // None is ignored.
    void SetShopItemData(const std::optional<ShopItem>& item);

    void ShowInfoOverlay();
    void ShowPurchaseOverlay();
    void ShowMainOverlay();
    void ShowRankLockOverlay();
    void ShowRankLockInfoOverlay();
    void BuyReward();

    ViewState CurrentView() const { return _currentView; }
    bool HasEnoughGem() const { return _hasEnoughtGem; }
    bool HasValidRank() const { return _hasValidRank; }
    bool IsSoldOut() const { return _isSoldOut; }
    bool IsInBuyProcess() const { return _isInBuyProcess; }
    bool CanBuy() const { return _hasEnoughtGem && _hasValidRank && !_isSoldOut; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void UpdateView();
    void ChangeState(ViewState state, bool immediate);
    void ShowFaces();
    void PurchasedItem(const ShopItem& item);
    void SetAlpha(double alpha);

    ViewState _currentView = ViewState::Main;
    bool _hasEnoughtGem = false;
    bool _hasValidRank = true;
    bool _isInBuyProcess = false;
    bool _isInit = false;
    bool _isSoldOut = false;
    std::optional<ShopItem> _shopItemData;
    platform::engine::Subscription _itemUpdates;
    platform::engine::Subscription _purchases;
    platform::engine::Subscription _gems;
};

}  // namespace features::profile::Achievements
