#pragma once
// PaymentBox::Feature ("payment-box"): the row of bonus chests that the player's real-money
// payments fill (namespace features::shop::PaymentBox; log channel "paymentbox").
//
//   auto* box = PaymentBox::Feature::Instance();
//   box->SendGetDataRequest([](const PaymentBoxData& data) { ... });
//   if (const BoxData* chest = box->ActiveBox()) box->ShowOpenPaymentBoxLayer(*chest);
//
// State: RequestData, the last chest list of "payment-box/get" or "payment-box/collect" with
// both lists sorted by Order (stable) and the chests left out whose status or type does not
// read (logged); the active chest, the first of Active, cached; SocketData, the last progress
// push. A push ("suite_user_payment-box") overwrites the active chest's progress and status
// and raises OnActiveBoxUpdated; without "payload" it is ignored, with an unknown status it is
// logged ("invalid box status string!") and ignored. The chest list is not reloaded by a push.
//
// Answers. Each answer raises OnActiveBoxUpdated when there is an active chest, or
// OnLastBoxCollected after a collect that left none; an answer with IsFeatureEnabled false and
// no chest left disables the feature until the app reloads (IsDisabledByFeature). The teasers
// are then rebuilt and the feature marked dirty. A failed call changes nothing and calls no
// callback.
//
// Rewards of the key "paymentbox" are shown as the chest of their Data ("PaymentBox_4" becomes
// the key and type "paymentbox_4"; empty Data "paymentbox_1").
//
// Rules: main thread only. Answers that arrive after the feature is gone are dropped.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/shop/paymentbox/PaymentBoxData.h"
#include "features/shop/paymentbox/PaymentBoxLogChannel.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::shop::PaymentBox {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view OpenPaymentBoxLayerAddress = "paymentbox/scenes/OpenBoxLayer";
    static constexpr std::string_view ShopInfoLayerAddress = "paymentbox/scenes/ShopInfoLayer";
    static constexpr std::string_view MainLayerAddress = "paymentbox/scenes/MainLayer";
    static constexpr std::string_view InfoLayerAddress = "paymentbox/scenes/InfoLayer";
    static constexpr std::string_view FeatureTeaserAddress = "paymentbox/teaser/Feature Teaser";
    static constexpr std::string_view FeatureBarTeaserAddress = "paymentbox/teaser/Bar Teaser";
    static constexpr std::string_view SocketMatcher = "suite_user_payment-box";
    static constexpr std::string_view BoxParameter = "box";
    static constexpr std::string_view RewardKey = "paymentbox";
    static constexpr std::string_view LogTag = LogChannelName;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // ScenesManager::ShowOverlayScene with history. Empty: the running scene manager's.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter)>
            showOverlayScene;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- Set in the scene
    std::string targetFakeBox = "paymentBox_1";

    platform::engine::Event<Feature&> OnActiveBoxUpdated;
    platform::engine::Event<> OnLastBoxCollected;

    const std::optional<SocketResponse>& SocketData() const { return _socketData; }
    const std::optional<PaymentBoxData>& RequestData() const { return _requestData; }
    // The cached active chest, else the first of RequestData's Active; null without either.
    const BoxData* ActiveBox() const;
    bool HasActiveBox() const { return ActiveBox() != nullptr; }
    // How many collects were answered, and the rewards of the chest the last one collected.
    int CollectedCount() const { return _collectedCount; }
    std::size_t LastCollectedRewards() const { return _lastCollectedRewards; }

    // --- Backend
    void SendGetDataRequest(std::function<void(const PaymentBoxData&)> callback = {});
    void SendCollectRequest(std::function<void()> callback = {});
    // The sorting, caching, events, switch-off and teaser rebuild of one answer.
    void AssignFeatureData(PaymentBoxData data, bool isCollect);
    void ParseMessage(const foundation::json::Value& message);

    // --- Scenes
    void OpenMainScene(const std::string& parameter) override;
    void OpenMainLayer();
    void OpenInfoLayer();
    void OpenShopInfoLayer();
    // Opens the opening scene for a collectable chest; any other status is an error line.
    void ShowOpenPaymentBoxLayer(const BoxData* box);
    void OpenFakeBox();

    // --- Feature contract
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    bool HasUserNotification() const override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    static void ShowOverlay(std::string_view address,
                            std::optional<foundation::SceneParameter> parameter = {});

    std::optional<SocketResponse> _socketData;
    std::optional<PaymentBoxData> _requestData;
    std::optional<BoxData> _activeBoxData;
    int _collectedCount = 0;
    std::size_t _lastCollectedRewards = 0;
};

}  // namespace features::shop::PaymentBox
