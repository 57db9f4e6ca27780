#pragma once
// Piggybank::Feature ("piggybank"): the pig that play fills through four stages, each
// completed stage a package to buy for a growing chip reward, or to crack for free (namespace
// features::shop::Piggybank; log channel "piggybank").
//
//   auto* piggy = Piggybank::Feature::Instance();
//   piggy->RequestInitData(false);           // "piggy-bank/get", then Updated with Init
//   piggy->ChangeSelectedStage(1);
//   piggy->StartBuyProcess();                // "piggy-bank/buy", then the store purchase
//
// State: Data, the one FeatureData, updated in place; ModifiedBy says what the last change of
// a frame was. Pushes of "_user_piggy-bank" ({"payload": {"data": {"progress", "stage"}}}) move
// only the teaser values.
//
// Buying. A pre-buy answer with a free collect plays the crack at once (PaymentSucceeded);
// otherwise the stage's offer product is bought with the answer's cart id, and only that
// product's Success plays the crack. The handlers are subscribed when the store purchase
// starts, at most once, and removed by that product's Success or Fail.
//
// Sales. An answer with a sale starts a countdown ("piggytimeleft", each second); at the first
// tick past the end the countdown stops and one refresh follows 1 to 10 s later, which closes
// the current overlay and loads the data again. With the remote setting
// features -> piggybank -> popupAutoStart on, the first answer of the run decides whether a
// sale popup opens; no later answer does.
//
// Failures end silently: a failed call changes nothing and raises no update.
//
// Rules: main thread only. Answers that arrive after the feature is gone are dropped.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/shop/piggybank/PiggybankData.h"
#include "features/shop/piggybank/PiggybankLogChannel.h"
#include "features/shop/piggybank/PiggybankThemes.h"
#include "foundation/SceneParameter.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::shop::Piggybank {

struct InitResponse;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view StampCardScenePath = "piggybank/Scenes/StampLayer";
    static constexpr std::string_view InfoLayerScenePath = "piggybank/Scenes/InfoLayer";
    static constexpr std::string_view DoublePopupPath =
        "piggybank-sale-double/scenes/piggybanksaledoublepopup";
    static constexpr std::string_view TriplePopupPath =
        "piggybank-sale-triple/scenes/piggybanksaletriplepopup";
    static constexpr std::string_view DiscountPopupPath =
        "piggybank-discount/scenes/piggybankdiscountpopup";
    static constexpr std::string_view SocketMessageParserKey = "_user_piggy-bank";
    static constexpr std::string_view BoosterCategory = "piggy-bank-booster";
    static constexpr std::string_view SaleTimerId = "piggytimeleft";
    static constexpr std::string_view LogTag = LogChannelName;

    using StoreProduct = platform::device::StoreProduct;
    using ProductHandler = std::function<void(StoreProduct&)>;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // ScenesManager::ShowOverlayScene. Empty: the running scene manager's.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter, bool saveHistory)>
            showOverlayScene;
        // ScenesManager::ShowPopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address)> showPopupScene;
        // ScenesManager::CloseCurrentOverlayScene. Empty: the running scene manager's.
        std::function<void()> closeCurrentOverlay;
        // PaymentManager::Purchase. Empty: the current payment manager's.
        std::function<void(const std::string& productId, const std::string& shopItemSlug,
                           const std::string& shoppingCartId, bool showSummary, bool subscription)>
            purchase;
        // PaymentManager::Success and Fail. Empty: the current payment manager's.
        std::function<platform::engine::Subscription(ProductHandler)> subscribeSuccess;
        std::function<platform::engine::Subscription(ProductHandler)> subscribeFail;
        // StoreHelper::GetProductIdentifier(pricePoint, true). Empty: StoreHelper's.
        std::function<std::string(std::int32_t pricePoint)> productIdentifier;
        // The remote setting features -> piggybank -> popupAutoStart. Empty: the data manager's.
        std::function<bool()> popupAutoStart;
        // The refresh delay after a sale ended, in seconds. Empty: uniform from 1.0 to 10.0.
        std::function<double()> refreshDelay;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    FeatureData& Data() { return _data; }
    const FeatureData& Data() const { return _data; }
    const Themes& GetThemes() const { return _themes; }
    const Themes::Theme& CurrentTheme() const { return _themes.Get(_data.Theme); }
    // The main scene address of the current theme.
    const std::string& DefaultScenePath() const { return CurrentTheme().MainScenePath; }
    // Unix seconds of the active sale's end (0 without one) and the seconds left at the last
    // tick.
    std::int64_t SaleExpire() const { return _saleExpire; }
    double SaleTimeleft() const { return _saleTimeleft; }
    bool PopupAutoStarted() const { return _popupAutoStarted; }
    // A "get" answer has been applied.
    bool HasData() const { return _hasData; }
    // A store purchase of this product waits for its outcome.
    const std::optional<std::string>& PendingProduct() const { return _pendingProduct; }

    // --- Backend
    void RequestInitData(bool refreshTeasers);
    void OnInitRequestSuccess(const InitResponse& response, bool refreshTeasers);
    void StartBuyProcess();
    void FreeUnlockProcess();
    void CollectBoughtReward();
    void OnFeatureTeaserProgressUpdated(float progress, int stage);
    // A push of "_user_piggy-bank"; one without "payload" -> "data" changes nothing.
    void ParseMessage(const foundation::json::Value& message);
    void ChangeSelectedStage(int stage);

    // --- Sale countdown
    void UpdateSaleTimer(std::int64_t expireMilliseconds);
    void UpdateTimeleft();
    void RefreshEvent();

    // --- Scenes
    void OpenMainScene(const std::string& parameter) override;
    void OpenMainLayer(std::optional<foundation::SceneParameter> parameter);
    void ShowInfoLayerScene();
    void ShowStampCardScene();
    void OpenDoublePopup();
    void OpenTriplePopup();
    void OpenDiscountPopup();
    static int GetBoosterSpins();
    static void ShowBoosterInventory();

    // --- Feature contract
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void OnPreBuyRequestSucceeded(const std::string& shoppingCartId);
    void OnPaymentSucceeded();
    void EndPurchase();
    static void ShowOverlay(std::string_view address, bool saveHistory,
                            std::optional<foundation::SceneParameter> parameter = {});
    static void ShowPopup(std::string_view address);

    Themes _themes = Themes::Default();
    FeatureData _data;
    std::int64_t _saleExpire = 0;
    double _saleTimeleft = 0;
    bool _popupAutoStarted = false;
    bool _hasData = false;
    std::optional<std::string> _pendingProduct;
    platform::engine::Subscription _paymentSuccess;
    platform::engine::Subscription _paymentFail;
};

}  // namespace features::shop::Piggybank
