/*
 * Runs a themed calendar event: it fetches the state tree, reacts to payments and socket pushes,
 * and opens scenes and teasers whose addresses carry the theme name. Activate reads the theme from
 * the event's output and, when there is one, starts the first read and the listeners.
 * RequestInitData feeds SetData, which swaps the whole tree and registers the teasers again;
 * payments and opening the calendar lead back to the same path. Door purchases look their door up
 * in the tree held when the reply arrives. Delayed and request callbacks hold a Ref and test it,
 * because the event may be gone by then.
 */
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarRequests.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

// Matches on Day, not on the position in the list, and takes the first match. The pointer points
// into the vector, so it must not be kept across a SetData, which replaces the tree.
const DataResponse::DayConfig* FindDoor(const std::vector<DataResponse::DayConfig>& doors,
                                        int day) {
    const auto door =
        std::find_if(doors.begin(), doors.end(),
                     [day](const DataResponse::DayConfig& d) { return d.Day == day; });
    return door == doors.end() ? nullptr : &*door;
}

using foundation::Log;
namespace json = foundation::json;
using core::feature::TeaserType;
constexpr std::string_view LogTag = LogChannelName;

// The function-local static is built on first use, so SetServices works however early it is
// called. Until then the hooks are empty, which is why callers in this class test a hook before
// using it.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// Null while no DataManager is running; callers must check.
core::data::Data::UserData* User() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

// An absent key, a non-object and a value of another type all give nullopt, so the caller's
// value_or decides. The string "true" is not a bool and therefore also ends in the default.
std::optional<bool> BoolAt(const json::Value& object, std::string_view key) {
    const auto value = object.IsObject() ? object.Find(key) : std::nullopt;
    if (value && value->IsBool()) {
        return value->AsBool();
    }
    return std::nullopt;
}

}  // namespace

// A hook added to Services needs its own Check line here, otherwise its absence goes unreported.
std::vector<std::string> Event::Services::Unset() const {
    return platform::engine::UnsetHooks("DailyBonusCalendarServices")
        .Check("subscribePaymentSuccess", subscribePaymentSuccess)
        .Check("loadProducts", loadProducts)
        .Check("requestTrophyWallet", requestTrophyWallet)
        .Check("trophyWallet", trophyWallet)
        .Check("subscribeTrophyWallet", subscribeTrophyWallet)
        .Names();
}

// Replaces the whole set at once. Activate reads subscribePaymentSuccess a single time, so a hook
// installed later takes effect at the next activation, while loadProducts is looked up again on
// each SetData.
void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

// --- Lifecycle

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

// The parameter is ignored and false is passed to the base: the teaser getters return nothing
// without a tree, so registration waits for SetData. The output is read before the base activates,
// so the theme and both flags are already set by then.
void Event::Activate(bool /*addTeaserable*/) {
    const auto output = ParseOutputData();
    const auto variant = output.IsObject() ? output.Find("variant") : std::nullopt;
    // An empty string counts as no variant. The assignment also clears the theme of an earlier
    // activation when the new output has none.
    _variant = variant && variant->IsString() && !variant->AsString().empty()
                   ? std::optional<std::string>(variant->AsString())
                   : std::nullopt;
    // The two flags have opposite defaults: a missing or malformed value leaves the forced Plus
    // layer off and the Plus offer teaser on.
    _forcePlusLayerAnStartup = BoolAt(output, "forcePlusLayerOnStartup").value_or(false);
    _showPlusOfferTeaser = BoolAt(output, "showPlusOfferTeaser").value_or(true);
    BaseEvent<Event>::Activate(false);
    if (!_variant) {
        Log::Error("DBC Variant is not set correctly in remote event", LogTag);
        return;
    }
    RequestInitData().Forget(LogTag);
    if (const auto& subscribe = GetServices().subscribePaymentSuccess) {
        const platform::engine::Ref<Event> self(this);
        // The subscription is held in _payment, so Deactivate and OnDestroy can end it with Reset.
        _payment = subscribe([self] {
            if (auto* event = self.Get()) {
                event->OnPayment();
            }
        });
    }
    ListenToPush(std::string(SocketKey), [this](const json::Value& m) { ParseMessage(m); });
    // Records that a listener exists, because an activation without a variant returns before
    // reaching this point and Deactivate must then not remove one.
    _listening = true;
}

// Tree, theme and _plusLayerAutoStarted survive, so a later activation starts with the old tree
// until its first answer and does not open the Plus layer automatically a second time.
void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    _payment.Reset();
    if (_listening) {
        StopListeningToPush(std::string(SocketKey));
        _listening = false;
    }
}

void Event::OnDestroy() {
    _payment.Reset();
    BaseEvent<Event>::OnDestroy();
}

// --- Data

void Event::SetData(DataResponse::Data data) {
    _data = std::move(data);
    // Prices are needed only while the pass can still be bought. The list is built from the tree
    // just stored, since data has been moved from and must not be read here.
    if (!_data->Plus.Bought) {
        if (const auto& load = GetServices().loadProducts) {
            Services::PricePoints points;
            for (const auto& item : _data->Plus.ShopItems) {
                points.emplace_back(item.MobileUsdPrice, true);
            }
            load(std::move(points));
        }
    }
    SetDirty();
    // Which teasers exist depends on the tree: an opened door or a bought pass changes the lobby
    // list. The old ones are removed first so that they are not registered twice, and _data is
    // already set because ThemeTeaser returns nothing without it.
    RemoveTeaser();
    AddTeaser();
}

int Event::LastOpenDayIndex() const {
    if (!_data) {
        return 0;
    }
    // Searches from the back, so gaps do not matter: with days 1, 2 and 4 bought and 3 missed, the
    // result is 4. The 0 for no tree and the 0 for no bought door look the same to the caller.
    const auto& doors = _data->Calendar.Rewards;
    const auto last = std::find_if(doors.rbegin(), doors.rend(),
                                   [](const DataResponse::DayConfig& d) { return d.Bought; });
    return last == doors.rend() ? 0 : last->Day;
}

void Event::SetSoundEnabled(bool value) {
    // Stored before raising, so a handler that reads SoundEnabled sees the new value.
    _soundEnabled = value;
    SoundStatusChanged.Raise(value);
}

std::string Event::SoundStatusKey() {
    auto* user = User();
    // Without a user the key is the bare prefix, shared by every session that has no user yet.
    return std::string(SoundKeyPrefix) + (user ? user->Id() : std::string());
}

platform::engine::Task<void> Event::RequestInitData() {
    // The coroutine resumes after the network answer, when the event may already be destroyed, so
    // self is tested before any member is touched. A failed or incomplete answer leaves the tree
    // and the teasers as they were.
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<InitDataRequest>()->RequestAsync();
    if (!self || !answer || !answer->DailyBonusCalendar || !answer->DailyBonusCalendar->Data) {
        co_return;
    }
    SetData(std::move(*answer->DailyBonusCalendar->Data));
    // Must follow SetData, since the check reads Plus.Bought and the Plus layer picks its scene by
    // the number of shop items in the tree.
    TryAutoStartPlusLayer();
}

// Runs after each successful read, not just the first. The flag is set only when the layer is
// really requested, so if the heartbeat does not ask at the first answer, a later read can still
// open it.
void Event::TryAutoStartPlusLayer() {
    if (!_data || _data->Plus.Bought || _plusLayerAutoStarted) {
        return;
    }
    bool heartbeatAsks = false;
    auto* manager = core::data::DataManager::Running();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& heartbeat = manager ? manager->CurrentHeartbeat() : nullptr;
    if (heartbeat && heartbeat->Response() && heartbeat->Response()->EventPlusLayer) {
        const auto& layer = *heartbeat->Response()->EventPlusLayer;
        // Both event type names are accepted here, although IsEvent takes only the current one.
        // The unlock check belongs to the heartbeat path; the flag from the event output is enough
        // on its own.
        heartbeatAsks = IsUnlocked() && layer.ShowOnStart &&
                        (layer.EventType == EventType || layer.EventType == LegacyEventType);
    }
    if (!heartbeatAsks && !_forcePlusLayerAnStartup) {
        return;
    }
    _plusLayerAutoStarted = true;
    ShowPlusLayer();
}

// The hook does not say which product was bought, so any payment schedules both reads. If the read
// after 1 s already shows the pass as bought, the one at 5 s does nothing; otherwise it asks
// again.
void Event::OnPayment() {
    const platform::engine::Ref<Event> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* event = self.Get()) {
                event->RequestInitData().Forget(LogTag);
            }
        },
        PaymentReloadDelay);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* event = self.Get()) {
                event->ReloadAfterPayment();
            }
        },
        PaymentSecondReloadDelay);
}

void Event::ReloadAfterPayment() {
    if (_data && !_data->Plus.Bought) {
        RequestInitData().Forget(LogTag);
    }
}

void Event::ParseMessage(const json::Value& message) {
    // Pushes carry only a part of the state, so one that arrives before the first tree has nothing
    // to update and is dropped.
    if (!_data) {
        return;
    }
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        return;
    }
    if (const auto collectables = payload->Find("collectables")) {
        try {
            // Read throws before the assignment takes place, so malformed collectables leave the
            // old ones in place and skip SetDirty. The exception is caught here, and the "event"
            // part of the same message is still handled.
            _data->Collectables = json::Read<DataResponse::Collectables>(*collectables, SocketKey);
            SetDirty();
        } catch (const std::exception& e) {
            Log::Error(
                std::string("Could not parse DBC Collectables from socket message: ") + e.what(),
                LogTag);
        }
    }
    const auto event = payload->Find("event");
    // This event is only logged; the tree is not changed by it.
    if (event && event->IsString() && event->AsString() == "secondary-auto-collected") {
        const auto secondary = payload->Find("secondary");
        Log::Print(secondary ? secondary->Dump() : std::string("null"), LogTag);
    }
}

// --- Purchases

void Event::BuyDay(int day) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<BuyCalendarDoorRequest>(day)->Request([self, day](const auto&) {
        // The door is looked up now rather than before sending, because a pointer taken earlier
        // would dangle if a new tree had arrived in between.
        auto* event = self.Get();
        if (!event || !event->_data) {
            return;
        }
        const auto* door = FindDoor(event->_data->Calendar.Rewards, day);
        if (door) {
            // Copied before raising: a handler may cause SetData to replace the tree, which would
            // destroy the door while other handlers still use the reference.
            const DataResponse::DayConfig bought = *door;
            event->DayPurchased.Raise(bought);
        }
    });
}

void Event::CollectDay(const DataResponse::DayConfig& day) {
    // Sends no request and changes no state; it only tells the subscribers. The caller's door must
    // stay valid until they have all run.
    DayCollected.Raise(day);
}

void Event::OpenPlusReward(int day) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<OpenPlusRewardRequest>(day)->Request([self, day](const auto&) {
        auto* event = self.Get();
        if (!event || !event->_data) {
            return;
        }
        const auto* door = FindDoor(event->_data->Calendar.Rewards, day);
        // The popup opens only if the door, as it stands at reply time, carries a Plus reward;
        // otherwise the reply passes silently.
        if (door && door->PlusReward.Reward) {
            event->ShowCollectPlus(*door->PlusReward.Reward);
        }
    });
}

void Event::BuyRaffleTicket(const std::string& broadcastSlug) {
    std::make_shared<BuyRaffleTicketRequest>(broadcastSlug)->Request();
}

void Event::CollectSecondaries() {
    std::make_shared<CollectSecondariesRequest>()->RequestAsync().Forget(LogTag);
}

void Event::ExchangeJokers(int cost, bool booster) {
    // The second argument is left out for the currency package, so the request's own default
    // applies.
    if (booster) {
        std::make_shared<ExchangeJokersRequest>(cost, true)->Request();
    } else {
        std::make_shared<ExchangeJokersRequest>(cost)->Request();
    }
}

void Event::BuyTalent(const std::string& talentName) {
    const auto next = TalentsFactoryHelper::GetNextTalentConfig(talentName);
    // With no next config there is no upgrade to pay for, so nothing is sent.
    if (!next) {
        return;
    }
    std::make_shared<BuyTalentUpgradeRequest>(talentName, *next)->Request();
}

// --- Navigation

void Event::OpenMainScene(const std::string& parameter) {
    // The level check guards only this entry point; ShowCalendar, ShowPlusLayer and ShowHelpLayer
    // called directly do not repeat it.
    if (core::feature::internal::PlayerLevel() < ActivateLevel()) {
        return;
    }
    if (parameter == "plus") {
        ShowPlusLayer();
    } else if (parameter == "help") {
        ShowHelpLayer(HelpLayerScreen::HowTo);
    } else {
        // Any other parameter, an empty one included, opens the calendar.
        ShowCalendar();
    }
}

void Event::ShowCalendar() {
    // MainSceneName already contains "scenes/", so the address is built here and not by ShowPopup,
    // which would add that part again. The calendar is also an overlay scene, not a popup.
    const std::string address = GetAssetAddressVariant(std::string(MainSceneName));
    auto* scenes = core::scenes::ScenesManager::Running();
    if (scenes && core::scenes::ScenesManager::DoesSceneExist(address)) {
        scenes->ShowOverlayScene(address, std::nullopt, {}, true);
    } else {
        Log::Error("DBC MainScene has not theme scene file to load!", LogTag);
    }
    const platform::engine::Ref<Event> self(this);
    // Refreshes the tree shortly after opening. The answer runs through TryAutoStartPlusLayer too,
    // so the Plus popup may appear on top of the calendar if it has not been opened automatically
    // before.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* event = self.Get()) {
                event->RequestInitData().Forget(LogTag);
            }
        },
        CalendarOpenReloadDelay);
}

void Event::ShowPlusLayer() {
    // Only exactly one shop item selects the single-offer scene; no tree, no items or several
    // items lead to PlusScene.
    const bool single = _data && _data->Plus.ShopItems.size() == 1;
    ShowPopup(single ? "SinglePlusScene" : "PlusScene");
}

void Event::ShowHelpLayer(HelpLayerScreen screen) {
    // The screen is passed as an int, so Raffle arrives as 1; the scene must read it with that
    // type.
    ShowPopup("HelpScene", foundation::SceneParameter("startscreen", static_cast<int>(screen)));
}

// Only the day number is handed over, not the door. Beware when calling the overloads: with the
// bool left out, a pointer argument converts to bool and lands here as showRewardInstantly, and a
// literal nullptr is ambiguous between the other two.
void Event::ShowBuyDayConfirm(const DataResponse::DayConfig& day, bool showRewardInstantly) {
    foundation::SceneParameter parameter("day", day.Day);
    parameter.Add("showRewardInstantly", showRewardInstantly);
    ShowPopup("BuyDayScene", std::move(parameter));
}

void Event::ShowBuyDayConfirm(const DataResponse::DayConfig& day, platform::engine::Object* prefab,
                              bool showRewardInstantly) {
    foundation::SceneParameter parameter("day", day.Day);
    // Wrapped in a Ref, as the callbacks above do, so the popup can notice that the object has
    // gone.
    parameter.Add("prefab", platform::engine::Ref<platform::engine::Object>(prefab));
    parameter.Add("showRewardInstantly", showRewardInstantly);
    ShowPopup("BuyDayScene", std::move(parameter));
}

void Event::ShowBuyDayConfirm(const DataResponse::DayConfig& day,
                              platform::device::SkeletonAnimation* animation,
                              bool showRewardInstantly) {
    foundation::SceneParameter parameter("day", day.Day);
    parameter.Add("animation",
                  platform::engine::Ref<platform::device::SkeletonAnimation>(animation));
    parameter.Add("showRewardInstantly", showRewardInstantly);
    ShowPopup("BuyDayScene", std::move(parameter));
}

void Event::ShowCollectPlus(const DataResponse::PlusSerializedReward& reward) {
    ShowPopup("CollectPlusScene", foundation::SceneParameter("reward", reward));
}

void Event::ShowLockedDayInfo(const DataResponse::DayConfig& day) {
    ShowPopup("LockedDayScene", foundation::SceneParameter("dayConfig", day));
}

void Event::ShowTalentUpgrades(TalentType type) {
    // "type" holds the enum itself here, while BuyTalentScene gets a string under the same key.
    ShowPopup("UpgradeScene", foundation::SceneParameter("type", type));
}

void Event::ShowBuyTalentConfirm(const std::string& talentName) {
    ShowPopup("BuyTalentScene", foundation::SceneParameter("type", talentName));
}

void Event::ShowBuyTicketConfirm(const DataResponse::RaffleConfig& config,
                                 const DataResponse::Broadcast& broadcast) {
    foundation::SceneParameter parameter("raffleconfig", config);
    parameter.Add("broadcast", broadcast);
    ShowPopup("BuyTicketScene", std::move(parameter));
}

void Event::ShowCurrencyBailout() {
    ShowPopup("NotEnoughCurrencyScene");
}

void Event::ShowCurrencyShop() {
    ShowPopup("CurrencyShopScene");
}

// sceneName comes without folder or theme: for the variant "egypt", "HelpScene" becomes
// "dailybonuscalendaregypt/scenes/HelpScene". If the theme lacks the scene or no scene manager
// runs, the parameter is dropped and an error is logged.
void Event::ShowPopup(const std::string& sceneName, foundation::SceneParameter parameter) {
    const std::string address = GetAssetAddressVariant("scenes/" + sceneName);
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes || !core::scenes::ScenesManager::DoesSceneExist(address)) {
        Log::Error("DBC " + sceneName + " has not theme scene file to load!", LogTag);
        return;
    }
    scenes->ShowPopupScene(address, std::move(parameter));
}

void Event::TryShowLastWeekReminder() {
    if (!_data || _data->Plus.Bought) {
        return;
    }
    const std::int64_t now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    // The cast keeps the fraction. With 7 days and 1 hour left, 608400 / 86400 is about 7.04 and
    // the reminder waits; whole-number division would give 7 and show it early. Exactly 7.0
    // passes.
    const double daysLeft = static_cast<double>(_data->Calendar.End - now) / 86400.0;
    if (daysLeft > LastWeekDays) {
        return;
    }
    // The theme is part of the key, so a calendar with another look gets its own reminder in the
    // same year.
    const std::string key = std::string(ReminderKeyPrefix) + _variant.value_or("");
    const int year = static_cast<int>(
        foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime()).Date().year());
    // The default 0 never equals a real year, so a missing entry means not yet shown.
    if (foundation::LocalStorage::GetPlayerPref(key, 0) == year) {
        return;
    }
    // Stored before the popup is tried, so the attempt counts even if the theme has no
    // ReminderScene.
    foundation::LocalStorage::SetPlayerPref(key, year);
    ShowPopup("ReminderScene");
}

// --- Theme

std::string Event::GetAssetAddressVariant(const std::string& address) const {
    return std::string(AddressPrefix) + _variant.value_or("") + "/" + address;
}

std::string Event::GetLocalizedTextSlugVariant(const std::string& textKey, bool useFallback) const {
    const std::string slug = "dbc_" + _variant.value_or("") + "." + textKey;
    auto* texts = core::l10n::LocalizationManager::Running();
    // Without fallback the themed slug is returned unchecked, even if no such text exists. With
    // it, "title" in the theme "egypt" gives "dbc_egypt.title" if that key exists, else
    // "dbc_default.title"; the default is also used when no LocalizationManager runs.
    if (!useFallback || (texts && texts->KeyExists(slug))) {
        return slug;
    }
    return GetLocalizedTextSlugDefault(textKey);
}

std::string Event::GetLocalizedTextSlugDefault(const std::string& textKey) {
    return "dbc_default." + textKey;
}

// --- Rewards

void Event::HandleReward(std::string& key, core::data::SerializedReward& /*reward*/) {
    // The remapping comes first because the suffix check below compares with BoosterKey; an old
    // booster name would otherwise miss its theme suffix. It also applies without a variant.
    core::data::RewardHelper::RemapKey(key, "dailybonuscalendarbooster", BoosterKey);
    core::data::RewardHelper::RemapKey(key, "dailybonuscalendarspinbooster", BoosterKey);
    if (!_variant) {
        return;
    }
    if (key == "raffle" || key == "dbcurrency" || key == BoosterKey) {
        // "raffle" becomes "raffle-egypt" in that theme. The result no longer equals any of the
        // three names, so a second pass adds nothing.
        key += "-" + *_variant;
    }
}

std::string Event::GetRewardExtension(const std::string& rewardKey) const {
    if (rewardKey == "dbcmysterybox") {
        return GetAssetAddressVariant("prefabs_dynamic/rewards/MysteryBox Reward Extension");
    }
    // An empty string stands for no extension.
    return {};
}

// --- Teasers

std::optional<core::feature::TeaserList> Event::ThemeTeaser(TeaserType type,
                                                            const std::string& address) {
    const std::string themed = GetAssetAddressVariant(address);
    // A theme need not ship every teaser: a missing template gives nullopt and no error, unlike a
    // missing scene.
    if (!_data || !foundation::AssetManager::DoesAddressableExist(themed)) {
        return std::nullopt;
    }
    return CreateTeaserList(type, themed);
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return ThemeTeaser(TeaserType::Game, "prefabs_dynamic/teaser/GameView Teaser");
}

std::optional<core::feature::TeaserList> Event::GetBigTeaser() {
    return ThemeTeaser(TeaserType::Big, "teaser/Big Teaser");
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return ThemeTeaser(TeaserType::Feature, "teaser/Event Feature Teaser");
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return ThemeTeaser(TeaserType::Tab, "teaser/Tab Teaser");
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return ThemeTeaser(TeaserType::Bar, "teaser/Event Bar Teaser");
}

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    if (!_data) {
        return std::nullopt;
    }
    core::feature::TeaserList list;
    // Appends whatever the theme offers for one address, so a missing template drops that teaser
    // without affecting the other.
    const auto add = [&](const std::string& address) {
        if (const auto teaser = ThemeTeaser(TeaserType::Lobby, address)) {
            list.insert(list.end(), teaser->begin(), teaser->end());
        }
    };
    if (!_data->Calendar.IsCurrentDayCollected()) {
        add("teaser/Lobby Teaser New Door");
    }
    if (!_data->Plus.Bought && _showPlusOfferTeaser) {
        add("teaser/Lobby Plus Teaser");
    }
    // Reached with an empty list when today's door is collected and the pass is bought, or when
    // the theme has neither template; nullopt then matches what the other getters return for no
    // teaser.
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

}  // namespace features::calendars::DailyBonusCalendar
