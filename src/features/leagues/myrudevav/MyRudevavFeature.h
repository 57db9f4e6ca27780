#pragma once
// MyRudevav::Feature: the player's personal rudevav, an amount that grows while the player
// plays and a set of lucky numbers collected one at a time; a wheel draw turns them into a
// payout (namespace features::leagues::MyRudevav; log channel "myrudevav").
//
//   auto* rudevav = MyRudevav::Feature::Instance();
//   rudevav->Updated.Subscribe([](Feature& f) { ... });     // once per frame after a change
//   rudevav->OpenWheel();                                   // or the not-enough popup
//
// Start-up: listens to "_user_personal-rudevavs" and to the toast service's broadcasts, then
// waits for "my-rudevav/rudevav/get", whose answer replaces the whole state (Set).
//
// Pushes ({"payload": {"event", ...}}): "rudevav-increased" sets the amount, its text and the
// progress, "number-collected" replaces the collected numbers, "progress" the progress. A push
// lacking one of its keys changes what it carries and logs one warning; one without "event"
// or with another event changes nothing. Progress is a percent clamped to 0..100.
//
// Broadcasts of type "personal-rudevav" ({"avatarData": {"name"}, "numbersHit",
// "amountChips"}) show a MyRudevavNotification with what they carry.
//
// Before the first answer no number counts as collected: OpenWheel opens the not-enough
// popup, OpenWheelOnlyIfMaxNumberCollected nothing, HasUserNotification is false.
//
// Rules: main thread only. Answers and pushes after the feature is gone do nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/leagues/myrudevav/MyRudevavRequests.h"
#include "platform/engine/Event.h"

namespace core::scenes {
class Notification;
class NotificationBase;
}  // namespace core::scenes
namespace foundation::json {
class Value;
}

namespace features::leagues::MyRudevav {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view SocketKey = "_user_personal-rudevavs";
    static constexpr std::string_view NotificationType = "personal-rudevav";
    static constexpr std::string_view BarTeaserAddress = "myrudevav/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "myrudevav/teaser/Feature Teaser";
    static constexpr std::string_view WheelAddress = "myrudevav/scenes/Wheel";
    static constexpr std::string_view NotEnoughNumbersAddress = "myrudevav/scenes/NotEnoughNumbers";
    static constexpr std::string_view LuckyNumbersAddress = "myrudevav/scenes/MyLuckyNumbers";
    static constexpr std::string_view InfoAddress = "myrudevav/scenes/Info";
    static constexpr std::string_view WarningAddress = "myrudevav/scenes/Warning";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // App::Notifications, whose broadcasts the feature follows. Empty:
        // Notification::Running().
        std::function<core::scenes::Notification*()> notifications;
        // Notification::ShowNotification. Empty: the followed service's.
        std::function<void(std::shared_ptr<core::scenes::NotificationBase> toast)> showNotification;
        // ScenesManager::ShowOverlayScene (with history). Empty: the running scene manager's.
        std::function<void(const std::string& address)> showOverlayScene;
        // ScenesManager::ShowPopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address)> showPopupScene;
        // The player's level. Empty: the running data manager's user (0 without one).
        std::function<int()> level;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State; every setter marks the feature dirty
    RudevavStatus Status() const { return _status; }
    void SetStatus(RudevavStatus status);
    std::int64_t RudevavSize() const { return _rudevavSize; }
    void SetRudevavSize(std::int64_t size);
    const std::string& RudevavSizeText() const { return _rudevavSizeText; }
    void SetRudevavSizeText(std::string text);
    float Progress() const { return _progress; }
    // A percent, clamped to 0..100.
    void SetProgressPercent(std::int64_t percent);
    float NumberProgress() const { return _numberProgress; }
    std::int32_t NumbersTotal() const { return _numbersTotal; }
    // Absent until the first state answer.
    const std::optional<std::vector<std::int32_t>>& NumbersCollected() const {
        return _numbersCollected;
    }
    void SetNumbersCollected(std::vector<std::int32_t> numbers);
    // 0 before the first answer.
    std::size_t CollectedCount() const { return _numbersCollected ? _numbersCollected->size() : 0; }
    std::int32_t LoyaltyBonus() const { return _loyaltyBonus; }
    // The moment of the next number minus the server time; negative once it has passed, zero
    // before the first answer.
    std::chrono::seconds NextNumberIn() const;

    // Applies a state answer.
    void Set(const GetResponse::GetData& data);
    // One push of SocketKey (the whole message).
    void ParseMessage(const foundation::json::Value& message);
    void OnNotificationReceived(const std::string& type, const foundation::json::Value& payload);

    void OpenWheel();
    void OpenWheelOnlyIfMaxNumberCollected();
    void OpenMainScene(const std::string& parameter) override;
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    static void ShowOverlay(const std::string& address);
    static void ShowPopup(const std::string& address);

protected:
    bool HasUserNotification() const override;
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    RudevavStatus _status = RudevavStatus::Open;
    std::int64_t _rudevavSize = 0;
    std::string _rudevavSizeText;
    float _progress = 0;
    float _numberProgress = 0;
    std::int32_t _numbersTotal = 0;
    std::optional<std::vector<std::int32_t>> _numbersCollected;
    std::int32_t _loyaltyBonus = 0;
    std::optional<std::chrono::local_seconds> _nextNumberAt;
    platform::engine::Subscription _notifications;
};

}  // namespace features::leagues::MyRudevav
