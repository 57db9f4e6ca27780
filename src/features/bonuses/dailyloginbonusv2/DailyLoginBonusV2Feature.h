#pragma once
// DailyLoginBonusV2::Feature: the second daily login bonus, a calendar of daily rewards over a
// login sequence the backend keeps (namespace features::bonuses::DailyLoginBonusV2; log
// channel "dailybonus").
//
//   auto* bonus = DailyLoginBonusV2::Feature::Instance();
//   if (bonus->HasResponseData()) bonus->OpenMainScene();     // the level roadmap's choice
//   bonus->SendCollectBonusRequest([](const DataResponse& data) { ... });
//
// Start-up: "login-bonus/get" is sent and InitializeAsync completes at once. An answer stores
// its data, sets HasResponseData and then runs the start-up check: a collectable day opens the
// main scene, in place of the current overlay.
//
// State:
// - DataResponse: the last get or collect answer's data; none until one arrives. An answer
//   without "data" keeps the held data and runs no callback. A failed call changes nothing.
// - HasResponseData: set by the first get that answered (with or without "data"), never
//   cleared.
// A callback runs after the data is stored; an exception in it is logged and goes no further.
//
// Rules: main thread only. A second identical call while one is in flight is dropped by the
// request framework, so a double tap sends one collect.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "platform/engine/Task.h"

namespace features::bonuses::DailyLoginBonusV2 {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainSceneAddress = "dailyloginbonusv2/Scenes/MainScene";

    using Callback = std::function<void(const Data& data)>;

    const std::optional<Data>& DataResponse() const { return _dataResponse; }
    bool HasResponseData() const { return _hasResponseData; }

    void SendGetBonusRequest(Callback callback);
    void SendCollectBonusRequest(Callback callback);
    // The get, then the main scene whatever the answer holds.
    void SendGet();
    // Shows the main scene as the overlay, with history; a warning when it is loaded already.
    void OpenMainScene();
    using BaseFeature<Feature>::OpenMainScene;

    // Stores an answer's data and runs the callback; nothing without data.
    void ApplyAnswer(const std::optional<Data>& data, const Callback& callback);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> SendAsync(bool get, Callback callback);
    void OnStartUpData(const Data& data);

    std::optional<Data> _dataResponse;
    bool _hasResponseData = false;
};

}  // namespace features::bonuses::DailyLoginBonusV2
