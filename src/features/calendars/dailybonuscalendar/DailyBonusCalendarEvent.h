#pragma once
// DailyBonusCalendar::Event: the daily bonus calendar, the timed event "daily-bonus-calendar2"
// (namespace features::calendars::DailyBonusCalendar). It holds the calendar's state tree,
// keeps it current after purchases and pushes, opens the calendar's scenes in the look of the
// running theme and rewrites the reward keys of its own kinds.
//
//   auto* dbc = DailyBonusCalendar::Event::Instance();
//   if (dbc->Data()) dbc->Data()->Collectables.Amount;        // the calendar currency
//   dbc->BuyDay(4);                                           // DayPurchased follows
//   dbc->GetAssetAddressVariant("scenes/MainScene");         // "dailybonuscalendar<theme>/..."
//
// Themes. The entry's output "variant" names the theme: every address is "dailybonuscalendar"
// + variant + "/" + the address inside it, every text "dbc_" + variant + "." + key with
// "dbc_default." + key as the fallback.
//
// Activation. Without a variant the error "DBC Variant is not set correctly in remote event"
// and nothing else: no request, no push listener, no payment hook. With one: the initial
// request, the push "_user_daily-bonus-calendar2" and every store purchase (the tree is read
// 1 s after it and again 5 s after it while the pass is not bought). Teasers are registered
// only by SetData (each answer re-registers them), and only those whose template the theme
// holds. Deactivation ends the push and the payment
// hook; Data stays.
//
// State: Data is replaced whole by every tree answer (the last answer wins) and its
// Collectables by a push; a failed call leaves it. The automatic Plus layer opens at most
// once per run. The reminder shows at most once per device-local year and theme.
//
// Rules: main thread only. The delayed reads run on the event's own object, which lives as
// long as the root object.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "features/progression/boosterinventory/BoosterTypes.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}
namespace platform::engine {
class Object;
}
namespace platform::device {
class SkeletonAnimation;
}

namespace features::calendars::DailyBonusCalendar {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "daily-bonus-calendar2";
    static constexpr std::string_view LegacyEventType = "daily-bonus-calendar";
    static constexpr std::string_view SocketKey = "_user_daily-bonus-calendar2";
    static constexpr std::string_view AddressPrefix = "dailybonuscalendar";
    static constexpr std::string_view MainSceneName = "scenes/MainScene";
    static constexpr std::string_view ReminderKeyPrefix = "dbc_week_reminder_today_shown_";
    static constexpr std::string_view SoundKeyPrefix = "DBC_SFX_";
    static constexpr std::string_view BoosterKey =
        features::progression::BoosterInventoryV2::BoosterTypes::DbcBooster;
    static constexpr double PaymentReloadDelay = 1.0;
    static constexpr double PaymentSecondReloadDelay = 5.0;
    static constexpr double CalendarOpenReloadDelay = 1.0;
    static constexpr double LastWeekDays = 7.0;

    enum class HelpLayerScreen { HowTo = 0, Raffle = 1, Talents = 2 };
    enum class TalentType { Production = 0, Storage = 1, Collection = 2 };

    // What the event reaches of the app.
    struct Services {
        using PricePoints = std::vector<std::pair<std::int32_t, bool>>;
        // PaymentManager::Success for any product. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)>
            subscribePaymentSuccess;
        // PaymentManager::LoadProducts without callbacks. Empty: nothing.
        std::function<void(PricePoints)> loadProducts;
        // TrophyShop::Feature::RequestWallet. Empty: nothing.
        std::function<void()> requestTrophyWallet;
        // TrophyShop::Feature::Wallet. Empty: 0.
        std::function<std::int64_t()> trophyWallet;
        // TrophyShop::Feature::Updated. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)> subscribeTrophyWallet;

        // "DailyBonusCalendarServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State
    const std::optional<std::string>& Variant() const { return _variant; }
    const std::optional<DataResponse::Data>& Data() const { return _data; }
    std::optional<DataResponse::Data>& MutableData() { return _data; }
    // Stores the tree, preloads the pass's store products while it is not bought, marks the
    // feature dirty and registers the teasers anew.
    void SetData(DataResponse::Data data);
    // The Day of the last bought door in list order; 0 when none is bought.
    int LastOpenDayIndex() const;
    bool IsEgyptTheme() const { return _variant && *_variant == "egypt"; }
    bool PlusLayerAutoStarted() const { return _plusLayerAutoStarted; }

    // --- Sound (true means muted)
    bool SoundEnabled() const { return _soundEnabled; }
    // Stores and raises SoundStatusChanged, also when unchanged.
    void SetSoundEnabled(bool value);
    // "DBC_SFX_" + the user's id.
    static std::string SoundStatusKey();

    platform::engine::Event<bool> SoundStatusChanged;
    platform::engine::Event<const DataResponse::DayConfig&> DayCollected;
    platform::engine::Event<const DataResponse::DayConfig&> DayPurchased;

    // --- Data
    // Sends the initial request; its answer is stored, then the automatic Plus layer.
    platform::engine::Task<void> RequestInitData();
    // Handler of every successful store purchase.
    void OnPayment();
    // One push of "_user_daily-bonus-calendar2" (the whole message).
    void ParseMessage(const foundation::json::Value& message);

    // --- Purchases (sent without waiting; a refusal changes nothing)
    // The door purchase; DayPurchased with the door of the new tree.
    void BuyDay(int day);
    void CollectDay(const DataResponse::DayConfig& day);
    // The door's Plus reward; then the collect-Plus popup with that reward of the new tree.
    void OpenPlusReward(int day);
    void BuyRaffleTicket(const std::string& broadcastSlug);
    void CollectSecondaries();
    // The currency package (jokers -> calendar currency) or the spin booster.
    void ExchangeJokers(int cost, bool booster);
    // The next level of the talent (its price type picks the path).
    void BuyTalent(const std::string& talentName);

    // --- Navigation
    void OpenMainScene(const std::string& parameter) override;
    void ShowCalendar();
    void ShowPlusLayer();
    void ShowHelpLayer(HelpLayerScreen screen);
    void ShowBuyDayConfirm(const DataResponse::DayConfig& day, bool showRewardInstantly);
    // The same with the door's look ("prefab") or its skeleton ("animation") to move into
    // the popup.
    void ShowBuyDayConfirm(const DataResponse::DayConfig& day, platform::engine::Object* prefab,
                           bool showRewardInstantly);
    void ShowBuyDayConfirm(const DataResponse::DayConfig& day,
                           platform::device::SkeletonAnimation* animation,
                           bool showRewardInstantly);
    void ShowCollectPlus(const DataResponse::PlusSerializedReward& reward);
    void ShowLockedDayInfo(const DataResponse::DayConfig& day);
    void ShowTalentUpgrades(TalentType type);
    void ShowBuyTalentConfirm(const std::string& talentName);
    void ShowBuyTicketConfirm(const DataResponse::RaffleConfig& config,
                              const DataResponse::Broadcast& broadcast);
    void ShowCurrencyBailout();
    void ShowCurrencyShop();
    void ShowPopup(const std::string& sceneName, foundation::SceneParameter parameter = {});
    // The Plus offer once a year in the calendar's last week (see the header note).
    void TryShowLastWeekReminder();

    // --- Theme
    std::string GetAssetAddressVariant(const std::string& address) const;
    std::string GetLocalizedTextSlugVariant(const std::string& textKey, bool useFallback) const;
    static std::string GetLocalizedTextSlugDefault(const std::string& textKey);

    // --- Rewards
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    std::string GetRewardExtension(const std::string& rewardKey) const override;

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    std::optional<core::feature::TeaserList> GetBigTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

private:
    void TryAutoStartPlusLayer();
    void ReloadAfterPayment();
    std::optional<core::feature::TeaserList> ThemeTeaser(core::feature::TeaserType type,
                                                         const std::string& address);

    std::optional<std::string> _variant;
    std::optional<DataResponse::Data> _data;
    bool _soundEnabled = true;
    bool _plusLayerAutoStarted = false;
    bool _forcePlusLayerAnStartup = false;
    bool _showPlusOfferTeaser = true;
    bool _listening = false;
    platform::engine::Subscription _payment;
};

}  // namespace features::calendars::DailyBonusCalendar
