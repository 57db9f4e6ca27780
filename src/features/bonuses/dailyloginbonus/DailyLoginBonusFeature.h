#pragma once
// DailyLoginBonus::Feature: the first daily login bonus, a chain of daily chip rewards the
// backend keeps, with missed days that jokers unlock (namespace
// features::bonuses::DailyLoginBonus; log channel "dailybonus").
//
//   auto* bonus = DailyLoginBonus::Feature::Instance();
//   if (bonus->HasCollectableReward()) ...;  else countdown(bonus->TimeUntilNextCollect());
//   bonus->SendCollectRewardRequest([](const DataResponse& data) { ... });
//
// Start-up: "daily-login-bonus/userLogin" is sent and InitializeAsync completes at once. An
// answer with data is stored; then, when a reward is collectable or a day was missed, the main
// layer is queued behind the overlays already waiting.
//
// State:
// - Data: the last answer that carried data, with ModifiedBy set to the kind of call. An answer
//   without "data" and a failed call change nothing and run no callback.
// - IsAutoCollect (static, for the program's life): set when a refused unlock reloads the main
//   layer; the reloaded layer collects by itself once and clears it.
// A callback runs after the data is stored; an exception in it is logged and goes no further.
//
// Clock: TimeUntilNextCollect runs on the device clock (foundation::UnixTime); what is
// collectable comes from the backend's statuses alone.
//
// Rules: main thread only. A second identical call while one is in flight is dropped by the
// request framework, so a double tap sends one request.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"
#include "platform/engine/Task.h"

namespace features::bonuses::DailyLoginBonus {

class DataRequest;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainLayerAddress = "dailyloginbonus/Scenes/MainLayer";
    static constexpr std::string_view PopupLayerAddress = "dailyloginbonus/Scenes/PopupLayer";
    static constexpr std::string_view PopupRefuseUnlockAddress =
        "dailyloginbonus/Scenes/RefuseUnlockLayer";
    static constexpr std::string_view NoJokerSlug = "dailyLoginBonus.restart_forced_desc_no_joker";
    static constexpr std::string_view BrokenChainSlug =
        "dailyLoginBonus.restart_forced_title_missed";

    using Callback = std::function<void(const DataResponse& data)>;
    using CanUnlockCallback = std::function<void(bool canUnlock)>;
    using Action = std::function<void()>;

    const std::optional<DataResponse>& Data() const { return _data; }

    static bool IsAutoCollect() { return _isAutoCollect; }
    static void SetIsAutoCollect(bool value) { _isAutoCollect = value; }

    void SendUserLoginRequest(Callback callback);
    void SendCollectRewardRequest(Callback callback);
    void SendRefuseUnlockRequest(Callback callback);
    void SendUnlockDayRequest(Callback callback);
    void SendCanUnlockRequest(CanUnlockCallback callback);
    // Stores the data with its kind and runs the callback; nothing without data.
    void UpdateFeatureData(ModifiedBy kind, const std::optional<DataResponse>& data,
                           const Callback& callback);

    bool HasCollectableReward() const;
    // Until NextLoginTimestamp on the device clock; zero without data or once it has passed.
    std::chrono::seconds TimeUntilNextCollect() const;

    // Forced: in place of the current overlay, which comes back after it. Else queued.
    void OpenMainLayer(bool force);
    // The login, then the main layer queued when the answer has data.
    void GetAndOpenLayer();
    void OpenNoJokerPopup(Action onOk);
    // Over the main layer when it is loaded, else as a plain popup.
    void OpenBrokenChainPopup(Action onOk);
    void OpenRefuseUnlockLayer(Action onYes, Action onNo);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> SendAsync(std::shared_ptr<DataRequest> request, ModifiedBy kind,
                                           Callback callback);
    platform::engine::Task<void> SendCanUnlockAsync(CanUnlockCallback callback);
    void OnStartUpData(const DataResponse& data);

    std::optional<DataResponse> _data;
    inline static bool _isAutoCollect = false;
};

// The live feature's data; null without the feature or before an answer with data.
inline const DataResponse* CurrentData() {
    auto* feature = Feature::Instance();
    return feature && feature->Data() ? &*feature->Data() : nullptr;
}

}  // namespace features::bonuses::DailyLoginBonus
