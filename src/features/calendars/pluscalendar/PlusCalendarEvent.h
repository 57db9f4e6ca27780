#pragma once
// PlusCalendar::Event: the plus calendar, the timed event "plus-calendar" (namespace
// features::calendars::PlusCalendar). It holds the season of stages, keeps it current from
// the main socket, registers its teasers, opens its scenes in the look of the running theme,
// sends the player's collects and purchases, and shows the Plus rewards owed for stages
// collected before the pass was bought, one after another.
//
//   auto* plus = PlusCalendar::Event::Instance();
//   plus->GetCurrentStage();                      // the first running stage, or nullptr
//   plus->CollectPlus(3, onDone, onFailed);       // then the calendar is read again
//   PlusCalendar::Event::ShowPlusScene();         // the pass offer (the shop's card calls it)
//
// Themes. The entry's output "variant" names the theme: every address is "pluscalendar" +
// variant + "/" + the address inside it, every text "pluscalendar_" + variant + "." + key with
// "pluscalendar_default." + key as the fallback.
//
// Activation. Without a variant nothing is read, shown or listened to. With one: the calendar
// read and every store purchase (the calendar is read 5 s after it while no pass is held). The
// first good read starts the push "_user_plus-calendar" and the teasers, and 1 s later the
// automatic Plus scene (at most once per run, never with the pass held). Deactivation ends the
// push and the payment hook, cancels a pending owed-reward check and unpauses the scratch card
// when this event paused it; Data stays.
//
// Owed rewards. Every read runs the check at once: the first stage up to today's whose free
// rewards are taken and Plus ones not, while a pass is held, opens its collect scene, blocks
// offers for 20 s and pauses the scratch card; none unpauses it.
//
// State: Data is replaced whole by every calendar read; a push changes a stage's progress in
// place. A failed call leaves it.
//
// Rules: main thread only. The delayed actions run on the event's own object.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "features/progression/boosterinventory/BoosterTypes.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::calendars::PlusCalendar {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "plus-calendar";
    static constexpr std::string_view SocketKey = "_user_plus-calendar";
    static constexpr std::string_view AddressPrefix = "pluscalendar";
    static constexpr std::string_view CheckMissedRewardId = "check_missed_reward";
    static constexpr std::string_view BoosterKey =
        features::progression::BoosterInventoryV2::BoosterTypes::PlusCalendarBooster;
    static constexpr double AutoPlusSceneDelay = 1.0;
    static constexpr double PaymentReloadDelay = 5.0;
    static constexpr float OfferBlockSeconds = 20.0f;

    struct Addresses {
        static constexpr std::string_view CollectRewardScene = "scenes/CollectRewardScene";
        static constexpr std::string_view UnlockRewardScene = "scenes/UnlockRewardScene";
        static constexpr std::string_view SinglePlusScene = "scenes/SinglePlusScene";
        static constexpr std::string_view PlusScene = "scenes/PlusScene";
        static constexpr std::string_view HelpScene = "scenes/HelpScene";
        static constexpr std::string_view UnlockAllScene = "scenes/UnlockAllScene";
        static constexpr std::string_view LobbyTeaser = "teaser/lobby teaser plus";
        static constexpr std::string_view FeatureTeaser = "teaser/EventFeature Teaser";
        static constexpr std::string_view BarTeaser = "teaser/EventBar Teaser";
        static constexpr std::string_view GameTeaser = "prefabs_dynamic/teaser/GameView Teaser";
        static constexpr std::string_view TabTeaser = "teaser/Tab Teaser";
    };

    // What the event reaches of the app.
    struct Services {
        // PaymentManager::Success for any product. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)>
            subscribePaymentSuccess;
        // Session::Reload(force). Empty: nothing.
        std::function<void(bool force)> reloadSession;

        // "PlusCalendarServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State
    const std::optional<std::string>& Variant() const { return _variant; }
    const std::optional<Network::Data>& Data() const { return _data; }
    bool PlusLayerAutoStarted() const { return _plusLayerAutoStarted; }
    bool PausedScratchCard() const { return _pausedScratchCard; }
    // The read's hook: stores the calendar, runs the owed-reward check at once, marks dirty.
    void SetData(Network::Data data);

    // --- Stages (nullptr while no calendar holds one)
    const Network::Stage* GetStage(int number) const;
    const Network::Stage* GetCurrentStage() const;
    const Network::Stage* GetSpecialRewardStage() const;
    const Network::Stage* GetMissedStage() const;

    // --- Calls
    // Reads the calendar; then the push, the teasers and the automatic Plus scene.
    platform::engine::Task<void> RequestData();
    // The Plus rewards of a stage; callback on success, onFailure on a failed call.
    void CollectPlus(int number, std::function<void()> callback = {},
                     std::function<void()> onFailure = {});
    // Every collectable reward.
    void CollectAll(std::function<void()> callback = {}, std::function<void()> onFailure = {});
    void UnlockStage(int number);
    // Reads the calendar once the call has ended, whatever its outcome.
    void SendUnlockAllRequest(int jokerPrice);
    void SetBoosterExpire(std::chrono::seconds expireIn);
    // startDelay above 0 replaces a pending check; else checks now (see the header note).
    void CheckMissedPlusRewards(float startDelay);
    // Handler of every successful store purchase.
    void PaymentOnSuccess();
    // One push of "_user_plus-calendar" (the whole message).
    void ParseMessage(const foundation::json::Value& message);

    // --- Navigation
    void OpenMainScene(const std::string& parameter) override;
    void CollectStage(int number, bool isMissedReward);
    void ShowUnlockRewardScene(const Network::Stage& stage);
    // The running event's pass offer; nothing without a calendar.
    static void ShowPlusScene();
    void ShowHelpScene();
    void ShowUnlockAllScene();
    // "SinglePlusScene" with fewer than two shop items, else "PlusScene".
    static std::string_view PlusSceneName(const Network::Data& data);
    void AfterBuyTeaserReload() { RefreshTeaser(); }

    // --- Theme
    std::string GetAssetAddressVariant(std::string_view address) const;
    std::string GetLocalizedTextSlugVariant(const std::string& textKey, bool useFallback) const;
    static std::string GetLocalizedTextSlugDefault(const std::string& textKey);

    // --- Rewards
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;
    bool HasUserNotification() const override;
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

private:
    void OpenPlusScene();
    void TryAutoStartPlusScene();
    void ShowOverlay(std::string_view address, std::optional<foundation::SceneParameter> parameter,
                     bool saveHistory);
    void SetScratchCardPaused(bool paused);
    Network::Stage* MutableStage(int number);

    std::optional<std::string> _variant;
    std::optional<Network::Data> _data;
    bool _plusLayerAutoStarted = false;
    bool _pausedScratchCard = false;
    bool _listening = false;
    bool _teasersPlusEnabled = false;
    platform::engine::Subscription _payment;
};

}  // namespace features::calendars::PlusCalendar
